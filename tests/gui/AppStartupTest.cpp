// Start-up: language from the system locale, the table file, the splash and the first title.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "AppFixture.h"
#include "ExpectedTexts.h"
#include "core/storage/StartupSettings.h"
#include "gui/app/Application.h"
#include "gui/app/frmSplash.h"

namespace tvr7::test {
namespace {

// Each call of Start builds a fresh application against two temporary folders: folder stands for
// the program folder that holds dec.tbl, and config is the root of the per-user configuration
// folder. The constructor writes a 107-byte table, so every test starts with a table that loads
// unless it rewrites or removes it.
class AppStartupTest : public ::testing::Test {
protected:
    AppStartupTest() { WriteDecTable(107); }

    // Truncates dec.tbl and fills it with a given number of copies of one repeated byte, in binary
    // mode. The tests vary only the length: 107 loads, while 100 is reported as unreadable.
    void WriteDecTable(std::size_t bytes) {
        std::ofstream file(folder.path().toStdString() + "/dec.tbl", std::ios::binary);
        file << std::string(bytes, '\x5a');
    }
    // Removing the table lets the missing-file case reach the same error prompt as the short file.
    void RemoveDecTable() { std::remove((folder.path().toStdString() + "/dec.tbl").c_str()); }

    // Start is called before the program is returned, so the caller gets a program whose splash or
    // main window is already shown. Most tests leave writable empty. AnInstalledProgram... passes
    // false, which sends the settings to the TVR_7 folder under config.
    std::unique_ptr<gui::Application> Start(std::uint32_t localeId, bool splash = false,
                                            std::optional<bool> writable = std::nullopt) {
        gui::StartupEnvironment environment;
        // The TVR_7 user folder exists only after settings have been written there, as the last
        // test checks.
        environment.configFolder = config.path().toStdString() + "/TVR_7";
        environment.programFolderWritable = writable;
        environment.programFolder = folder.path().toStdString();
        environment.systemLocaleId = localeId;
        // The environment keeps pointers to the fixture's prompts, store and dialogs. The program
        // must therefore end before the fixture does, which holds because each program is local to
        // a test body.
        environment.prompts = &prompts;
        environment.placementStore = &store;
        environment.dialogs = &dialogs;
        environment.showSplash = splash;
        auto program = std::make_unique<gui::Application>(environment);
        program->Start();
        return program;
    }

