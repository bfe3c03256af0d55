/*
 * Puts a tracing line between the link engine and an in-process simulated radio, then checks the
 * written trace. The trace holds one timestamped line per frame in each direction, timed by the
 * line's virtual clock. Trace output can be switched off. The trace can be parsed back into frames
 * and replayed as a radio, and the line parser accepts only well-formed frame lines. Fleet tests
 * check that a radio leaves the fleet once it has been written and read back, and that a corrupted
 * byte shows in memory but not on the line.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "LinkFixture.h"
#include "core/link/TracingLine.h"
#include "radiosim/RadioFleet.h"
#include "radiosim/TraceReplay.h"

namespace tvr7::test {
namespace {

using core::Answer;
namespace frame = core::frame;

// The link of LinkFixture with a trace between the engine and the line, on the line's
// virtual clock.
class TraceTest : public DocumentFixture {
protected:
    // Members are initialised in declaration order, so radio, line and trace already exist when
    // tracing is built. The engine talks to tracing, and tracing forwards to the line and stamps
    // frames with line.nowMs.
    TraceTest()
        : line(radio),
          tracing(
              line, [this] { return line.nowMs; }, &trace),
          engine(core::LinkContext{
              tracing, waitTimer, prompts, document, image, versions, infoFlags, password, {}}) {
        core::AddChannel(document, 1, 1, "435.00000");
        for (std::size_t i = 0; i < radio.memory.size(); ++i) {
            // Filling memory with i * 7 + 3 gives each block different bytes.
            radio.memory[i] = static_cast<std::uint8_t>(i * 7 + 3);
        }
        // An empty password means no password prompt during Read.
        radio.SetPassword("");
        engine.setConfiguredPort(3);
    }

    void Read() {
        prompts.expect("Read data from radio.\r\nDo you wish continue?", Answer::Ok);
        prompts.expect("Read Data Completed.");
        core::StartReadRadio(engine);
        // When an answer is delivered, the clock moves 40 ms. When nothing is pending, the engine
        // must be waiting, so the clock jumps one timer interval and the timer fires.
        while (engine.busy()) {
            if (line.Deliver()) {
                line.nowMs += 40;
                continue;
            }
            ASSERT_TRUE(waitTimer.isEnabled());
            line.nowMs += core::kWaitTimerInterval;
            waitTimer.Expire();
        }
        ASSERT_TRUE(engine.lastSucceeded());
    }

    std::vector<core::TraceFrame> Frames() {
        std::istringstream in(trace.str());
        return core::ParseTrace(in);
    }

    radiosim::SimulatedRadio radio;
    radiosim::InProcessLine line;
    std::ostringstream trace;
    core::TracingLine tracing;
    ManualTimer waitTimer;
    core::RadioImage image{};
    FakeVersions versions;
    core::InfoFlags infoFlags;
    core::ProgrammingPassword password;
    core::LinkEngine engine;
};

TEST_F(TraceTest, FullReadIsOneLinePerFrameBothWays) {
    Read();
    const auto frames = Frames();
    std::vector<core::Bytes> sent;
    std::vector<core::Bytes> answers;
    for (const auto& f : frames) (f.fromPc ? sent : answers).push_back(f.bytes);
    // The 124 frames are 7 handshake frames, 58 blocks read and acknowledged, and the end frame;
    // each one is answered.
    EXPECT_EQ(sent.size(), 124u);
    EXPECT_EQ(answers.size(), 124u);
    ASSERT_EQ(sent.size(), line.sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i], line.sent[i].bytes) << i;
    EXPECT_EQ(answers[1], frame::IdentAnswer({"MX7KA", 2, "V300", false, false}, 0));
    // Sent and answered frames alternate, in time order.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Sent frames sit at even positions.
        EXPECT_EQ(frames[i].fromPc, i % 2 == 0) << i;
        if (i > 0) {
            EXPECT_GE(frames[i].atMs, frames[i - 1].atMs) << i;
        }
    }
    const std::string text = trace.str();
    EXPECT_NE(text.find("\n0.000 > 50 52 4F 47 52 41 4D\n"), std::string::npos) << text;
    // The acknowledge and the PC's next frame are stamped 0.000. The following answer is stamped
    // 0.040 because Read moves the clock 40 ms after each delivery.
    EXPECT_NE(text.find("\n0.000 < 06\n0.000 > 02\n0.040 < 50 4D"), std::string::npos) << text;
    // The trace ends with the 8 characters "# close\n".
    EXPECT_EQ(text.rfind("# close\n"), text.size() - 8);
}

TEST_F(TraceTest, TimeStampsFollowTheClockAndTheTraceCanBeSwitchedOff) {
    // One silent program command makes the second one go out 1500 ms later, stamped "1.500".
    radio.silentProgramCommands = 1;
    Read();
    const auto frames = Frames();
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[0].bytes, frame::ProgramCommand());
    EXPECT_EQ(frames[1].bytes, frame::ProgramCommand());
    EXPECT_EQ(frames[1].atMs, 1500);
    EXPECT_NE(trace.str().find("\n1.500 > 50 52"), std::string::npos);

    // A null output stops tracing, so the second Read adds nothing to the text.
    tracing.setOutput(nullptr);
    const std::string before = trace.str();
    Read();
    EXPECT_EQ(trace.str(), before);
}

TEST_F(TraceTest, ReplayAnswersAsTheRecordedRadio) {
    Read();
    radiosim::TraceReplay replay(Frames());
    EXPECT_EQ(replay.exchanges(), 124u);
    // Everything the PC sent in one piece, twice (a second session): each frame gets the
    // answer the radio gave it.
    core::Bytes stream;
    core::Bytes expected;
    for (const auto& f : Frames()) {
        core::Bytes& to = f.fromPc ? stream : expected;
        to.insert(to.end(), f.bytes.begin(), f.bytes.end());
    }
    EXPECT_EQ(replay.Receive(stream), expected);
    // Bytes that form no frame draw no answer.
    EXPECT_EQ(replay.Receive(core::Bytes{0x13, 0x13}), core::Bytes{});
    core::Bytes answers;
    // A second session, fed one byte at a time, must give the same answers.
    for (std::uint8_t b : stream) {
        core::Bytes part = replay.Receive(std::span<const std::uint8_t>(&b, 1));
        answers.insert(answers.end(), part.begin(), part.end());
    }
    EXPECT_EQ(answers, expected);
}

TEST(TraceLineTest, ReadsFramesAndPassesOverEverythingElse) {
    struct Case {
        const char* line;
        bool frame;
        long long atMs;
        bool fromPc;
        std::size_t bytes;
    };
    // A frame line needs a time with three decimals, then '>' or '<', then at least one byte
    // written as two hex digits. A trailing CR is accepted, while comment lines and empty lines
    // are not frames.
    const Case cases[] = {
        {"12.345 > 50 52 4F", true, 12345, true, 3},
        {"0.007 < 06", true, 7, false, 1},
        {"0.007 < 06\r", true, 7, false, 1},
        {"# open COM3", false, 0, false, 0},
        {"", false, 0, false, 0},
        {"0.007 <", false, 0, false, 0},
        {"0.07 < 06", false, 0, false, 0},
        {"0.007 ? 06", false, 0, false, 0},
        {"0.007 < 6", false, 0, false, 0},
        {"0.007 < 0G", false, 0, false, 0},
        {"x.007 < 06", false, 0, false, 0},
    };
    for (const Case& c : cases) {
        core::TraceFrame parsed;
        EXPECT_EQ(core::ParseTraceLine(c.line, parsed), c.frame) << c.line;
        if (!c.frame) continue;
        EXPECT_EQ(parsed.atMs, c.atMs) << c.line;
        EXPECT_EQ(parsed.fromPc, c.fromPc) << c.line;
        EXPECT_EQ(parsed.bytes.size(), c.bytes) << c.line;
    }
}

// One session of the PC on the fleet's line: the frames given, then the end frame.
core::Bytes Session(radiosim::RadioFleet& fleet, const std::vector<core::Bytes>& frames) {
    // The end frame's answer is not part of the returned bytes.
    core::Bytes answers = fleet.Receive(frame::ProgramCommand());
    for (const auto& f : frames) {
        core::Bytes answer = fleet.Receive(f);
        answers.insert(answers.end(), answer.begin(), answer.end());
    }
    fleet.Receive(frame::EndCommand());
    return answers;
}

TEST(RadioFleetTest, ARadioLeavesOnceWrittenAndReadBack) {
    radiosim::SimulatedRadio first;
    radiosim::RadioFleet fleet(first, 2);
    auto serialOnLine = [&] {
        core::Bytes answer = Session(fleet, {frame::ReadCommand(448, 16)});
        // The answer begins with the program command's acknowledge and a 4-byte header, so bytes 5
        // to 12 are memory 448 to 455.
        return std::string(answer.begin() + 5, answer.begin() + 13);
    };
    EXPECT_EQ(serialOnLine(), "SIM00001");
    // A read alone, or a write followed by a record read, leaves the radio in place.
    Session(fleet, {frame::ReadCommand(0, 16)});
    Session(fleet, {frame::DataFrame(0, core::Bytes(16, 0x11))});
    EXPECT_EQ(serialOnLine(), "SIM00001");
    int ended = -1;
    // The written radio was read back, so TakeEnded reports index 0 and the next session reaches
    // the second radio.
    EXPECT_TRUE(fleet.TakeEnded(ended));
    EXPECT_EQ(ended, 0);
    Session(fleet, {frame::ReadCommand(0, 16)});
    EXPECT_EQ(serialOnLine(), "SIM00002");
    EXPECT_EQ(fleet.radios()[0].memory[0], 0x11);
    EXPECT_EQ(fleet.radios()[1].memory[0], 0xFF);

    Session(fleet, {frame::DataFrame(0, core::Bytes(16, 0x22))});
    Session(fleet, {frame::ReadCommand(0, 16)});
    // After both radios are written and read back, there is no current radio and a program command
    // gets no answer.
    EXPECT_EQ(fleet.current(), nullptr);
    EXPECT_TRUE(fleet.Receive(frame::ProgramCommand()).empty());
}

TEST(RadioFleetTest, CorruptedByteShowsOnlyInMemory) {
    radiosim::SimulatedRadio radio;
    // Address 18 is altered after the write. The acknowledge is unchanged and only the memory
    // shows 0x10 XOR 0x55.
    radio.corruptAfterWrite = {18};
    radio.Receive(frame::ProgramCommand());
    EXPECT_EQ(radio.Receive(frame::DataFrame(16, core::Bytes(16, 0x10))), frame::Ack());
    EXPECT_EQ(radio.memory[17], 0x10);
    EXPECT_EQ(radio.memory[18], 0x10 ^ 0x55);
}

}  // namespace
}  // namespace tvr7::test
