/*
 * Records, as one ordered log, what the link engine does to its line and its wait timer.
 * RecordingLine and RecordingTimer append to the same vector, so their calls interleave in the
 * order they happened. The fixture builds a second engine on them and starts a record read in its
 * constructor, so the log already holds the first send. Arrive hands the engine bytes with a
 * chosen event code. The tests check the fixed order of steps for each send, which data events
 * count, and that nothing is taken after the link stops.
 */
#include <gtest/gtest.h>

#include "LinkFixture.h"

namespace tvr7::test {
namespace {

// A line that only notes what is done to it.
class RecordingLine : public core::SerialLine {
public:
    explicit RecordingLine(std::vector<std::string>& log) : log_(log) {}
    // Opening always succeeds and only marks the line open.
    bool open(int) override { return open_ = true; }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    int lastEventCode() const override { return 0; }
    void setReceiveThreshold(int bytes) override {
        threshold_ = bytes;
        log_.push_back("threshold " + std::to_string(bytes));
    }
    int receiveThreshold() const override { return threshold_; }
    void clearOutput() override { log_.push_back("clear output"); }
    void clearInput() override { log_.push_back("clear input"); }
    void write(const core::Bytes& frame) override {
        log_.push_back("write " + std::to_string(frame.size()));
    }
    // Hands over the bytes that Arrive stored.
    core::Bytes readAll() override { return std::move(pending); }
    // Stores the bytes and then raises the receive notice with the given code, which is
    // kEventReceive unless another is passed.
    void Arrive(core::Bytes bytes, int eventCode = kEventReceive) {
        pending = std::move(bytes);
        notifyReceive(eventCode);
    }

    core::Bytes pending;

private:
    std::vector<std::string>& log_;
    bool open_ = false;
    int threshold_ = 0;
};

class RecordingTimer : public ManualTimer {
public:
    explicit RecordingTimer(std::vector<std::string>& log) : log_(log) {}
    void setEnabled(bool enabled) override {
        ManualTimer::setEnabled(enabled);
        log_.push_back(enabled ? "timer on" : "timer off");
    }

private:
    std::vector<std::string>& log_;
};

class LinkSendingTest : public LinkFixture {
protected:
    // log is declared before recordingLine and recordingTimer, and members are built in
    // declaration order, so the vector exists before they take a reference to it.
    LinkSendingTest()
        : recordingLine(log),
          recordingTimer(log),
          recorded(core::LinkContext{recordingLine, recordingTimer, prompts, document, image,
                                     versions, infoFlags, password, events.Handler()}) {
        recorded.setConfiguredPort(1);
        core::StartReadRadioRecord(recorded);
    }

    std::vector<std::string> log;
    RecordingLine recordingLine;
    RecordingTimer recordingTimer;
    core::LinkEngine recorded;
};

TEST_F(LinkSendingTest, EverySendRestartsTheTimerAndClearsBeforeWriting) {
    const std::vector<std::string> send = {"timer on", "threshold 1", "clear output", "clear input",
                                           "write 7"};
    ASSERT_GE(log.size(), send.size());
    // The first send is the 7-byte frame with a threshold of 1. Only the last five entries are
    // compared, since what was logged before the first send is not checked here.
    EXPECT_EQ(std::vector<std::string>(log.end() - 5, log.end()), send);

    log.clear();
    // One acknowledging byte stops the timer. The next send then restarts it, raises the threshold
    // to 14 and writes a 1-byte frame.
    recordingLine.Arrive({0x06});
    EXPECT_EQ(log, (std::vector<std::string>{"timer off", "timer on", "threshold 14",
                                             "clear output", "clear input", "write 1"}));
}

TEST_F(LinkSendingTest, OnlyTheExpectedBytesOfADataEventCount) {
    // Two bytes arrive where the threshold is 1. The first counts, and the engine moves on to
    // await identification.
    recordingLine.Arrive({0x06, 0x99});  // longer than the threshold: the first byte counts
    EXPECT_EQ(recorded.session().readStep, core::ReadStep::AwaitingIdentification);

    log.clear();
    // An event with the parity code is ignored, and so are 13 bytes against a threshold of 14.
    // Neither one sends anything or changes the read step.
    recordingLine.Arrive({0x06}, core::SerialLine::kEventReceiveParity);
    recordingLine.Arrive(core::Bytes(13, 0x50));  // shorter than the threshold
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(recorded.session().readStep, core::ReadStep::AwaitingIdentification);
}

TEST_F(LinkSendingTest, NothingIsTakenWhileReceivingIsOff) {
    recordingTimer.Expire();
    recordingTimer.Expire();
    prompts.expect("Check Connection. Retry or Cancel?");
    // The third expiry brings the connection question, after which the engine is no longer busy.
    // Bytes arriving afterwards log nothing.
    recordingTimer.Expire();
    EXPECT_FALSE(recorded.busy());
    log.clear();
    recordingLine.Arrive({0x06});
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace tvr7::test
