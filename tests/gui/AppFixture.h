/*
 * Shared fixtures for the window tests. They provide file dialogs answered from a script, a
 * launcher that starts nothing, settings kept in memory, and a fixture that builds a main window
 * over a document in a temporary folder. MainWindowFixture owns every object the window's context
 * refers to, and the window is declared last, so it is destroyed before any of them. Load builds a
 * fresh window over the same document and store, which lets a test act out a restart. Answers for
 * file dialogs must be queued with expectOpen or expectSave before the command that asks runs.
 * MainWindowWithGridFixture adds a shown, active window with the channel grid opened.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "FakePortSource.h"
#include "FixedClock.h"
#include "ScriptedPrompts.h"
#include "core/link/ProgrammingPassword.h"
#include "core/model/Defaults.h"
#include "core/model/Document.h"
#include "core/platform/SettingsStore.h"
#include "core/storage/DataFile.h"
#include "gui/app/StorageDocumentFiles.h"
#include "gui/app/frmMain.h"
#include "gui/common/Captions.h"
#include "gui/common/DocumentFiles.h"
#include "gui/common/FileDialogs.h"
#include "gui/editors/channels/frmCommChInfo.h"

namespace tvr7::test {

// File dialogs that answer from a script, in order, and record what each was shown.
class ScriptedFileDialogs : public gui::FileDialogs {
public:
    // Kind tells which of the two dialogs was asked for. Call keeps the filter and preset that
    // dialog received; an open records an empty preset.
    enum class Kind { Open, Save };
    struct Call {
        Kind kind;
        std::string filter;
        std::string preset;
    };

    // Answers still queued here mean a command never reached its dialog, so each one is reported
    // as a failure.
    ~ScriptedFileDialogs() override {
        for (const auto& e : expected_) {
            ADD_FAILURE() << "expected file dialog never shown: "
                          << (e.first == Kind::Open ? "open" : "save");
        }
    }
    // std::nullopt scripts a cancelled dialog. Queued answers are used strictly in order.
    void expectOpen(std::optional<std::string> path) { expected_.emplace_back(Kind::Open, path); }
    void expectSave(std::optional<std::string> path) { expected_.emplace_back(Kind::Save, path); }

    std::optional<std::string> openPath(const std::string& filter) override {
        return answer(Kind::Open, filter, "");
    }
    std::optional<std::string> savePath(const std::string& filter,
                                        const std::string& preset) override {
        return answer(Kind::Save, filter, preset);
    }

    std::vector<Call> calls;

private:
    std::optional<std::string> answer(Kind kind, const std::string& filter,
                                      const std::string& preset) {
        // Each call is recorded before it is checked, so even an unexpected dialog counts in
        // calls.
        calls.push_back({kind, filter, preset});
        // If nothing is queued, or the head of the queue is of the other kind, the test fails and
        // the dialog answers as cancelled, leaving the queue unchanged.
        if (expected_.empty() || expected_.front().first != kind) {
            ADD_FAILURE() << "unexpected " << (kind == Kind::Open ? "open" : "save") << " dialog";
            return std::nullopt;
        }
        auto path = expected_.front().second;
        expected_.pop_front();
        return path;
    }
    std::deque<std::pair<Kind, std::optional<std::string>>> expected_;
};

// Hands over to no other program version: the open goes on as without one.
class NoHandOver : public core::ProcessLauncher {
public:
    // Returning false reports that no other program was started, so the open goes on in this
    // program.
    bool startDetached(const std::string&) override { return false; }
    void endThisProgram() override {}
};

// Keeps each setting under the key section/name, such as Settings/MainWidth, so tests can seed and
// read values directly.
class MemorySettingsStore : public core::SettingsStore {
public:
    std::optional<std::string> read(const std::string& section,
                                    const std::string& name) const override {
        auto found = values.find(section + "/" + name);
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
    void write(const std::string& section, const std::string& name,
               const std::string& value) override {
        values[section + "/" + name] = value;
    }
    std::map<std::string, std::string> values;
};

// A loaded main window over a new document in an empty program folder, English unless a test
// says otherwise.
class MainWindowFixture : public ::testing::Test {
protected:
    // site is built on the temporary folder with one version entry, V300 to V300. folder is
    // declared before site, so its path exists when site is made.
    MainWindowFixture()
        : document(prompts, language, clock),
          captions(gui::FillCaptionTables()),
          site{folder.path().toStdString(), "tvr7", core::VersionTable{{{"V300", "V300"}}}},
          files(site, launcher) {}

    std::string PathOf(const std::string& name) const {
        return folder.path().toStdString() + "/" + name;
    }
    bool FileExists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }
    // A data file of a new document with the given channel count.
    void WriteDataFile(const std::string& name, int channelCount) {
        // The other document reports to prompts of its own, so nothing it shows uses up the
        // fixture's scripted answers.
        ScriptedPrompts quiet;
        core::Document other(quiet, language, clock);
        core::ResetToDefaults(other);
        // Only the channel count differs from the defaults, which is enough for tests to tell
        // files apart after opening them.
        other.WorkingRecord.channelCount = static_cast<std::int16_t>(channelCount);
        other.fileName = PathOf(name);
        // A failed save ends only this helper, not the calling test.
        ASSERT_TRUE(core::SaveDataFile(other));
    }

    // Sets both the current and the start language, as at program start. Assigning to window
    // destroys any earlier window, but only after the new one has been constructed.
    gui::frmMain& Load(core::UiLanguage lang = core::UiLanguage::English) {
        language.current = lang;
        language.start = lang;
        // Each port the window stores is appended to storedPorts, so a test can check what was
        // saved.
        gui::PortSettings port{ports, configuredPort, false,
                               [this](int chosen) { storedPorts.push_back(chosen); }};
        gui::MainWindowContext context{document,      language, captions,
                                       files,         dialogs,  store,
                                       port,          password, folder.path().toStdString(),
                                       batchFunctions};
        window = std::make_unique<gui::frmMain>(context);
        // Tests check the title, tree and open windows straight after this call.
        window->Form_Load();
        return *window;
    }

    // The title as the desktop shows it for an unmodified document.
    QString Title() const { return window->windowTitle().remove(QStringLiteral("[*]")); }
    // Returns null when no action has that object name.
    QAction* Item(const char* name) const { return window->findChild<QAction*>(name); }
    // Changes the working record, so that the document counts as modified.
    void ChangeDocument() { document.WorkingRecord.channelCount += 1; }
    // Object names of the child windows' widgets, in the order OpenChildWindows gives them.
    QStringList OpenWindowNames() const {
        QStringList names;
        for (QMdiSubWindow* w : window->OpenChildWindows()) names << w->widget()->objectName();
        return names;
    }

    ScriptedPrompts prompts;
    core::LanguageState language;
    FixedClock clock;
    core::Document document;
    gui::CaptionTables captions;
    QTemporaryDir folder;
    core::ProgramSite site;
    NoHandOver launcher;
    gui::StorageDocumentFiles files;
    ScriptedFileDialogs dialogs;
    MemorySettingsStore store;
    FakePortSource ports{{1, 3}};
    // The port dialog changes this field through the port settings, as the port dialog test
    // checks.
    int configuredPort = 1;
    std::vector<int> storedPorts;
    core::ProgrammingPassword password;
    core::BatchFunctionSet batchFunctions = core::DefaultBatchFunctionSet();
    // Declared last, so it is destroyed before the objects its context refers to.
    std::unique_ptr<gui::frmMain> window;
};

// The main window shown and active, with its channel grid open.
class MainWindowWithGridFixture : public MainWindowFixture {
protected:
    // The window is shown and made active before the grid is opened, so focus and key events sent
    // by tests can reach the grid.
    void SetUp() override {
        Load();
        window->show();
        QApplication::setActiveWindow(window.get());
        window->OpenEditor(gui::EditorId::ChannelGrid);
    }
    // Looks the grid up by object name on each call, so it finds a grid that was closed and opened
    // again.
    gui::frmCommChInfo& grid() {
        return *static_cast<gui::frmCommChInfo*>(
            window->FindChildWindow("frmCommChInfo")->widget());
    }
};

}  // namespace tvr7::test
