/*
 * Tests cancelling a read of the simulated radio, either from the progress window or through
 * RequestCancel. After a cancel, the frame already in flight still gets its answer. Then only the
 * end frame goes out, the line closes, the wait timer stops, and the document keeps its saved
 * state and file name. A later read still runs to completion. A write offers no cancel and
 * finishes even when one is asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LinkFixture.h"

namespace tvr7::test {
namespace {

using core::Answer;

// Each text must match the prompt's message exactly for prompts.expect to accept it.
constexpr const char* kReadQuestion = "Read data from radio.\r\nDo you wish continue?";
constexpr const char* kWriteQuestion = "Write data to radio.\r\nDo you wish continue?";
constexpr const char* kWriteDone = "Write Data Completed.";

class CancelReadTest : public LinkFixture {
protected:
    // Lets answers arrive until the progress window shows `percent` or more.
    void DeliverUntil(int percent) {
        // Each Deliver hands over one pending answer. If nothing is pending, the read has stalled
        // and the assertion ends the test.
        while (prompts.progress.empty() || prompts.progress.back() < percent) {
            ASSERT_TRUE(line.Deliver()) << "the read stalled before " << percent << "%";
        }
    }
    // Checks that a cancelled read leaves no trace. The working record must still equal the saved
    // one, the file name must still be "new.dat", and no DocumentReplaced event may have been
    // raised.
    void ExpectStoppedWithDocumentUntouched() {
        EXPECT_FALSE(engine.busy());
        EXPECT_FALSE(engine.lastSucceeded());
        EXPECT_FALSE(line.isOpen());
        EXPECT_FALSE(waitTimer.isEnabled());
        EXPECT_FALSE(prompts.progressOpen);
        EXPECT_EQ(document.WorkingRecord, document.SavedRecord);
        EXPECT_EQ(document.fileName, "new.dat");
        EXPECT_EQ(std::count(events.names.begin(), events.names.end(), "DocumentReplaced"), 0);
    }
};

TEST_F(CancelReadTest, CancelMidReadStopsAfterTheFrameInFlight) {
    prompts.expect(kReadQuestion, Answer::Ok);
    core::StartReadRadio(engine);
    DeliverUntil(30);
    ASSERT_TRUE(prompts.progressCancel);
    // Counts the frames sent before the cancel, so the test can prove that exactly one more frame,
    // the end frame, follows.
    const std::size_t sentBefore = line.sent.size();

    prompts.progressCancel();
    EXPECT_TRUE(engine.busy());  // the frame in flight still gets its answer
    RunLink();

    // Nothing more is read: the end frame alone follows, so the radio leaves programming mode.
    ASSERT_EQ(line.sent.size(), sentBefore + 1);
    EXPECT_EQ(line.sent.back().bytes, core::frame::EndCommand());
    EXPECT_TRUE(radio.TakeEnded());
    ExpectStoppedWithDocumentUntouched();
    // The progress never reaches 100 %, so the cancel really cut the read short.
    EXPECT_LT(prompts.progress.back(), 100);
}

TEST_F(CancelReadTest, AnEndFrameLeftUnansweredStillEndsTheRead) {
    prompts.expect(kReadQuestion, Answer::Ok);
    core::StartReadRadio(engine);
    DeliverUntil(30);
    prompts.progressCancel();
    ASSERT_TRUE(line.Deliver());  // the answer in flight; the end frame goes out
    ASSERT_EQ(line.sent.back().bytes, core::frame::EndCommand());
    line.sent.clear();
    // Expiring the timer stands for an answer that never comes. Even so, the read ends without a
    // retry question and without sending another frame.
    waitTimer.Expire();  // the radio was unplugged before it could answer

    EXPECT_TRUE(line.sent.empty());
    ExpectStoppedWithDocumentUntouched();
}

TEST_F(CancelReadTest, CancelWhileTheRadioIsSilentEndsWithoutAskingToRetry) {
    prompts.expect(kReadQuestion, Answer::Ok);
    core::StartReadRadio(engine);
    DeliverUntil(10);
    prompts.progressCancel();
    line.sent.clear();
    // Here the cancel comes while an answer is still awaited, and the timeout then ends the read
    // at once instead of asking to retry.
    waitTimer.Expire();  // no answer came

    EXPECT_TRUE(line.sent.empty());
    ExpectStoppedWithDocumentUntouched();
}

TEST_F(CancelReadTest, TheNextReadAfterACancelRunsToTheEnd) {
    prompts.expect(kReadQuestion, Answer::Ok);
    core::StartReadRadio(engine);
    DeliverUntil(10);
    prompts.progressCancel();
    RunLink();

    prompts.expect(kReadQuestion, Answer::Ok);
    prompts.expect("Read Data Completed.");
    // If the cancel had left any state behind, this read would stop early or fail to replace the
    // document.
    Read();
    EXPECT_TRUE(engine.lastSucceeded());
    EXPECT_EQ(std::count(events.names.begin(), events.names.end(), "DocumentReplaced"), 1);
}

TEST_F(CancelReadTest, RecordReadStopsOnRequestAndReportsNothing) {
    core::StartReadRadioRecord(engine);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(line.Deliver());
    const std::size_t sentBefore = line.sent.size();
    // A record read has no progress window, so the cancel is requested directly. It ends the same
    // way but raises no event.
    engine.RequestCancel();
    RunLink();

    ASSERT_EQ(line.sent.size(), sentBefore + 1);
    EXPECT_EQ(line.sent.back().bytes, core::frame::EndCommand());
    EXPECT_FALSE(engine.lastSucceeded());
    EXPECT_FALSE(line.isOpen());
    EXPECT_TRUE(events.names.empty());
}

TEST_F(CancelReadTest, AWriteOffersNoCancelAndIgnoresARequest) {
    prompts.expect(kWriteQuestion, Answer::Ok);
    prompts.expect(kWriteDone);
    writeCommand.Start();
    // The write's first step waits on this timer. Expiring it by hand lets the write go on and
    // open its progress window.
    waitSaveDataTimer.Expire();
    ASSERT_TRUE(prompts.progressOpen);
    EXPECT_FALSE(prompts.progressCancel);
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(line.Deliver());
    // The request is ignored: the write still completes and reports success.
    engine.RequestCancel();
    RunLink();
    EXPECT_TRUE(engine.lastSucceeded());
}

}  // namespace
}  // namespace tvr7::test
