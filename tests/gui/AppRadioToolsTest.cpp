// Compare with Radio, Verify After Write and Serial Trace against the simulated radio on a
// pseudo-terminal, through the main window's menu items.
#include <sys/prctl.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AppFixture.h"
#include "core/link/TracingLine.h"
#include "core/model/Band.h"
#include "core/model/Defaults.h"
#include "core/model/RecordOperations.h"
#include "gui/common/UserEventGuard.h"
#include "gui/link/FrmCompare.h"
#include "gui/link/ProgramRadioLink.h"
#include "qt/LinuxPortSource.h"

namespace tvr7::test {
namespace {

using core::Answer;

// The port number the fake port source ties to the simulator's terminal; it is also the configured
// port, so the link opens that terminal.
constexpr int kRadioPort = 200;
// A command as written in a trace line; counting it in the trace tells how many times the radio
// was opened for programming, twice for a write with its read-back.
const char* const kProgramCommand = "> 50 52 4F 47 52 41 4D";

std::string SimulatorPath() {
    // The simulator is found relative to the directory of the test program.
    return QCoreApplication::applicationDirPath().toStdString() + "/../../dist/V300/tvr7-radiosim";
}

template <typename Condition>
bool WaitFor(Condition condition) {
    // Each wait gives up after 60 seconds, and pumps Qt events for at most 20 ms a round, so
    // serial I/O and timers keep running while the condition is polled.
    QDeadlineTimer deadline(60000);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The search goes on from at + 1, so overlapping matches all count: "aa" occurs twice in
    // "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A main window with the program's radio link on a simulated radio, the document holding one
// channel at 446.00625 MHz and counting as saved.
class AppRadioToolsTest : public MainWindowFixture {
protected:
    void StartRadio(const QStringList& options = {}) {
        // The build puts the simulator beside the tests' program; without it nothing is tested.
        ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(SimulatorPath())))
            << "no simulator at " << SimulatorPath();
        // The simulator's errors go to the test output, and its standard output stays readable for
        // the port line.
        simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A test process that dies must not leave the simulator holding its output open.
        simulator.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        simulator.start(QString::fromStdString(SimulatorPath()), options);
        ASSERT_TRUE(simulator.waitForStarted());
        // The first line the simulator prints names its pseudo-terminal; that path is pinned to
        // kRadioPort.
        ASSERT_TRUE(WaitFor([this] { return simulator.canReadLine(); }));
        linuxPorts.pin(kRadioPort, simulator.readLine().trimmed().toStdString());
        configuredPort = kRadioPort;

        // Load must come before the edits below, because it is what gives the window and the
        // document that they fill in.
        Load();
        window->show();
        core::ChannelRecord& channel = document.WorkingRecord.channels[0];
        document.WorkingRecord.channelCount = 1;
        channel.channelNumber = 1;
        channel.FreDataOK = 1;
        // Stored as digits; the comparison shows them as 446.00625.
        channel.rxFrequency.assign("44600625");
        channel.txFrequency.assign("44600625");
        // As a write leaves the record, so that writing it changes nothing.
        document.WorkingRecord.modelCode.assignValueThenNul(document.modelCode);
        document.WorkingRecord.bandIndex =
            static_cast<std::int16_t>(core::BandIndexOf(document.band.label));
        // After this copy RecordsEqual holds, so the document counts as saved until a test edits
        // it.
        core::CopyWorkingToSaved(document);
        radio = std::make_unique<gui::ProgramRadioLink>(
            qt::RadioLinkParts{document, prompts, site, language, launcher, linuxPorts, infoFlags,
                               password,
                               [this](core::LinkEvent event) { window->OnLinkEvent(event); }},
            configuredPort, captions.window("RadioTools"));
        window->AttachRadio(radio.get());
    }
    void TearDown() override {
        // The window lets go of the link before the link is destroyed, and the link goes before
        // the simulator is stopped, so nothing is left holding a closed link or a dead terminal.
        if (window) window->AttachRadio(nullptr);
        radio.reset();
        simulator.terminate();
        simulator.waitForFinished();
    }

