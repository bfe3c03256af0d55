// --demo end to end: the program on the simulated radio's pseudo-terminal reads the radio.
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "AppFixture.h"
#include "core/model/RecordOperations.h"
#include "gui/app/Application.h"
#include "gui/editors/functions/FrmEMG.h"

namespace tvr7::test {
namespace {

// The simulator the build puts beside the program.
std::string SimulatorPath() {
    return QCoreApplication::applicationDirPath().toStdString() + "/../../dist/V300/tvr7-radiosim";
}

// Waits for the text among the messages shown from the index `from` on.
bool WaitForMessage(ScriptedPrompts& prompts, const std::string& text, std::size_t from = 0) {
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        for (std::size_t i = from; i < prompts.shown.size(); ++i) {
            if (prompts.shown[i].text == text) return true;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return false;
}

// The program started with --demo in a program folder of its own (no start-up files, so a new
// document has no channels).
class AppDemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The build puts the simulator beside the tests' program; without it these tests
        // would test nothing.
        ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(SimulatorPath())))
            << "no simulator at " << SimulatorPath();
        programFolder = root.path().toStdString() + "/V300";
        std::filesystem::create_directories(programFolder);
        std::ofstream versions(root.path().toStdString() + "/Version.ini");
        versions << "[Version]\r\nFirmVersionCount=1\r\n[Firm]\r\nFirm0=V300V300\r\n";
        versions.close();
        std::ofstream table(programFolder + "/dec.tbl", std::ios::binary);
        table << std::string(107, '\x01');
        table.close();

        gui::StartupEnvironment environment;
        environment.programFolder = programFolder;
        environment.prompts = &prompts;
        environment.placementStore = &store;
        environment.dialogs = &dialogs;
        environment.showSplash = false;
        environment.demo = true;
        environment.simulatorPath = SimulatorPath();
        program = std::make_unique<gui::Application>(environment);
        program->Start();
        ASSERT_EQ(program->configuredPort(), 200);
    }

    void Trigger(const char* item, const std::string& question, const std::string& done) {
        prompts.expect(question, core::Answer::Ok);
        prompts.expect(done);
        std::size_t from = prompts.shown.size();
        program->mainWindow().findChild<QAction*>(item)->trigger();
        ASSERT_TRUE(WaitForMessage(prompts, done, from));
    }
    void ReadFromRadio() {
        Trigger("mnuReadFromRadio", "Read data from radio.\r\nDo you wish continue?",
                "Read Data Completed.");
    }
    void WriteToRadio() {
        Trigger("mnuWriteToRadio", "Write data to radio.\r\nDo you wish continue?",
                "Write Data Completed.");
    }

    QTemporaryDir root;
    std::string programFolder;
    ScriptedPrompts prompts;
    MemorySettingsStore store;
    ScriptedFileDialogs dialogs;
    std::unique_ptr<gui::Application> program;
};

