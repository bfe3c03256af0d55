#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/link/ProgrammingPassword.h"
#include "core/model/Document.h"
#include "core/model/InfoFlags.h"
#include "core/platform/Clock.h"
#include "core/platform/OsVersion.h"
#include "core/platform/SettingsStore.h"
#include "core/storage/BatchFunctionSet.h"
#include "core/storage/StartupSettings.h"
#include "core/storage/VersionTable.h"
#include "core/text/UiLanguage.h"
#include "gui/app/AppProcessLauncher.h"
#include "gui/app/DecimalSeparator.h"
#include "gui/app/SystemInfo.h"
#include "gui/common/Captions.h"
#include "gui/common/DocumentFiles.h"
#include "gui/common/FileDialogs.h"
#include "qt/LinuxPortSource.h"

namespace tvr7::gui {

class DemoRadio;
class ProgramRadioLink;
class frmMain;
class frmSplash;

// Where the program starts and what stands in for the person at the screen. Empty pointers
// take the program's own: message boxes, the per-user store, the platform's file dialogs.
struct StartupEnvironment {
    std::string programFolder;
    std::uint32_t systemLocaleId = 0x409;
    core::Prompts* prompts = nullptr;
    core::SettingsStore* placementStore = nullptr;
    FileDialogs* dialogs = nullptr;
    bool showSplash = true;
    // Talk to the simulated radio of the program folder instead of a serial port of the
    // machine; the stored settings stay as they are.
    bool demo = false;
    // The simulator of --demo; empty: tvr7-radiosim of the program folder.
    std::string simulatorPath;
    // A data file named on the command line, opened in place of the new document.
    std::string openAtStart;
    // The user's configuration folder; empty: $XDG_CONFIG_HOME/TVR_7 or ~/.config/TVR_7.
    std::string configFolder;
    // Whether the program folder takes the settings files; unset: tried on the folder itself.
    std::optional<bool> programFolderWritable;
};

// The program's run: the start-up sequence that prepares every piece of state before the first
// window, the splash, the main window, and the exit steps after it unloads.
class Application {
public:
    explicit Application(StartupEnvironment environment);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the start-up sequence; the main window shows when the splash closes.
    void Start();

    frmMain& mainWindow() { return *mainWindow_; }
    frmSplash* splash() { return splash_.get(); }
    core::Document& document() { return document_; }
    core::LanguageState& language() { return language_; }
    const CaptionTables& captions() const { return captions_; }
    int configuredPort() const { return configuredPort_; }
    const core::InfoFlags& infoFlags() const { return infoFlags_; }
    const core::BatchFunctionSet& batchFunctions() const { return batchFunctions_; }
    bool decTableLoaded() const { return decTable_.has_value(); }
    // Where mysetup.ini, Setting.ini and BatchFun.ini are read and written.
    const std::string& settingsFolder() const { return settingsFolder_; }

private:
    void ChooseSettingsFolder();
    void LoadVersions();
    void ResetMessageSuppression();
    void ForceDecimalPoint();
    void ChooseLanguageAndDefaults();
    void ReadDecTableFile();
    void QueryOperatingSystem();
    void ReadPortSettings();
    void CheckConfiguredPort();
    void StorePortSettings();
    void ConnectDemoRadio();
    void ShowSplash();
    void PrepareTestDataTable();
    void BuildNewDocument();
    void CreateMainWindow();
    void CreateRadioLink();
    void LoadBatchSelections();
    void LoadRadioInformationFlags();

    void RestoreBeforeAbruptEnd();
    void ShowMainWindow();
    void ShutDown();
    std::string InProgramFolder(const std::string& relative) const;

    StartupEnvironment environment_;
    core::LanguageState language_;
    CaptionTables captions_;
    core::SystemClock clock_;
    core::ProgrammingPassword password_;
    std::unique_ptr<core::Prompts> messageBoxes_;
    std::unique_ptr<core::Prompts> ownedPrompts_;
    core::Prompts& prompts_;
    std::unique_ptr<core::SettingsStore> ownedPlacementStore_;
    core::SettingsStore& placementStore_;
    std::unique_ptr<QtFileDialogs> ownedDialogs_;
    FileDialogs& dialogs_;
    core::Document document_;
    core::ProgramSite site_;
    AppProcessLauncher launcher_;
    std::unique_ptr<DocumentFiles> files_;
    DecimalSeparator decimalSeparator_;
    std::optional<std::vector<std::uint8_t>> decTable_;
    std::optional<core::OsVersion> osVersion_;
    qt::LinuxPortSource portSource_;

    std::string settingsFolder_;
    core::StartupSettings startupSettings_;
    int configuredPort_ = 0;
    core::InfoFlags infoFlags_;
    core::BatchFunctionSet batchFunctions_{};
    std::unique_ptr<DemoRadio> demoRadio_;
    std::unique_ptr<ProgramRadioLink> radioLink_;
    std::unique_ptr<frmSplash> splash_;
    std::unique_ptr<frmMain> mainWindow_;
    bool shutDown_ = false;
};

}  // namespace tvr7::gui