    // Triggers the item and waits until the message with the id has been shown.
    void RunUntil(const char* item, core::Msg last) {
        // Only messages shown after this index count, so an earlier message with the same id
        // cannot end the wait.
        std::size_t from = prompts.shown.size();
        Item(item)->trigger();
        ASSERT_TRUE(WaitFor([&] {
            for (std::size_t i = from; i < prompts.shown.size(); ++i) {
                if (prompts.shown[i].id == last) return true;
            }
            return false;
        }));
    }
    void Write(core::Msg last = core::Msg::WriteDone) {
        // Expectations are queued in order: the question answered Ok, then the closing message.
        prompts.expect(core::Msg::WriteQuestion, Answer::Ok);
        prompts.expect(last);
        RunUntil("mnuWriteToRadio", last);
    }
    void Read() {
        prompts.expect(core::Msg::ReadQuestion, Answer::Ok);
        prompts.expect(core::Msg::ReadDone);
        RunUntil("mnuReadFromRadio", core::Msg::ReadDone);
    }
    // The comparison window's lines, one a line.
    std::string Compare() {
        Item("mnuCompareWithRadio")->trigger();
        // The comparison window comes after a read from the radio; if none appears, a marker
        // string is returned so that the EXPECT shows a readable difference.
        if (!WaitFor([this] { return window->findChild<gui::FrmCompare*>() != nullptr; })) {
            return "(no window)";
        }
        auto* shown = window->findChild<gui::FrmCompare*>();
        std::string lines = shown->Lines().join('\n').toStdString();
        lastHeading = shown->findChild<QLabel*>("Label1")->text().toStdString();
        // Deleting the window makes sure the next Compare finds the new window, not this one.
        delete shown;
        return lines;
    }

    QProcess simulator;
    qt::LinuxPortSource linuxPorts;
    core::InfoFlags infoFlags;
    std::unique_ptr<gui::ProgramRadioLink> radio;
    std::string lastHeading;
};

TEST_F(AppRadioToolsTest, CompareNamesWhatDiffersAndLeavesTheDocumentAlone) {
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    if (IsSkipped()) return;
    Write();
    Read();
    // A write followed by a read leaves the radio and the document equal, so no lines are
    // expected.
    EXPECT_EQ(Compare(), "");
    EXPECT_EQ(lastHeading, "The radio holds the same data as the document.");

    // One channel edited as a user event: an undo step and a modified document.
    gui::RunGuarded(document, "edit",
                    [this] { document.WorkingRecord.channels[0].rxFrequency.assign("44601875"); });
    // These snapshots are taken so that the checks below can show that comparing changes neither
    // the record nor the undo caption nor the open windows.
    const core::RadioData working = document.WorkingRecord;
    const QString undo = Item("mnuUndo")->text();
    const QStringList windows = OpenWindowNames();
    ASSERT_TRUE(Item("mnuUndo")->isEnabled());

    // Each line gives the document's value, then the radio's value after the arrow.
    EXPECT_EQ(Compare(), "channel 1 rxFrequency: 446.01875 -> 446.00625");
    EXPECT_TRUE(document.WorkingRecord == working);
    // The edit still makes the document differ from its saved copy after the comparison, so it
    // still counts as modified.
    EXPECT_FALSE(core::RecordsEqual(document));
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(Item("mnuUndo")->text(), undo);
    EXPECT_EQ(OpenWindowNames(), windows);

    // Stopped from its progress window: no comparison, the document as it was.
    Item("mnuCompareWithRadio")->trigger();
    ASSERT_TRUE(prompts.progressOpen);
    // Pressing cancel on the progress window stops the read from the radio.
    prompts.progressCancel();
    ASSERT_TRUE(WaitFor([this] { return !prompts.progressOpen; }));
    // Pending events are run once more, so a window opened by a late result would be found.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->findChild<gui::FrmCompare*>(), nullptr);
    EXPECT_TRUE(document.WorkingRecord == working);
    EXPECT_EQ(OpenWindowNames(), windows);
}

TEST_F(AppRadioToolsTest, VerifyAfterWriteFailsAWriteTheRadioSpoiltAndCanBeSwitchedOff) {
    // The simulator is started with the option "--corrupt" "18", which, as the test's name says,
    // spoils the written data.
    ASSERT_NO_FATAL_FAILURE(StartRadio({"--corrupt", "18"}));
    if (IsSkipped()) return;
    ASSERT_TRUE(Item("mnuVerifyAfterWrite")->isChecked());
    const QStringList windows = OpenWindowNames();
    const std::string trace = PathOf("trace.txt");
    // The save dialog will return this path, and the trace item then starts tracing into it.
    dialogs.expectSave(trace);
    Item("mnuSerialTrace")->trigger();

    // The failure message has no id, so the write waits for Unnamed and not for WriteDone.
    Write(core::Msg::Unnamed);
    const std::string& failure = prompts.shown.back().text;
    // An rfind at position 0 that returns 0 checks that the text starts with the phrase.
    EXPECT_EQ(failure.rfind("Write failed: the radio does not hold what was written.", 0), 0u)
        << failure;
    EXPECT_NE(failure.find("\r\nchannel 1 rxFrequency: 446.00625 -> "), std::string::npos)
        << failure;
    EXPECT_EQ(prompts.shown.back().icon, core::Icon::Critical);
    // A failed verification still leaves the document counting as saved.
    EXPECT_TRUE(core::RecordsEqual(document));
    EXPECT_EQ(OpenWindowNames(), windows);
    // The write and its read-back, both in the trace.
    EXPECT_EQ(Count(ReadFile(trace), kProgramCommand), 2u);

    Item("mnuVerifyAfterWrite")->trigger();
    // Switching verification off stores "0" at once in the settings store.
    EXPECT_EQ(store.values["Link/VerifyAfterWrite"], "0");
    Write();
    // Without verification a write adds one programming command and no read-back, so the count
    // goes from 2 to 3.
    EXPECT_EQ(Count(ReadFile(trace), kProgramCommand), 3u);

    // The choice outlasts the window.
    window->AttachRadio(nullptr);
    // Load builds a window again from the store, so the unchecked item shows that the setting was
    // kept.
    Load();
    EXPECT_FALSE(Item("mnuVerifyAfterWrite")->isChecked());
}

TEST_F(AppRadioToolsTest, AReadBackThatFailsLeavesTheWriteUnverified) {
    // The write is frames 1 to 65; another radio answers the read-back.
    ASSERT_NO_FATAL_FAILURE(StartRadio({"--version-at", "66:V100"}));
    if (IsSkipped()) return;
    prompts.expect(core::Msg::WriteQuestion, Answer::Ok);
    // Refusing the other radio's version stops the read-back, which is why the write is reported
    // as not verified.
    prompts.expect(core::Msg::VersionQuestion, Answer::No);
    prompts.expect(core::Msg::Unnamed);
    RunUntil("mnuWriteToRadio", core::Msg::Unnamed);
    EXPECT_EQ(prompts.shown.back().text,
              "The write could not be verified: the radio was not read back.");
    EXPECT_TRUE(core::RecordsEqual(document));
}

TEST_F(AppRadioToolsTest, SerialTraceHoldsEveryFrameOfAReadUntilSwitchedOff) {
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    if (IsSkipped()) return;
    QAction* item = Item("mnuSerialTrace");
    // nullopt plays a cancelled save dialog, so tracing stays off.
    dialogs.expectSave(std::nullopt);
    item->trigger();
    EXPECT_FALSE(item->isChecked());

    const std::string unwritable = PathOf("no such folder/trace.txt");
    dialogs.expectSave(unwritable);
    // The failure to open the file is reported with the path on its own line, and tracing stays
    // off.
    prompts.expect("Cannot write the trace file:\r\n" + unwritable);
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(dialogs.calls.back().filter, "Trace File (*.txt)");
    EXPECT_EQ(QFileInfo(QString::fromStdString(dialogs.calls.back().preset)).fileName(),
              "tvr7-trace.txt");

    const std::string trace = PathOf("trace.txt");
    // A line that existed before tracing starts; it must still start the file afterwards, so the
    // trace is appended.
    std::ofstream(trace) << "# kept\n";
    dialogs.expectSave(trace);
    item->trigger();
    ASSERT_TRUE(item->isChecked());
    Read();
    std::string text = ReadFile(trace);
    EXPECT_EQ(text.rfind("# kept\n", 0), 0u);  // appended to
    std::size_t sent = 0;
    std::size_t received = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        core::TraceFrame frame;
        if (!core::ParseTraceLine(line, frame)) continue;
        // Lines that do not parse as frames, such as "# kept", are skipped, and the direction of
        // each frame picks the counter.
        ++(frame.fromPc ? sent : received);
    }
    EXPECT_EQ(sent, 124u);
    EXPECT_EQ(received, 124u);

