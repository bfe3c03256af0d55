/*
 * Wires up and starts the program. The constructor takes prompts, the placement store and dialogs
 * from the environment when given, else creates Qt ones owned here. Start runs a fixed sequence:
 * the settings folder comes first because port settings, flags and batch selections are read from
 * it, and captions are filled before the main window is built. The radio link is created after the
 * main window, which receives its events and is attached to it. Unload, an abrupt end through the
 * launcher, and destruction each restore the decimal separator, and shutDown_ keeps the destructor
 * from doing it again.
 */
#include "gui/app/Application.h"

#include <QString>

#include "core/link/PortPins.h"
#include "core/link/Ports.h"
#include "core/model/Band.h"
#include "core/model/RadioFamily.h"
#include "core/storage/InfoFlagsFile.h"
#include "core/storage/ProgramFolder.h"
#include "core/storage/TestDataFiles.h"
#include "gui/app/DemoRadio.h"
#include "gui/app/StorageDocumentFiles.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmSplash.h"
#include "gui/common/MessageBoxPrompts.h"
#include "gui/link/LinkPrompts.h"
#include "gui/link/ProgramRadioLink.h"
#include "qt/QtSettingsStore.h"

namespace tvr7::gui {

namespace {

// Message boxes, with the link's progress window and password dialog in front of them.
core::Prompts& PromptsOf(const StartupEnvironment& environment,
                         std::unique_ptr<core::Prompts>& messageBoxes,
                         std::unique_ptr<core::Prompts>& owned, const core::LanguageState& lang,
                         const CaptionTables& captions, const std::string& rememberedPassword) {
    // Injected prompts are used as they are. Otherwise message boxes are wrapped by LinkPrompts,
    // and both are kept in the caller's pointers so the returned reference stays valid.
    if (environment.prompts) return *environment.prompts;
    messageBoxes = std::make_unique<MessageBoxPrompts>(lang, captions.common);
    owned = std::make_unique<LinkPrompts>(*messageBoxes, lang, rememberedPassword);
    return *owned;
}

core::SettingsStore& StoreOf(const StartupEnvironment& environment,
                             std::unique_ptr<core::SettingsStore>& owned) {
    if (environment.placementStore) return *environment.placementStore;
    owned = std::make_unique<qt::QtSettingsStore>(QString::fromUtf8(kProgramTitle));
    return *owned;
}

FileDialogs& DialogsOf(const StartupEnvironment& environment,
                       std::unique_ptr<QtFileDialogs>& owned) {
    if (environment.dialogs) return *environment.dialogs;
    owned = std::make_unique<QtFileDialogs>();
    return *owned;
}

// The simulated radio's number: beyond the numbers the device rule gives, so it hides no port.
constexpr int kDemoPort = 200;

}  // namespace

// The helpers read environment_ after it has been moved in. launcher_'s callback captures this and
// runs only on an abrupt end.
Application::Application(StartupEnvironment environment)
    : environment_(std::move(environment)),
      prompts_(PromptsOf(environment_, messageBoxes_, ownedPrompts_, language_, captions_,
                         password_.remembered())),
      placementStore_(StoreOf(environment_, ownedPlacementStore_)),
      dialogs_(DialogsOf(environment_, ownedDialogs_)),
      document_(prompts_, language_, clock_),
      site_{environment_.programFolder, "tvr7", {}},
      launcher_([this] { RestoreBeforeAbruptEnd(); }),
      files_(std::make_unique<StorageDocumentFiles>(site_, launcher_)) {}

Application::~Application() {
    // Destroying the window without its unload still leaves the user's locale as it was.
    if (!shutDown_) decimalSeparator_.Restore();
}

std::string Application::InProgramFolder(const std::string& relative) const {
    // Plain concatenation with "/" and no normalising.
    return environment_.programFolder + "/" + relative;
}

void Application::Start() {
    ChooseSettingsFolder();
    LoadVersions();
    ResetMessageSuppression();
    ForceDecimalPoint();
    ChooseLanguageAndDefaults();
    ReadDecTableFile();
    QueryOperatingSystem();
    ReadPortSettings();
    if (environment_.demo) {
        ConnectDemoRadio();
    } else {
        CheckConfiguredPort();
        StorePortSettings();
    }
    ShowSplash();
    PrepareTestDataTable();
    BuildNewDocument();
    captions_ = FillCaptionTables();
    CreateMainWindow();
    CreateRadioLink();
    LoadBatchSelections();
    LoadRadioInformationFlags();
    if (!splash_) ShowMainWindow();
}

void Application::ChooseSettingsFolder() {
    const std::string& program = environment_.programFolder;
    std::string config =
        environment_.configFolder.empty() ? core::UserConfigFolder() : environment_.configFolder;
    // An injected writability value overrides probing the folder.
    bool writable = environment_.programFolderWritable ? *environment_.programFolderWritable
                                                       : core::IsProgramFolderWritable(program);
    settingsFolder_ = core::SettingsFolder(program, config, writable);
}

void Application::LoadVersions() {
    site_.versions = core::LoadVersionTable(environment_.programFolder);
}

void Application::ResetMessageSuppression() { document_.suppressMessages = false; }

void Application::ForceDecimalPoint() { decimalSeparator_.ForceDecimalPoint(); }

void Application::ChooseLanguageAndDefaults() {
    language_.current = core::LanguageForLocale(environment_.systemLocaleId);
    language_.start = language_.current;
    document_.modelCode = core::family::kModelCode;
    document_.SetBand(core::kUhfBandLabel);
    document_.firmwareVersion = core::family::kDataVersion;
}

void Application::ReadDecTableFile() {
    decTable_ = ReadDecTable(InProgramFolder("dec.tbl"));
    // A failed read is only reported, and the start goes on.
    if (!decTable_) prompts_.tell("Read dec.TBL File Error!");
}

void Application::QueryOperatingSystem() {
    osVersion_ = core::QueryOsVersion();
    // A failed query is only reported, and the start goes on.
    if (!osVersion_) prompts_.tell("未知操作系统");
}

void Application::ReadPortSettings() {
    startupSettings_ = core::ReadStartupSettings(settingsFolder_);
    configuredPort_ = startupSettings_.comPort;
    // The pins read from settings are registered before the configured port is checked against
    // them.
    for (const auto& [port, device] : core::ReadPortPins(settingsFolder_)) {
        portSource_.pin(port, device);
    }
}

void Application::CheckConfiguredPort() {
    configuredPort_ = core::CheckConfiguredPort(portSource_, configuredPort_,
                                                core::IsFixedListPlatform(osVersion_));
}

void Application::StorePortSettings() {
    // The first-run mark is cleared on the first non-demo start, and the checked port is written
    // back.
    if (startupSettings_.isFirstRun) core::ClearFirstRun(settingsFolder_);
    core::WriteComPort(settingsFolder_, configuredPort_);
}

void Application::ConnectDemoRadio() {
    std::string simulator = environment_.simulatorPath.empty() ? InProgramFolder("tvr7-radiosim")
                                                               : environment_.simulatorPath;
    demoRadio_ = std::make_unique<DemoRadio>(environment_.programFolder, simulator);
    // The simulator starts against a scratch document, so document_ is not touched.
    core::Document scratch(prompts_, language_, clock_);
    std::optional<std::string> device = demoRadio_->Start(scratch);
    // On failure the configured port stays as read from the settings.
    if (!device) {
        prompts_.tell("tvr7 --demo: " + demoRadio_->error(), core::Icon::Warning);
        return;
    }
    // The simulated device is pinned under kDemoPort and selected, and in demo mode nothing is
    // written back to the settings.
    portSource_.pin(kDemoPort, *device);
    configuredPort_ = kDemoPort;
}

void Application::ShowSplash() {
    if (!environment_.showSplash) return;
    // Chinese uses StartC.jpg. Every other language uses StartE.jpg.
    const char* picture =
        language_.current == core::UiLanguage::Chinese ? "StartC.jpg" : "StartE.jpg";
    splash_ = std::make_unique<frmSplash>(QString::fromStdString(InProgramFolder(picture)));
    QObject::connect(splash_.get(), &frmSplash::finished, [this] { ShowMainWindow(); });
    splash_->ShowNow();
}

void Application::PrepareTestDataTable() {
    core::PrepareTestData(document_, environment_.programFolder);
}

void Application::BuildNewDocument() { files_->NewDocument(document_); }

void Application::CreateMainWindow() {
    PortSettings port{portSource_, configuredPort_, core::IsFixedListPlatform(osVersion_),
                      [this](int chosen) { core::WriteComPort(settingsFolder_, chosen); }};
    MainWindowContext context{document_,       language_, captions_,
                              *files_,         dialogs_,  placementStore_,
                              std::move(port), password_, environment_.programFolder,
                              batchFunctions_};
    mainWindow_ = std::make_unique<frmMain>(context);
    // The window's unload is the normal path to ShutDown.
    QObject::connect(mainWindow_.get(), &frmMain::unloaded, [this] { ShutDown(); });
}

void Application::CreateRadioLink() {
    frmMain* window = mainWindow_.get();
    qt::RadioLinkParts parts{
        document_,  prompts_,  site_,
        language_,  launcher_, portSource_,
        infoFlags_, password_, [window](core::LinkEvent event) { window->OnLinkEvent(event); }};
    radioLink_ =
        std::make_unique<ProgramRadioLink>(parts, configuredPort_, captions_.window("RadioTools"));
    mainWindow_->AttachRadio(radioLink_.get());
}

void Application::LoadBatchSelections() {
    batchFunctions_ = core::LoadBatchFunctionSet(settingsFolder_);
}

void Application::LoadRadioInformationFlags() { infoFlags_ = core::LoadInfoFlags(settingsFolder_); }

void Application::ShowMainWindow() {
    mainWindow_->Form_Load();
    mainWindow_->show();
    // A file named at start is opened only after Form_Load and show.
    if (!environment_.openAtStart.empty()) mainWindow_->OpenFileAtStart(environment_.openAtStart);
}

void Application::ShutDown() {
    // Set first, so the destructor does not restore the separator a second time.
    shutDown_ = true;
    // A flags file that cannot be written must not keep the locale from being restored.
    core::SaveInfoFlags(settingsFolder_, infoFlags_);
    // The batch window stores its choices in the program folder, which takes them only when
    // it is the settings folder too; the user's copy is brought up to date here.
    if (settingsFolder_ != environment_.programFolder) {
        // Saved here only when the settings folder is not the program folder.
        core::SaveBatchFunctionSet(settingsFolder_, batchFunctions_);
    }
    decimalSeparator_.Restore();
}

void Application::RestoreBeforeAbruptEnd() {
    // An abrupt end closes the port and restores the separator but saves no flags or batch
    // selections.
    shutDown_ = true;
    if (radioLink_) radioLink_->ClosePort();
    decimalSeparator_.Restore();
}

}  // namespace tvr7::gui
