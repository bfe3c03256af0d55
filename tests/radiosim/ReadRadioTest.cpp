/*
 * Drives full reads of the simulated radio through the link fixture and checks the frames sent,
 * the image and progress that result, and the document events. Each test queues the prompts it
 * expects with their answers, calls Read, and inspects what the fakes recorded. It covers
 * cancelled questions, ports that fail to open, silent radios, retries after a lost, cut-short,
 * extended or readdressed answer, model and band checks, firmware version handling, and the
 * test-data block at 496. The parameterised suites inject one fault each and require the image
 * below 496 to match the radio afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "LinkFixture.h"
#include "core/model/Band.h"

namespace tvr7::test {
namespace {

using core::Answer;
namespace frame = core::frame;

constexpr const char* kReadQuestion = "Read data from radio.\r\nDo you wish continue?";
constexpr const char* kRetryQuestion = "Check Connection. Retry or Cancel?";
constexpr const char* kReadDone = "Read Data Completed.";

// Returns the start address of every 16-byte block from `from` to `to` inclusive. For example,
// Blocks(0, 912) gives 0, 16, ..., 912, which is 58 addresses.
std::vector<int> Blocks(int from, int to) {
    std::vector<int> blocks;
    for (int a = from; a <= to; a += 16) blocks.push_back(a);
    return blocks;
}

// The read commands after the handshake's two requests for 480.
std::vector<int> PlanOf(const std::vector<int>& reads) {
    // reads must hold at least the two handshake entries.
    return std::vector<int>(reads.begin() + 2, reads.end());
}

class ReadRadioTest : public LinkFixture {
protected:
    // Checks the state expected after any read that ends before the document is replaced.
    void ExpectDocumentUntouched() {
        EXPECT_EQ(document.WorkingRecord, document.SavedRecord);
        EXPECT_EQ(document.fileName, "new.dat");
        EXPECT_EQ(std::count(events.names.begin(), events.names.end(), "DocumentReplaced"), 0);
        EXPECT_FALSE(engine.lastSucceeded());
        EXPECT_FALSE(engine.busy());
        EXPECT_FALSE(line.isOpen());
        EXPECT_FALSE(waitTimer.isEnabled());
    }
};

TEST_F(ReadRadioTest, FullReadCopiesTheRadioAndCompletes) {
    // A saved name and a cleared neverSaved let the test show that a read resets both, to
    // "new.dat" and true.
    document.fileName = "radio.dat";
    document.neverSaved = false;
    prompts.expect(kReadQuestion, Answer::Ok);
    prompts.expect(kReadDone);
    Read();

    EXPECT_EQ(line.openedPorts, (std::vector<int>{3, 3}));
    const auto frames = SentFrames();
    ASSERT_GE(frames.size(), 9u);
    EXPECT_EQ(frames[0], frame::ProgramCommand());
    EXPECT_EQ(frames[1], frame::IdentRequest());
    EXPECT_EQ(frames[2], frame::Ack());
    EXPECT_EQ(frames[3], frame::ReadCommand(480, 16));
    EXPECT_EQ(frames[5], frame::ReadCommand(480, 16));
    EXPECT_EQ(frames.back(), frame::EndCommand());
    EXPECT_EQ(PlanOf(ReadAddresses()), Blocks(0, 912));

    for (std::size_t a = 0; a < 928; ++a) {
        // Addresses 496 to 511 form the test-data block and stay 0xFF in the image. Every other
        // byte below 928 (912 plus one block) is the radio's.
        const bool testData = a >= 496 && a < 512;
        EXPECT_EQ(image[a], testData ? 0xFF : radio.memory[a]) << "address " << a;
    }
    ASSERT_FALSE(prompts.progress.empty());
    // Progress climbs without falling back and stops at 98, not 100.
    EXPECT_EQ(prompts.progress.back(), 98);
    EXPECT_TRUE(std::is_sorted(prompts.progress.begin(), prompts.progress.end()));
    EXPECT_FALSE(prompts.progressOpen);
    EXPECT_EQ(events.names,
              (std::vector<std::string>{"ReadStarting", "DocumentReplacing", "DocumentReplaced"}));
    EXPECT_EQ(document.fileName, "new.dat");
    EXPECT_EQ(events.replacedFileNames, std::vector<std::string>{"new.dat"});
    EXPECT_TRUE(document.neverSaved);
    EXPECT_FALSE(document.suppressMessages);
    EXPECT_TRUE(engine.lastSucceeded());
    EXPECT_FALSE(engine.busy());
    EXPECT_FALSE(line.isOpen());
}

TEST_F(ReadRadioTest, ImageAboveTheTransferKeepsItsContents) {
    // Filling the image with 0x11 shows that bytes from 928 upward survive the read, while 496 is
    // still set to 0xFF.
    image.fill(0x11);
    prompts.expect(kReadQuestion, Answer::Ok);
    prompts.expect(kReadDone);
    Read();
    EXPECT_EQ(image[496], 0xFF);
    EXPECT_EQ(image[928], 0x11);
    EXPECT_EQ(image[1023], 0x11);
}

TEST_F(ReadRadioTest, CancellingTheQuestionSendsNothing) {
    prompts.expect(kReadQuestion, Answer::Cancel);
    Read();
    EXPECT_TRUE(line.sent.empty());
    EXPECT_EQ(events.names, std::vector<std::string>{"ReadStarting"});
    ExpectDocumentUntouched();
}

TEST_F(ReadRadioTest, QuestionsFollowTheInterfaceLanguage) {
    language.current = core::UiLanguage::Chinese;
    prompts.expect("从对讲机读取数据。\r\n是否继续？", Answer::Cancel);
    Read();
}

TEST_F(ReadRadioTest, PortThatCannotOpenIsReported) {
    line.refuseOpen = true;
    prompts.expect("Cannot Open Communication Port.");
    Read();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].icon, core::Icon::Critical);
    EXPECT_TRUE(line.sent.empty());
    ExpectDocumentUntouched();
}

TEST_F(ReadRadioTest, RefusedOpenNamesTheReasonInTheUsersLanguage) {
    line.refuseOpen = true;
    line.refusal = {core::OpenFailureReason::Busy, "/dev/ttyUSB0", {}};
    language.current = core::UiLanguage::Chinese;
    prompts.expect(core::Msg::PortError);
    Read();
    ASSERT_EQ(prompts.shown.size(), 1u);
    const std::string& text = prompts.shown[0].text;
    EXPECT_TRUE(text.starts_with("无法打开通信端口。\r\n/dev/ttyUSB0 正被其他程序")) << text;
    ExpectDocumentUntouched();
}

TEST_F(ReadRadioTest, ParityEventOnOpenCountsAsOpened) {
    line.refuseOpen = true;
    // A parity event raised on the refused open is treated as an opened port, so the read question
    // is the only prompt shown.
    line.eventOnRefusedOpen = core::SerialLine::kEventReceiveParity;
    prompts.expect(kReadQuestion, Answer::Cancel);
    Read();
    EXPECT_EQ(prompts.shown.size(), 1u);
}

TEST_F(ReadRadioTest, SilentRadioGetsThreeProgramCommandsThenTheQuestion) {
    // Three program commands go unanswered, sent 1500 ms apart at 0, 1500 and 3000. The retry
    // question follows at 4500.
    radio.silentProgramCommands = 3;
    prompts.expect(kReadQuestion, Answer::Ok);
    prompts.expect(kRetryQuestion, Answer::Ok);
    prompts.expect(kReadDone);
    Read();

    ASSERT_GE(line.sent.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(line.sent[i].bytes, frame::ProgramCommand());
        EXPECT_EQ(line.sent[i].atMs, 1500 * i);
    }
    // The question comes after the third interval; the restart goes out at once.
    EXPECT_EQ(line.sent[3].bytes, frame::ProgramCommand());
    EXPECT_EQ(line.sent[3].atMs, 4500);
    // The retry question here offers Ok and Cancel; a record read offers Ok alone.
    EXPECT_EQ(prompts.shown[1].buttons, core::Buttons::OkCancel);
    EXPECT_EQ(PlanOf(ReadAddresses()), Blocks(0, 912));
}

TEST_F(ReadRadioTest, CancelOnTheRetryQuestionEndsWithoutAMessage) {
    // The radio stays silent, so the cancel comes after exactly three program commands and no
    // further message is shown.
    radio.silentProgramCommands = 100;
    prompts.expect(kReadQuestion, Answer::Ok);
    prompts.expect(kRetryQuestion, Answer::Cancel);
    Read();
    EXPECT_EQ(CountFrames(frame::ProgramCommand()), 3);
    EXPECT_FALSE(prompts.progressOpen);
    ExpectDocumentUntouched();
}

TEST_F(ReadRadioTest, RetryAfterALostBlockStartsAgainAtBlockZero) {
    // Frame 30 is deep in the data blocks; its answer arrives cut short.
    radio.faults = {{30, radiosim::FaultKind::Truncate, 10}};
    prompts.expect(kReadQuestion, Answer::Ok);
    prompts.expect(kRetryQuestion, Answer::Ok);
    prompts.expect(kReadDone);
    Read();

    const auto plan = PlanOf(ReadAddresses());
    // The search starts one past the beginning so it finds the second handshake's 480. Skipping
    // two more entries passes over that handshake's two requests for 480.
    const auto restart = std::find(plan.begin() + 1, plan.end(), 480);  // the second handshake
    ASSERT_NE(restart, plan.end());
    EXPECT_EQ(std::vector<int>(restart + 2, plan.end()), Blocks(0, 912));
    // The progress went back to 0 on the restart and ended at 98.
    EXPECT_NE(std::find(prompts.progress.begin(), prompts.progress.end(), 0),
              prompts.progress.end());
    EXPECT_EQ(prompts.progress.back(), 98);
}

TEST_F(ReadRadioTest, LongerAnswersCountOnlyTheExpectedBytes) {
    for (int frameNumber = 1; frameNumber <= 20; ++frameNumber) {
        // Each of the first 20 answers carries 5 extra bytes. Only the expected length is used, so
        // no retry question is queued.
        radio.faults.push_back({frameNumber, radiosim::FaultKind::Extend, 5});
    }
    prompts.expect(kReadQuestion, Answer::Ok);
    prompts.expect(kReadDone);
    Read();
    EXPECT_EQ(image[0], radio.memory[0]);
}

TEST_F(ReadRadioTest, TimeoutAfterTheEndFrameStillSucceeds) {
    // The frame numbers add up as 7 handshake frames, then 58 blocks each read and acknowledged
    // (116 frames), then one more. That is frame 124, the end frame, and losing its answer still
    // counts as success.
    radio.faults = {{7 + 58 * 2 + 1, radiosim::FaultKind::Drop, 0}};
    prompts.expect(kReadQuestion, Answer::Ok);
    prompts.expect(kReadDone);
    Read();
    EXPECT_EQ(line.sent.back().bytes, frame::EndCommand());
}

TEST_F(ReadRadioTest, ModelMxKbPassesForAnMxKaDocument) {
    // The radio reports MX7KB, yet the stored identification reads MX7KA.
    radio.settings.modelCode = "MX7KB";
    prompts.expect(kReadQuestion, Answer::Ok);
    prompts.expect(kReadDone);
    Read();
    EXPECT_EQ(engine.ident().modelCode, "MX7KA");
}

TEST_F(ReadRadioTest, OtherModelIsRefused) {
    radio.settings.modelCode = "QX100";
    prompts.expect(kReadQuestion, Answer::Ok);
    // The message names both the program's model and the radio's.
    prompts.expect("Model type is wrong.\r\nPC is TVR-7\r\nRadio is QX100");
    Read();
    EXPECT_TRUE(PlanOf(ReadAddresses()).empty());
    EXPECT_EQ(CountFrames(frame::EndCommand()), 0);
    ExpectDocumentUntouched();
}

TEST_F(ReadRadioTest, DifferentBandDoesNotStopAReading) {
    radio.settings.bandCode = 0;
    prompts.expect(kReadQuestion, Answer::Ok);
    prompts.expect(kReadDone);
    Read();
    // Band 0 differs from the document's band, but all 58 blocks are still read.
    EXPECT_EQ(PlanOf(ReadAddresses()).size(), 58u);
    // The document takes the radio's band.
    EXPECT_EQ(document.band.label, core::BandLabel(0));
    EXPECT_EQ(document.WorkingRecord.bandIndex, 0);
}

TEST_F(ReadRadioTest, V200RadioReadsThirtyTwoBlocksAndIsConverted) {
    radio.settings.firmwareVersion = "V200";
    prompts.expect(kReadQuestion, Answer::Ok);
    prompts.expect(kReadDone);
    Read();
    // A V200 radio has 32 blocks, 0 to 496, and its data is converted exactly once.
    EXPECT_EQ(PlanOf(ReadAddresses()), Blocks(0, 496));
    EXPECT_EQ(versions.conversions, 1);
    // 64 of 512 is 12.5 % and 192 is 37.5 %: halves go to the even neighbour.
    for (int expected : {12, 38, 62, 88}) {
        EXPECT_NE(std::find(prompts.progress.begin(), prompts.progress.end(), expected),
                  prompts.progress.end())
            << expected;
    }
    // The block at 496 feeds the test data, not the progress.
    EXPECT_EQ(prompts.progress.back(), 94);
}

TEST_F(ReadRadioTest, OtherVersionAsksToHandOver) {
    radio.settings.firmwareVersion = "V410";
    // Each answer is tried in its own read. Only Yes leads to a hand-over, and both reads stop
    // after the handshake, giving four requests for 480 in all.
    for (Answer answer : {Answer::Yes, Answer::No}) {
        prompts.expect(kReadQuestion, Answer::Ok);
        prompts.expect("radio V410, program V300", answer);
        Read();
        EXPECT_EQ(prompts.shown.back().id, core::Msg::VersionQuestion);
    }
    EXPECT_EQ(versions.handOvers, std::vector<std::string>{"V410"});
    EXPECT_EQ(ReadAddresses(), (std::vector<int>{480, 480, 480, 480}));
    ExpectDocumentUntouched();
}

TEST_F(ReadRadioTest, KilledAndStunnedRadiosCanBeRead) {
    radio.settings.killed = true;
    radio.settings.stunned = true;
    prompts.expect(kReadQuestion, Answer::Ok);
    prompts.expect(kReadDone);
    Read();
}

TEST_F(ReadRadioTest, TestDataBlockIsAskedForFirstAndNeverCopied) {
    // With test data enabled, block 496 is read first and then the usual 58 blocks. The image
    // keeps 0xFF there, and the document's table takes the radio's bytes instead of 77.
    document.testDataEnabled = true;
    document.workingTestData.fill(77);
    prompts.expect(kReadQuestion, Answer::Ok);
    prompts.expect(kReadDone);
    Read();
    const auto plan = PlanOf(ReadAddresses());
    ASSERT_GE(plan.size(), 2u);
    EXPECT_EQ(plan[0], 496);
    EXPECT_EQ(std::vector<int>(plan.begin() + 1, plan.end()), Blocks(0, 912));
    EXPECT_TRUE(std::all_of(image.begin() + 496, image.begin() + 512,
                            [](std::uint8_t b) { return b == 0xFF; }));
    EXPECT_NE(document.workingTestData[0], 77);
}

TEST_F(ReadRadioTest, FailedReadLeavesTheTestDataTableAsItWas) {
    document.testDataEnabled = true;
    document.workingTestData.fill(77);
    const auto before = document.workingTestData;
    radio.faults = {{10, radiosim::FaultKind::Drop, 0}};  // block 0, after the test-data block
    prompts.expect(kReadQuestion, Answer::Ok);
    prompts.expect(kRetryQuestion, Answer::Cancel);
    Read();
    // The read stops at block 0, the block whose acknowledge was dropped. The test-data table has
    // not been touched at that point.
    EXPECT_EQ(ReadAddresses().back(), 0);
    EXPECT_EQ(document.workingTestData, before);
    ExpectDocumentUntouched();
}

TEST_F(ReadRadioTest, RetryAnsweredByAV300RadioReadsItsWholePlan) {
    radio.settings.firmwareVersion = "V200";
    radio.faults = {{20, radiosim::FaultKind::Drop, 0}};  // a data block of the V200 radio
    radio.versionChanges = {{21, "V300"}};                // the retry's program command on
    prompts.expect(kReadQuestion, Answer::Ok);
    prompts.expect(kRetryQuestion, Answer::Ok);
    prompts.expect(kReadDone);
    Read();
    const auto plan = PlanOf(ReadAddresses());
    const auto restart = std::find(plan.begin() + 1, plan.end(), 480);
    ASSERT_NE(restart, plan.end());
    EXPECT_EQ(std::vector<int>(restart + 2, plan.end()), Blocks(0, 912));
    // The retry found a V300 radio, so there is no conversion, and the bytes above 512 come from
    // the second pass.
    EXPECT_EQ(versions.conversions, 0);
    for (std::size_t a = 512; a < 928; ++a) ASSERT_EQ(image[a], radio.memory[a]) << a;
}

// The answer for block 16 names another address: it is no answer, whatever address it names.
class ReadOtherAddressTest : public ReadRadioTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReadOtherAddressTest, IsNotTakenForTheBlockAskedFor) {
    // Frame 10 is the read of block 16: 7 handshake frames, then the read and acknowledge of block
    // 0, then this read.
    radio.faults = {{10, radiosim::FaultKind::Readdress, GetParam()}};
    prompts.expect(kReadQuestion, Answer::Ok);
    prompts.expect(kRetryQuestion, Answer::Ok);
    prompts.expect(kReadDone);
    Read();
    for (std::size_t a = 0; a < 496; ++a) ASSERT_EQ(image[a], radio.memory[a]) << a;
}

INSTANTIATE_TEST_SUITE_P(Addresses, ReadOtherAddressTest, ::testing::Values(496, 480, 0, 32),
                         [](const ::testing::TestParamInfo<int>& param) {
                             // Produces names such as "Claims496".
                             return "Claims" + std::to_string(param.param);
                         });

}  // namespace
}  // namespace tvr7::test

namespace tvr7::radiosim {
// Lets gtest print a Fault parameter as, for example, "drop 0 at frame 7". kKinds is indexed by
// the enum's value, so its order must follow FaultKind.
void PrintTo(const Fault& fault, std::ostream* os) {
    static const char* const kKinds[] = {"drop", "truncate", "extend", "noise", "readdress"};
    *os << kKinds[static_cast<int>(fault.kind)] << " " << fault.bytes << " at frame "
        << fault.frameNumber;
}
}  // namespace tvr7::radiosim

namespace tvr7::test {
namespace {

// Whatever goes wrong with one answer, a retry brings the read home with the same image.
class ReadFaultTest : public ReadRadioTest,
                      public ::testing::WithParamInterface<radiosim::Fault> {};

TEST_P(ReadFaultTest, OneBadAnswerIsRecoveredByARetry) {
    // Exactly one fault per run. The retry must still leave the image below 496 equal to the
    // radio.
    radio.faults = {GetParam()};
    prompts.expect(kReadQuestion, Answer::Ok);
    prompts.expect(kRetryQuestion, Answer::Ok);
    prompts.expect(kReadDone);
    Read();
    for (std::size_t a = 0; a < 496; ++a) ASSERT_EQ(image[a], radio.memory[a]) << a;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ReadFaultTest,
    ::testing::Values(radiosim::Fault{2, radiosim::FaultKind::Noise, 3},      // identification
                      radiosim::Fault{4, radiosim::FaultKind::Truncate, 19},  // record block
                      radiosim::Fault{6, radiosim::FaultKind::Noise, 1},      // password block
                      radiosim::Fault{7, radiosim::FaultKind::Drop, 0},       // check acknowledge
                      radiosim::Fault{12, radiosim::FaultKind::Noise, 20},    // a data block
                      radiosim::Fault{13, radiosim::FaultKind::Drop, 0}));    // a data acknowledge

}  // namespace
}  // namespace tvr7::test