    item->trigger();
    EXPECT_FALSE(item->isChecked());
    // The second read is expected to show the save question, matched by its English text and
    // answered No.
    prompts.expect(core::MessageText(core::Msg::SaveQuestion, core::UiLanguage::English),
                   Answer::No);
    Read();
    // With tracing off, the second read adds nothing to the file.
    EXPECT_EQ(ReadFile(trace), text);
}

TEST_F(AppRadioToolsTest, ATraceOntoAFullDiskIsTurnedOffAndSaysSo) {
    // Writes to /dev/full fail for lack of space, so every trace line is refused.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    ASSERT_NO_FATAL_FAILURE(StartRadio());
    if (IsSkipped()) return;
    QAction* item = Item("mnuSerialTrace");
    dialogs.expectSave("/dev/full");
    item->trigger();
    ASSERT_TRUE(item->isChecked());
    Read();  // every line of its trace is refused

    // Queued before Compare: the full-disk notice, with the path after a CRLF, must be among the
    // prompts by the end of the comparison.
    prompts.expect(
        "The trace file took no more bytes (is the disk full?); the serial trace is off now. "
        "It ends early:\r\n/dev/full");
    EXPECT_EQ(Compare(), "");
    // Emitting aboutToShow refreshes the menu's check marks, which shows that the trace is now
    // off.
    emit window->findChild<QMenu*>("mnuSet")->aboutToShow();
    EXPECT_FALSE(item->isChecked());
}

}  // namespace
}  // namespace tvr7::test
