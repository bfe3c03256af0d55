// The link on Qt against a simulated radio behind a pseudo-terminal: each operation ends with
// its outcome from the event loop, the write check reads the radio back, the trace holds both.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DocumentFixture.h"
#include "LinkOutcomePrinting.h"
#include "TempDir.h"
#include "core/link/LinkOutcome.h"
#include "core/model/RecordOperations.h"
#include "qt/QtRadioLink.h"
#include "qt/SerialTrace.h"
#include "qt/WriteCheck.h"
#include "radiosim/SimulatedRadio.h"

namespace tvr7::test {
namespace {

using core::Answer;
using core::LinkOutcome;
using core::Msg;
using core::OperationType;

// Both are outside the 1 to 96 rule, so only pins reach them.
constexpr int kRadioPort = 120;
constexpr int kMissingPort = 121;

// A simulated radio answering on the master side of a pseudo-terminal, from the event loop.
// The follower stays open here too, so the master never reads as hung up between operations.
class PseudoTerminalRadio {
public:
    // On failure the device name stays empty, and the tests assert it is non-empty before using
    // the radio.
    PseudoTerminalRadio() {
        char name[256] = {};
        if (openpty(&master_, &follower_, name, nullptr, nullptr) != 0) return;
        device_ = name;
        // Non-blocking, so Serve's read returns at once when the notifier fires with nothing to
        // read.
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
        // Runs Serve from the event loop whenever the master side is readable.
        notifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Serve(); });
    }
    ~PseudoTerminalRadio() {
        // The notifier goes first, so it never watches a closed descriptor.
        notifier_.reset();
        if (master_ >= 0) ::close(master_);
        if (follower_ >= 0) ::close(follower_);
    }

    const std::string& device() const { return device_; }
    radiosim::SimulatedRadio radio;

private:
    // Reads up to 256 bytes and passes them to the simulated radio. A non-empty reply is written
    // back in one write, and a read of zero or an error is ignored.
    void Serve() {
        std::uint8_t buffer[256];
        ssize_t count = ::read(master_, buffer, sizeof buffer);
        if (count <= 0) return;
        core::Bytes answer = radio.Receive({buffer, static_cast<std::size_t>(count)});
        if (!answer.empty()) {
            ASSERT_EQ(::write(master_, answer.data(), answer.size()), ssize_t(answer.size()));
        }
    }

    int master_ = -1;
    int follower_ = -1;
    std::string device_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

class NoHandOver : public core::ProcessLauncher {
public:
    bool startDetached(const std::string&) override { return false; }
    void endThisProgram() override {}
};

class QtRadioLinkTest : public DocumentFixture {
protected:
    // One channel at 435.00000, saved equal to working. The radio port is pinned to the
    // pseudo-terminal, and the missing port to a temporary-folder path that is never created.
    QtRadioLinkTest() {
        core::AddChannel(document, 1, 1, "435.00000");
        core::CopyWorkingToSaved(document);
        ports.pin(kRadioPort, terminal.device());
        ports.pin(kMissingPort, dir.file("no such device"));
        terminal.radio.SetPassword("");
    }

    // The final member is left value-initialised.
    qt::RadioLinkParts Parts() {
        return {document, prompts, site, language, launcher, ports, infoFlags, password, {}};
    }
    // Prompts are queued in the order they come: the question answered Ok, then the done message.
    LinkOutcome Read() {
        prompts.expect(Msg::ReadQuestion, Answer::Ok);
        prompts.expect(Msg::ReadDone);
        return qt::WaitForOutcome(link, [this] { link.StartRead(kRadioPort); });
    }
    LinkOutcome Write() {
        prompts.expect(Msg::WriteQuestion, Answer::Ok);
        prompts.expect(Msg::WriteDone);
        return qt::WaitForOutcome(link, [this] { link.StartWriteNow(kRadioPort); });
    }

