// --demo end to end: the program on the simulated radio's pseudo-terminal reads the radio.
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "AppFixture.h"
#include "gui/app/Application.h"

namespace tvr7::test {
namespace {

// The simulator the build puts beside the program.
std::string SimulatorPath() {
    return QCoreApplication::applicationDirPath().toStdString() + "/../../dist/V300/tvr7-radiosim";
}

bool WaitForMessage(ScriptedPrompts& prompts, const std::string& text) {
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        for (const core::Message& shown : prompts.shown) {
            if (shown.text == text) return true;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return false;
}

TEST(AppDemoTest, ReadWriteAndLocalMessageWithTheSimulatedRadio) {
    if (!QFileInfo::exists(QString::fromStdString(SimulatorPath()))) {
        GTEST_SKIP() << "no simulator at " << SimulatorPath();
    }
    QTemporaryDir root;
    std::string programFolder = root.path().toStdString() + "/V300";
    std::filesystem::create_directories(programFolder);
    {
        std::ofstream versions(root.path().toStdString() + "/Version.ini");
        versions << "[Version]\r\nFirmVersionCount=1\r\n[Firm]\r\nFirm0=V300V300\r\n";
        std::ofstream table(programFolder + "/dec.tbl", std::ios::binary);
        table << std::string(107, '\x01');
    }
    ScriptedPrompts prompts;
    MemorySettingsStore store;
    ScriptedFileDialogs dialogs;
    gui::StartupEnvironment environment;
    environment.programFolder = programFolder;
    environment.prompts = &prompts;
    environment.placementStore = &store;
    environment.dialogs = &dialogs;
    environment.showSplash = false;
    environment.demo = true;
    environment.simulatorPath = SimulatorPath();
    gui::Application program(environment);
    program.Start();
    ASSERT_EQ(program.configuredPort(), 200);

    prompts.expect("Read data from radio.\r\nDo you wish continue?", core::Answer::Ok);
    prompts.expect("Read Data Completed.");
    program.mainWindow().findChild<QAction*>("mnuReadFromRadio")->trigger();
    ASSERT_TRUE(WaitForMessage(prompts, "Read Data Completed."));

    const core::RadioData& record = program.document().WorkingRecord;
    EXPECT_EQ(record.channelCount, 8);
    EXPECT_EQ(record.channels[0].rxFrequency.fieldText(), "44600625");
    EXPECT_EQ(record.channels[7].rxFrequency.fieldText(), "44609375");
    EXPECT_NE(program.mainWindow().FindChildWindow("frmCommChInfo"), nullptr);
    EXPECT_EQ(program.mainWindow().windowTitle(), "TVR_7[TVR-7:400 - 480 MHz][File Name:new.dat]");

    prompts.expect("Write data to radio.\r\nDo you wish continue?", core::Answer::Ok);
    prompts.expect("Write Data Completed.");
    program.mainWindow().findChild<QAction*>("mnuWriteToRadio")->trigger();
    ASSERT_TRUE(WaitForMessage(prompts, "Write Data Completed."));

    // The local message window is not there yet; its placeholder says so after the record read.
    prompts.expect("This window is not available yet.");
    program.mainWindow().findChild<QAction*>("mnuEMG")->trigger();
    ASSERT_TRUE(WaitForMessage(prompts, "This window is not available yet."));
    EXPECT_EQ(prompts.shown.back().title, "Embedded Message");
    prompts.expect("File has been modify,save it now?", core::Answer::No);  // read, never saved
    program.mainWindow().close();
}

}  // namespace
}  // namespace tvr7::test
