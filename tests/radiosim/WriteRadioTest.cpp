#include <gtest/gtest.h>

#include <algorithm>

#include "LinkFixture.h"

namespace tvr7::test {
namespace {

using core::Answer;
namespace frame = core::frame;

constexpr const char* kWriteQuestion = "Write data to radio.\r\nDo you wish continue?";
constexpr const char* kWriteDone = "Write Data Completed.";

core::Bytes Block(const core::RadioImage& image, int address) {
    return frame::DataFrame(address, std::span<const std::uint8_t>(image.data() + address, 16));
}

class WriteRadioTest : public LinkFixture {
protected:
    // What the radio held before the write.
    core::RadioImage before{};
    void SetUp() override { before = radio.memory; }

    void ExpectNothingWritten() {
        EXPECT_TRUE(DataAddresses().empty());
        EXPECT_EQ(radio.memory, before);
        EXPECT_FALSE(engine.busy());
        EXPECT_FALSE(line.isOpen());
    }
};

TEST_F(WriteRadioTest, FullWriteSendsTheFramesInOrder) {
    prompts.expect(kWriteQuestion, Answer::Ok);
    prompts.expect(kWriteDone);
    Write();

    std::vector<core::Bytes> expected = {frame::ProgramCommand(),
                                         frame::IdentRequest(),
                                         frame::Ack(),
                                         frame::ReadCommand(480, 16),
                                         frame::Ack(),
                                         frame::ReadCommand(480, 16),
                                         frame::Ack(),
                                         frame::ReadCommand(320, 16),
                                         frame::Ack()};
    for (int a = 0; a <= 416; a += 16) expected.push_back(Block(image, a));
    expected.push_back(frame::SectionMark(1));
    for (int a = 512; a <= 912; a += 16) expected.push_back(Block(image, a));
    expected.push_back(frame::SectionMark(2));
    expected.push_back(frame::EndCommand());
    EXPECT_EQ(SentFrames(), expected);
    EXPECT_EQ(frame::SectionMark(1), (core::Bytes{0x85, 0x01, 0x06}));

    EXPECT_EQ(prompts.progress.back(), 98);
    EXPECT_TRUE(std::is_sorted(prompts.progress.begin(), prompts.progress.end()));
    EXPECT_FALSE(prompts.progressOpen);
    EXPECT_EQ(events.names, std::vector<std::string>{"WriteEncoding"});
    EXPECT_FALSE(engine.busy());
    EXPECT_FALSE(line.isOpen());
}

TEST_F(WriteRadioTest, RadioKeepsItsRecordAreaAndOwnBytes) {
    prompts.expect(kWriteQuestion, Answer::Ok);
    prompts.expect(kWriteDone);
    Write();

    for (std::size_t a = 0; a < 928; ++a) {
        const bool recordArea = a >= 432 && a < 512;
        EXPECT_EQ(radio.memory[a], recordArea ? before[a] : image[a]) << "address " << a;
    }
    EXPECT_EQ(image[331], before[331]);
    const core::Bytes ident = frame::IdentAnswer(
        {radio.settings.modelCode, 2, radio.settings.firmwareVersion, false, false},
        radio.settings.carriedByte);
    for (std::size_t k = 0; k <= 11; ++k) {
        if (k != 6) {
            EXPECT_EQ(image[416 + k], ident[k]) << k;
        }
    }
    EXPECT_EQ(radio.memory[928], before[928]);
}

TEST_F(WriteRadioTest, DocumentWithoutChannelsIsRefusedBeforeTheQuestion) {
    document.WorkingRecord.channelCount = 0;
    prompts.expect("Only when it at least has data of one channel,  can it be writed.");
    Write();
    EXPECT_TRUE(line.openedPorts.empty());
    ExpectNothingWritten();
}

TEST_F(WriteRadioTest, NothingHappensBeforeTheDeferredTick) {
    writeCommand.Start();
    EXPECT_EQ(events.names, std::vector<std::string>{"WriteEncoding"});
    EXPECT_TRUE(waitSaveDataTimer.isEnabled());
    EXPECT_TRUE(line.openedPorts.empty());
    prompts.expect(kWriteQuestion, Answer::Cancel);
    waitSaveDataTimer.Expire();
    EXPECT_FALSE(waitSaveDataTimer.isEnabled());
}

TEST_F(WriteRadioTest, CancellingTheQuestionClosesThePort) {
    prompts.expect(kWriteQuestion, Answer::Cancel);
    Write();
    EXPECT_TRUE(line.sent.empty());
    ExpectNothingWritten();
}

// A radio of another band is refused, whatever its generation.
class WriteOtherBandTest : public WriteRadioTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(WriteOtherBandTest, IsRefusedBeforeAnyBlock) {
    radio.settings.firmwareVersion = GetParam();
    for (int band : {0, 1}) {
        radio.settings.bandCode = static_cast<std::uint8_t>(band);
        prompts.expect(kWriteQuestion, Answer::Ok);
        prompts.expect("Frequency band is different,Overwrite?");
        Write();
        EXPECT_EQ(prompts.shown.back().icon, core::Icon::Warning);
        EXPECT_EQ(prompts.shown.back().id, core::Msg::BandDiffers);
        ExpectNothingWritten();
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, WriteOtherBandTest, ::testing::Values("V300", "V200"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             return std::string(param.param);
                         });

TEST_F(WriteRadioTest, RetryAnsweredByAV300RadioWritesItsWholePlan) {
    radio.settings.firmwareVersion = "V200";
    radio.faults = {{20, radiosim::FaultKind::Drop, 0}};  // a data block's acknowledge
    radio.versionChanges = {{21, "V300"}};                // the retry's program command on
    prompts.expect(kWriteQuestion, Answer::Ok);
    prompts.expect(core::Msg::RetryQuestion, Answer::Ok);
    prompts.expect(kWriteDone);
    Write();
    const auto blocks = DataAddresses();
    EXPECT_EQ(blocks.back(), 912);
    EXPECT_EQ(CountFrames(frame::SectionMark(1)), 1);
    EXPECT_EQ(CountFrames(frame::SectionMark(2)), 1);
    EXPECT_EQ(radio.memory[912], image[912]);
}

TEST_F(WriteRadioTest, V200RadioGetsTwentySevenBlocksAndNoSectionMarks) {
    radio.settings.firmwareVersion = "V200";
    prompts.expect(kWriteQuestion, Answer::Ok);
    prompts.expect(kWriteDone);
    Write();
    std::vector<int> blocks;
    for (int a = 0; a <= 416; a += 16) blocks.push_back(a);
    EXPECT_EQ(DataAddresses(), blocks);
    EXPECT_EQ(CountFrames(frame::SectionMark(1)) + CountFrames(frame::SectionMark(2)), 0);
    EXPECT_EQ(line.sent.back().bytes, frame::EndCommand());
}

struct DisabledCase {
    bool killed;
    bool stunned;
    const char* message;
    core::Msg id;
};

void PrintTo(const DisabledCase& c, std::ostream* os) {
    *os << (c.killed ? "killed " : "") << (c.stunned ? "stunned" : "");
}

class WriteDisabledRadioTest : public WriteRadioTest,
                               public ::testing::WithParamInterface<DisabledCase> {};

TEST_P(WriteDisabledRadioTest, IsRefusedWithItsOwnMessage) {
    radio.settings.killed = GetParam().killed;
    radio.settings.stunned = GetParam().stunned;
    prompts.expect(kWriteQuestion, Answer::Ok);
    prompts.expect(GetParam().message);
    Write();
    EXPECT_EQ(prompts.shown.back().id, GetParam().id);
    ExpectNothingWritten();
}

INSTANTIATE_TEST_SUITE_P(
    Flags, WriteDisabledRadioTest,
    ::testing::Values(
        DisabledCase{true, true, "Radio is killed,can't be written!", core::Msg::RadioKilled},
        DisabledCase{true, false, "Radio is killed,can't be written!", core::Msg::RadioKilled},
        DisabledCase{false, true, "Radio is fainted,can't be written!", core::Msg::RadioStunned}),
    [](const ::testing::TestParamInfo<DisabledCase>& testCase) {
        return std::string(testCase.param.killed ? "Killed" : "") +
               (testCase.param.stunned ? "Stunned" : "");
    });

TEST_F(WriteRadioTest, DisabledRadioOfAnotherCompatibleVersionIsWritten) {
    radio.settings.killed = true;
    radio.settings.firmwareVersion = "V301";
    versions.pairs.insert({"V300", "V301"});
    prompts.expect(kWriteQuestion, Answer::Ok);
    prompts.expect(kWriteDone);
    Write();
}

TEST_F(WriteRadioTest, TestDataBlockGoesOutOnceBeforeBlockZero) {
    document.testDataEnabled = true;
    prompts.expect(kWriteQuestion, Answer::Ok);
    prompts.expect(kWriteDone);
    Write();
    const auto blocks = DataAddresses();
    ASSERT_GE(blocks.size(), 2u);
    EXPECT_EQ(blocks[0], 496);
    EXPECT_EQ(blocks[1], 0);
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), 496), 1);
}

TEST_F(WriteRadioTest, RetryRewritesFromBlockZero) {
    radio.faults = {{20, radiosim::FaultKind::Drop, 0}};  // the acknowledge of a data block
    prompts.expect(kWriteQuestion, Answer::Ok);
    prompts.expect("Check Connection. Retry or Cancel?", Answer::Ok);
    prompts.expect(kWriteDone);
    Write();
    const auto blocks = DataAddresses();
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), 0), 2);
    EXPECT_EQ(blocks.back(), 912);
    EXPECT_EQ(CountFrames(frame::ProgramCommand()), 2);
}

}  // namespace
}  // namespace tvr7::test