    TempDir dir;
    PseudoTerminalRadio terminal;
    core::ProgramSite site{dir.path(), "tvr7", {{{"V300", "V300"}}}};
    NoHandOver launcher;
    qt::LinuxPortSource ports{{}, [] { return std::vector<std::string>{}; }};
    core::InfoFlags infoFlags;
    core::ProgrammingPassword password;
    // Declared last because it is built from Parts(), which references the members above. Declared
    // earlier, it would take references to members not yet constructed.
    qt::QtRadioLink link{Parts()};
};

TEST_F(QtRadioLinkTest, EachOperationEndsWithItsOutcome) {
    ASSERT_FALSE(terminal.device().empty());
    // The write comes first, so the radio holds the record before it is read.
    EXPECT_EQ(Write(), (LinkOutcome{OperationType::WriteRadio, true, Msg::WriteDone}));
    EXPECT_EQ(Read(), (LinkOutcome{OperationType::ReadRadio, true, Msg::ReadDone}));
    EXPECT_EQ(qt::WaitForOutcome(link, [this] { link.StartReadRecord(kRadioPort); }),
              (LinkOutcome{OperationType::ReadRadioRecord, true, Msg::Unnamed}));
}

TEST_F(QtRadioLinkTest, APortThatWillNotOpenEndsFromTheEventLoopNotInsideTheStart) {
    const std::pair<OperationType, std::function<void()>> starts[] = {
        {OperationType::ReadRadio, [this] { link.StartRead(kMissingPort); }},
        {OperationType::WriteRadio, [this] { link.StartWriteNow(kMissingPort); }},
        {OperationType::ReadRadioRecord, [this] { link.StartReadRecord(kMissingPort); }},
    };
    int heard = 0;
    QObject::connect(&link, &qt::QtRadioLink::finished, [&heard] { ++heard; });
    for (const auto& [operation, start] : starts) {
        SCOPED_TRACE(core::OperationName(operation));
        prompts.expect(Msg::PortError);
        const int before = heard;
        int heardDuringStart = -1;
        // The count is taken as soon as start returns, before the event loop runs. It must be 0
        // then and exactly 1 once the outcome arrives.
        LinkOutcome outcome = qt::WaitForOutcome(link, [&] {
            start();
            heardDuringStart = heard - before;
        });
        EXPECT_EQ(heardDuringStart, 0);
        EXPECT_EQ(heard - before, 1);
        EXPECT_EQ(outcome, (LinkOutcome{operation, false, Msg::PortError}));
    }
}

TEST_F(QtRadioLinkTest, TheWriteCheckFindsWhatTheRadioSpoiltAndTheTraceHoldsBoth) {
    ASSERT_FALSE(terminal.device().empty());
    qt::SerialTrace trace;
    ASSERT_TRUE(trace.Start(dir.file("trace.txt"), false));
    trace.Attach(link);
    qt::WriteCheck check(Parts(), trace);

    ASSERT_TRUE(Write().succeeded);
    qt::WriteCheckResult result = check.Run(link, kRadioPort);
    EXPECT_TRUE(result.confirmed());

    // The radio spoils address 18 after the next write. The read-back finds the mismatch there and
    // describes it as channel 1's receive frequency.
    terminal.radio.corruptAfterWrite = {18};
    ASSERT_TRUE(Write().succeeded);
    result = check.Run(link, kRadioPort);
    ASSERT_TRUE(result.readBack);
    EXPECT_FALSE(result.confirmed());
    EXPECT_EQ(result.verification.addresses, std::vector<int>{18});
    ASSERT_FALSE(result.verification.Describe().empty());
    EXPECT_EQ(result.verification.Describe()[0].rfind("channel 1 rxFrequency: ", 0), 0u)
        << result.verification.Describe()[0];
    // A failed check leaves the working and saved records equal.
    EXPECT_TRUE(core::RecordsEqual(document));

    // The radio is gone by the read-back: the write is not verified.
    ASSERT_TRUE(Write().succeeded);
    // The read-back goes to the missing port, so it fails with a port error and readBack is false.
    prompts.expect(Msg::PortError);
    EXPECT_FALSE(check.Run(link, kMissingPort).readBack);

    trace.End();
    std::ifstream in(dir.file("trace.txt"));
    std::stringstream text;
    text << in.rdbuf();
    std::size_t programCommands = 0;
    // Counts occurrences of this byte sequence in the trace. Stepping by one from each match finds
    // every occurrence.
    for (std::size_t at = 0;
         (at = text.str().find("> 50 52 4F 47 52 41 4D", at)) != std::string::npos; ++at) {
        ++programCommands;
    }
    EXPECT_EQ(programCommands, 5u);  // three writes, two read-backs
}

TEST_F(QtRadioLinkTest, ATraceThatTakesNoMoreBytesShowsAsCutShort) {
    // Writes to /dev/full fail with no space left, so the trace cannot keep its bytes.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    qt::SerialTrace trace;
    ASSERT_TRUE(trace.Start("/dev/full", true));
    trace.Attach(link);
    EXPECT_FALSE(trace.cutShort());
    EXPECT_TRUE(Read().succeeded);
    EXPECT_TRUE(trace.cutShort());
    trace.End();
    // End clears both the on state and the cut-short mark.
    EXPECT_FALSE(trace.on());
    EXPECT_FALSE(trace.cutShort());
}

TEST_F(QtRadioLinkTest, ATraceFileThatCannotBeWrittenDoesNotStart) {
    qt::SerialTrace trace;
    EXPECT_FALSE(trace.Start(dir.file("no such folder/trace.txt"), false));
    EXPECT_FALSE(trace.on());
}

}  // namespace
}  // namespace tvr7::test