TEST_F(AppDemoTest, ReadWriteAndLocalMessageWithTheSimulatedRadio) {
    gui::Application& app = *program;

    ReadFromRadio();

    const core::RadioData& record = app.document().WorkingRecord;
    EXPECT_EQ(record.channelCount, 8);
    EXPECT_EQ(record.channels[0].rxFrequency.fieldText(), "44600625");
    EXPECT_EQ(record.channels[7].rxFrequency.fieldText(), "44609375");
    EXPECT_NE(app.mainWindow().FindChildWindow("frmCommChInfo"), nullptr);
    EXPECT_EQ(app.mainWindow().windowTitle().remove("[*]"),
              "TVR_7[TVR-7:400 - 480 MHz][File Name:new.dat]");

    WriteToRadio();

    // Local Message reads the radio's record and shows it in its modal window.
    std::vector<gui::FrmEMG::Row> shownRows;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* window = qobject_cast<gui::FrmEMG*>(QApplication::activeModalWidget());
        if (!window) return;
        shownRows = window->Rows();
        window->close();
    });
    closer.start(50);
    app.mainWindow().findChild<QAction*>("mnuEMG")->trigger();
    QDeadlineTimer deadline(60000);
    while (shownRows.empty() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    closer.stop();
    ASSERT_EQ(shownRows.size(), 15u);
    EXPECT_EQ(shownRows[3].text, "TVR-7");
    EXPECT_EQ(shownRows[4].text, "400 - 480 MHz");
    EXPECT_EQ(shownRows[5].text, "2026010100000042");
    EXPECT_EQ(shownRows[6].text, "2026-01-01");
    // The record read stores the radio's record beside the document.
    EXPECT_EQ(app.document().localMessage.serialNumber.fieldText(), "2026010100000042");

    // A message line typed in its window reaches the radio's memory, and a read brings it back.
    app.mainWindow().findChild<QAction*>("mnuEmbeddedMsg")->trigger();
    QMdiSubWindow* messages = app.mainWindow().FindChildWindow("FrmEmbMsg");
    ASSERT_NE(messages, nullptr);
    auto* line1 = messages->widget()->findChild<QLineEdit*>("Text1");
    line1->setFocus();
    QTest::keyClicks(line1, "CALL 0042");
    WriteToRadio();  // stores the line still being typed
    app.document().WorkingRecord.embeddedMessage = {};
    prompts.expect("File has been modify,save it now?", core::Answer::No);
    ReadFromRadio();
    EXPECT_EQ(app.document().WorkingRecord.embeddedMessage.line1.raw(),
              std::string("CALL 0042") + '\0' + std::string(22, ' '));

    prompts.expect("File has been modify,save it now?", core::Answer::No);  // read, never saved
    app.mainWindow().close();
}

// A technician's session from the keyboard: eight channels typed into the grid, saved, the file
// opened again and written to the radio; reading the radio back gives the same channels.
TEST_F(AppDemoTest, ChannelsTypedSavedReopenedAndWrittenComeBackFromTheRadio) {
    gui::Application& app = *program;
    auto* grid = app.mainWindow().findChild<QTableWidget*>("Grid");
    ASSERT_NE(grid, nullptr);
    QApplication::setActiveWindow(&app.mainWindow());
    grid->setFocus();
    QApplication::processEvents();
    const QStringList rx{"435.125",  "435.1375", "436",      "437.5",
                         "438.0125", "439",      "440.6875", "446.00625"};
    for (const QString& frequency : rx) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // open RX
        QTest::keyClicks(QApplication::focusWidget(), frequency);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // store, on to TX
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }
    ASSERT_EQ(app.document().WorkingRecord.channelCount, 8);
    const core::RadioData typed = app.document().WorkingRecord;

    std::string path = root.path().toStdString() + "/eight.dat";
    dialogs.expectSave(path);
    app.mainWindow().findChild<QAction*>("mnuFileSaveAs")->trigger();
    dialogs.expectOpen(path);
    app.mainWindow().findChild<QAction*>("mnuFileOpen")->trigger();
    ASSERT_EQ(app.document().fileName, path);
    WriteToRadio();

    app.document().WorkingRecord.channelCount = 0;  // whatever comes back comes from the radio
    // A read replaces the document, so a changed one is offered for saving first.
    prompts.expect(core::MessageText(core::Msg::SaveQuestion, core::UiLanguage::English),
                   core::Answer::No);
    ReadFromRadio();
    const core::RadioData& read = app.document().WorkingRecord;
    ASSERT_EQ(read.channelCount, 8);
    for (int position = 1; position <= 8; ++position) {
        std::optional<int> typedSlot = core::FindChannel(typed, 1, position);
        std::optional<int> readSlot = core::FindChannel(read, 1, position);
        ASSERT_TRUE(typedSlot && readSlot) << position;
        const core::ChannelRecord& expected = typed.channels[static_cast<std::size_t>(*typedSlot)];
        const core::ChannelRecord& got = read.channels[static_cast<std::size_t>(*readSlot)];
        EXPECT_EQ(got.rxFrequency.fieldText(), expected.rxFrequency.fieldText()) << position;
        EXPECT_EQ(got.txFrequency.fieldText(), expected.txFrequency.fieldText()) << position;
    }
    prompts.expect("File has been modify,save it now?", core::Answer::No);
    app.mainWindow().close();
}

}  // namespace
}  // namespace tvr7::test
