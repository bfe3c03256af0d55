/*
 * Covers the record read, which fetches blocks 432 to 480 after the handshake without asking a
 * question or showing progress, then reports RecordRead. If the radio is silent or the
 * identification is lost, an Ok-only message ends the read with no event. A lost data block
 * instead offers a retry that reads every block from 0 to 480. Starting a full read takes over a
 * record read that is waiting, and the record read neither checks nor keeps the identification.
 */
#include <gtest/gtest.h>

#include "LinkFixture.h"

namespace tvr7::test {
namespace {

using core::Answer;
namespace frame = core::frame;

constexpr const char* kLost = "Check Connection. Retry or Cancel?";

using ReadRecordTest = LinkFixture;

TEST_F(ReadRecordTest, ReadsTheFourRecordBlocksWithoutAsking) {
    ReadRecord();
    EXPECT_EQ(SentFrames(),
              (std::vector<core::Bytes>{
                  frame::ProgramCommand(), frame::IdentRequest(), frame::Ack(),
                  frame::ReadCommand(432, 16), frame::Ack(), frame::ReadCommand(448, 16),
                  frame::Ack(), frame::ReadCommand(464, 16), frame::Ack(),
                  frame::ReadCommand(480, 16), frame::Ack(), frame::EndCommand()}));
    // Only 432 to 495 are copied; address 0 keeps the image's 0xFF.
    for (std::size_t a = 432; a < 496; ++a) EXPECT_EQ(image[a], radio.memory[a]);
    EXPECT_EQ(image[0], 0xFF);
    EXPECT_EQ(events.names, std::vector<std::string>{"RecordRead"});
    EXPECT_TRUE(prompts.progress.empty());
    EXPECT_FALSE(engine.busy());
}

TEST_F(ReadRecordTest, SilentRadioReportsLostConnectionWithOkOnly) {
    radio.silentProgramCommands = 100;
    prompts.expect(kLost);
    ReadRecord();
    // Three program commands, then an Ok-only message and no RecordRead event.
    EXPECT_EQ(CountFrames(frame::ProgramCommand()), 3);
    EXPECT_EQ(prompts.shown[0].buttons, core::Buttons::Ok);
    EXPECT_TRUE(events.names.empty());
}

TEST_F(ReadRecordTest, LostIdentificationEndsTheRead) {
    radio.faults = {{2, radiosim::FaultKind::Drop, 0}};
    prompts.expect(kLost);
    ReadRecord();
    EXPECT_EQ(prompts.shown[0].buttons, core::Buttons::Ok);
    EXPECT_TRUE(events.names.empty());
}

TEST_F(ReadRecordTest, LostDataBlockAsksAndARetryReadsFromBlockZero) {
    radio.faults = {{6, radiosim::FaultKind::Truncate, 3}};  // the answer for 448
    prompts.expect(kLost, Answer::Ok);
    ReadRecord();
    const auto reads = ReadAddresses();
    std::vector<int> expected{432, 448};
    // The retry reads 0 to 480 in steps of 16, which is 31 blocks after the two reads of the
    // failed pass.
    for (int a = 0; a <= 480; a += 16) expected.push_back(a);
    EXPECT_EQ(reads, expected);
    EXPECT_EQ(events.names, std::vector<std::string>{"RecordRead"});
}

TEST_F(ReadRecordTest, ReadCommandTakesOverARecordReadInFlight) {
    radio.silentProgramCommands = 100;
    core::StartReadRadioRecord(engine);
    // The wait timer runs while the engine waits on the silent radio. Starting a full read stops
    // it, and cancelling the question leaves the engine idle.
    ASSERT_TRUE(waitTimer.isEnabled());
    prompts.expect("Read data from radio.\r\nDo you wish continue?", Answer::Cancel);
    core::StartReadRadio(engine);
    EXPECT_FALSE(waitTimer.isEnabled());
    EXPECT_FALSE(engine.busy());
}

TEST_F(ReadRecordTest, IdentificationIsNotTakenOrCopied) {
    radio.settings.modelCode = "QX100";
    ReadRecord();
    // A full read would refuse QX100, but here the identification stays empty and the record is
    // still read.
    EXPECT_EQ(engine.ident().modelCode, "");
    EXPECT_EQ(events.names, std::vector<std::string>{"RecordRead"});
}

}  // namespace
}  // namespace tvr7::test