    QTemporaryDir folder;
    QTemporaryDir config;
    ScriptedPrompts prompts;
    MemorySettingsStore store;
    ScriptedFileDialogs dialogs;
};

TEST_F(AppStartupTest, LanguageFollowsTheSystemLocale) {
    struct Case {
        std::uint32_t localeId;
        core::UiLanguage language;
        const char* title;
    } cases[] = {
        {0x804, core::UiLanguage::Chinese, "TVR_7[TVR-7:400 - 480 MHz][文件名:new.dat]"},
        {0x409, core::UiLanguage::English, text::kNewDocumentTitle},
        {0x404, core::UiLanguage::English, text::kNewDocumentTitle},
    };
    // Each case starts its own program and closes its main window before the next case starts
    // another.
    for (const Case& c : cases) {
        auto program = Start(c.localeId);
        // Both the current and the start language must follow the locale. Among these ids only
        // 0x804 gives Chinese; 0x404 stays English.
        EXPECT_EQ(program->language().current, c.language);
        EXPECT_EQ(program->language().start, c.language);
        // The title may hold Qt's modified placeholder "[*]", so it is removed before comparing.
        EXPECT_EQ(program->mainWindow().windowTitle().remove("[*]"), QString::fromUtf8(c.title));
        EXPECT_TRUE(program->mainWindow().isVisible());
        EXPECT_EQ(program->document().firmwareVersion, "V300");
        EXPECT_TRUE(program->decTableLoaded());
        program->mainWindow().close();
    }
}

TEST_F(AppStartupTest, UnreadableTableFileIsReportedAndStartUpGoesOn) {
    // The first pass removes the table and the second writes a 100-byte one. Both must raise the
    // same prompt, leave the table unloaded and still show the main window.
    for (bool shortFile : {false, true}) {
        if (shortFile) {
            WriteDecTable(100);
        } else {
            RemoveDecTable();
        }
        // The answer is scripted before Start because the error is raised during start-up.
        prompts.expect("Read dec.TBL File Error!");
        auto program = Start(0x409);
        EXPECT_FALSE(program->decTableLoaded());
        EXPECT_TRUE(program->mainWindow().isVisible());
        program->mainWindow().close();
    }
}

// With the splash on, the main window stays hidden until the splash is dismissed. sendEvent
// delivers the press before it returns, so the checks right after it see the result of a single
// click.
TEST_F(AppStartupTest, ClickOnTheSplashShowsTheMainWindowAtOnce) {
    auto program = Start(0x409, true);
    ASSERT_NE(program->splash(), nullptr);
    EXPECT_TRUE(program->splash()->isVisible());
    EXPECT_FALSE(program->mainWindow().isVisible());

    auto* picture = program->splash()->findChild<QLabel*>("Picture1");
    // A point inside the label, with its global position mapped from it so both coordinates
    // describe the same spot.
    QPointF at(5, 5);
    QMouseEvent click(QEvent::MouseButtonPress, at, picture->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &click);
    EXPECT_FALSE(program->splash()->isVisible());
    EXPECT_TRUE(program->mainWindow().isVisible());
    program->mainWindow().close();
}

TEST_F(AppStartupTest, FirstRunIsClearedAndTheFlagsFileIsWrittenAtExit) {
    std::string programFolder = folder.path().toStdString();
    std::filesystem::create_directories(programFolder + "/language");
    {
        std::ofstream ini(programFolder + "/language/mysetup.ini");
        // The file is written with CRLF line ends and IsFirstRun=1. Start must clear the flag on
        // disk at once, but Setting.ini only appears, 16 bytes long, when the main window closes.
        ini << "[language]\r\nIsFirstRun=1\r\ncomPort=3\r\n";
    }
    auto program = Start(0x409);
    core::StartupSettings stored = core::ReadStartupSettings(programFolder);
    EXPECT_FALSE(stored.isFirstRun);
    // The stored port must equal the one the program ended up using, which need not be the 3
    // written above.
    EXPECT_EQ(stored.comPort, program->configuredPort());
    EXPECT_FALSE(std::filesystem::exists(programFolder + "/Setting.ini"));

    program->mainWindow().close();
    EXPECT_EQ(std::filesystem::file_size(programFolder + "/Setting.ini"), 16u);
}

TEST_F(AppStartupTest, AnInstalledProgramKeepsEachUsersSettingsInTheirConfigFolder) {
    std::string programFolder = folder.path().toStdString();
    std::string userFolder = config.path().toStdString() + "/TVR_7";
    std::filesystem::create_directories(programFolder + "/language");
    const std::string installed = "[language]\r\nIsFirstRun=1\r\ncomPort=3\r\n";
    {
        std::ofstream ini(programFolder + "/language/mysetup.ini");
        ini << installed;
    }
    // With writable false, the settings go to the user folder. The program folder's mysetup.ini is
    // read but keeps the exact bytes written, and no settings file is created beside it.
    auto program = Start(0x409, false, false);
    EXPECT_EQ(program->settingsFolder(), userFolder);
    EXPECT_FALSE(core::ReadStartupSettings(userFolder).isFirstRun);
    // BatchFun.ini is created at start-up, 20 bytes long, the same size as the flag files
    // ChannelBatchTest reads.
    EXPECT_EQ(std::filesystem::file_size(userFolder + "/BatchFun.ini"), 20u);

    program->mainWindow().close();
    EXPECT_EQ(std::filesystem::file_size(userFolder + "/Setting.ini"), 16u);
    // The installed files are as the package left them.
    std::ifstream ini(programFolder + "/language/mysetup.ini", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ini), {}), installed);
    EXPECT_FALSE(std::filesystem::exists(programFolder + "/Setting.ini"));
    EXPECT_FALSE(std::filesystem::exists(programFolder + "/BatchFun.ini"));
}

TEST_F(AppStartupTest, AWritableProgramFolderKeepsItsSettingsAsBefore) {
    // With writable left empty and a writable temporary folder, the settings stay in the program
    // folder and no user folder is created.
    auto program = Start(0x409);
    EXPECT_EQ(program->settingsFolder(), folder.path().toStdString());
    EXPECT_FALSE(std::filesystem::exists(config.path().toStdString() + "/TVR_7"));
}

}  // namespace
}  // namespace tvr7::test
