#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QMdiSubWindow>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "FixedClock.h"
#include "ScriptedPrompts.h"
#include "core/model/Defaults.h"
#include "core/model/Document.h"
#include "core/platform/SettingsStore.h"
#include "gui/app/CaptionTables.h"
#include "gui/app/DocumentFiles.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/frmMain.h"

namespace tvr7::test {

// File dialogs that answer from a script, in order, and record what each was shown.
class ScriptedFileDialogs : public gui::FileDialogs {
public:
    enum class Kind { Open, Save };
    struct Call {
        Kind kind;
        std::string filter;
        std::string preset;
    };

    ~ScriptedFileDialogs() override {
        for (const auto& e : expected_) {
            ADD_FAILURE() << "expected file dialog never shown: " << (e.first == Kind::Open ? "open" : "save");
        }
    }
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
        calls.push_back({kind, filter, preset});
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

// Data files kept in memory: what was saved under which name, and what an open finds there.
class MemoryDocumentFiles : public gui::DocumentFiles {
public:
    void NewDocument(core::Document& document) override {
        ++newDocuments;
        document.neverSaved = true;
        document.fileName = core::kNewFileName;
        core::ResetToDefaults(document);
        core::CopyWorkingToSaved(document);
    }
    bool OpenDataFile(core::Document& document,
                      const std::function<void()>& showLoaded) override {
        opened.push_back(document.fileName);
        auto file = files.find(document.fileName);
        if (file == files.end()) return false;
        document.SavedRecord = file->second;
        core::CopySavedToWorking(document);
        if (showLoaded) showLoaded();
        document.neverSaved = false;
        return true;
    }
    bool SaveDataFile(core::Document& document) override {
        saved.push_back(document.fileName);
        core::CopyWorkingToSaved(document);
        files[document.fileName] = document.SavedRecord;
        document.neverSaved = false;
        return true;
    }

    int newDocuments = 0;
    std::vector<std::string> opened;
    std::vector<std::string> saved;
    std::map<std::string, core::RadioData> files;
};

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

// A loaded main window over a new document, English unless a test says otherwise.
class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture()
        : document(prompts, language, clock), captions(gui::FillCaptionTables()) {}

    gui::frmMain& Load(core::UiLanguage lang = core::UiLanguage::English) {
        language.current = lang;
        language.start = lang;
        gui::MainWindowContext context{document, language, captions,      files,
                                       dialogs,  store,    configuredPort};
        window = std::make_unique<gui::frmMain>(context);
        window->Form_Load();
        return *window;
    }

    QString Title() const { return window->windowTitle(); }
    QAction* Item(const char* name) const { return window->findChild<QAction*>(name); }
    // Changes the working record, so that the document counts as modified.
    void ChangeDocument() { document.WorkingRecord.channelCount += 1; }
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
    MemoryDocumentFiles files;
    ScriptedFileDialogs dialogs;
    MemorySettingsStore store;
    int configuredPort = 1;
    std::unique_ptr<gui::frmMain> window;
};

}  // namespace tvr7::test
