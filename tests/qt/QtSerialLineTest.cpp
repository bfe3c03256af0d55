#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <string>

#include "qt/QtSerialLine.h"

using namespace tvr7;

namespace {

// A pseudo-terminal: the line under test opens the device, the test plays the radio on the
// master side.
class PseudoTerminal {
public:
    PseudoTerminal() {
        char name[256] = {};
        int follower = -1;
        if (openpty(&master_, &follower, name, nullptr, nullptr) == 0) {
            device_ = name;
            ::close(follower);
            fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
        }
    }
    ~PseudoTerminal() { hangUp(); }

    const std::string& device() const { return device_; }

    void send(const std::string& bytes) const {
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }

    // What the line has written so far.
    std::string received() const {
        std::string bytes;
        char buffer[256];
        ssize_t count;
        while ((count = ::read(master_, buffer, sizeof buffer)) > 0) bytes.append(buffer, count);
        return bytes;
    }

    void hangUp() {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }

private:
    int master_ = -1;
    std::string device_;
};

class QtSerialLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(pty.device().empty());
        line.setReceiveHandler([this](int code) {
            events.push_back(code);
            if (readInHandler) {
                core::Bytes bytes = line.readAll();
                taken.append(bytes.begin(), bytes.end());
            }
        });
        ASSERT_TRUE(line.openDevice(pty.device()));
        // A second descriptor of the terminal, only to look at its input queue.
        watch_ = ::open(pty.device().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(watch_, 0);
    }
    void TearDown() override {
        if (watch_ >= 0) ::close(watch_);
    }

    // Waits until `count` bytes sent on the master have reached the line (the terminal's input
    // queue or the port's buffer), then lets the event loop take what is due: an event the line
    // should not raise for them would have been raised by then.
    void settle(std::size_t count) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return BytesIn() >= count; }, 5000));
        takeDueEvents();
    }
    // Runs the queued checks and the port's notices that are due.
    static void takeDueEvents() {
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
    }
    std::size_t BytesIn() const {
        int queued = 0;
        if (::ioctl(watch_, FIONREAD, &queued) != 0) queued = 0;
        return static_cast<std::size_t>(queued) + static_cast<std::size_t>(line.bytesBuffered());
    }

    bool waitForEvents(std::size_t count) {
        return QTest::qWaitFor([&] { return events.size() >= count; }, 5000);
    }

    PseudoTerminal pty;
    qt::LinuxPortSource ports;
    qt::QtSerialLine line{ports};
    std::vector<int> events;
    std::string taken;
    bool readInHandler = true;
    int watch_ = -1;
};

}  // namespace

TEST_F(QtSerialLineTest, RaisesTheEventOnceTheThresholdIsReachedAndHandsOverEveryByte) {
    line.setReceiveThreshold(5);
    pty.send("PRO");
    settle(3);
    EXPECT_TRUE(events.empty());

    pty.send("GRAM!");
    ASSERT_TRUE(waitForEvents(1));
    takeDueEvents();
    EXPECT_EQ(events, std::vector<int>{core::SerialLine::kEventReceive});
    EXPECT_EQ(line.lastEventCode(), core::SerialLine::kEventReceive);
    EXPECT_EQ(taken, "PROGRAM!");
}

// The terminal holds back an answer's bytes until the ones still missing are in, so a slow line
// wakes the process once an answer, not once a byte.
TEST_F(QtSerialLineTest, TheTerminalWakesTheLineOnlyForTheBytesStillMissing) {
    const int device = ::open(pty.device().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(device, 0);
    auto wakeBytes = [device] {
        termios settings{};
        return tcgetattr(device, &settings) == 0 ? int(settings.c_cc[VMIN]) : -1;
    };
    line.setReceiveThreshold(20);
    EXPECT_EQ(wakeBytes(), 20);
    readInHandler = false;
    line.setReceiveThreshold(3);
    pty.send("abc");
    ASSERT_TRUE(waitForEvents(1));
    EXPECT_EQ(wakeBytes(), 1);  // three are in; the handler left them, so the next byte counts
    EXPECT_EQ(line.readAll(), (core::Bytes{'a', 'b', 'c'}));
    EXPECT_EQ(wakeBytes(), 3);
    ::close(device);
}

TEST_F(QtSerialLineTest, LoweringTheThresholdBelowWhatIsBufferedRaisesTheEvent) {
    line.setReceiveThreshold(14);
    pty.send("\x06\x06\x06");
    settle(3);
    ASSERT_TRUE(events.empty());

    line.setReceiveThreshold(1);
    ASSERT_TRUE(waitForEvents(1));
    EXPECT_EQ(taken, "\x06\x06\x06");
}

TEST_F(QtSerialLineTest, BytesClearedRightAfterAThresholdChangeRaiseNothing) {
    line.setReceiveThreshold(14);
    pty.send("stale");
    settle(5);

    // The engine's send order: threshold, clear output, clear input, write.
    line.setReceiveThreshold(1);
    line.clearOutput();
    line.clearInput();
    takeDueEvents();
    EXPECT_TRUE(events.empty());

    pty.send("\x06");
    ASSERT_TRUE(waitForEvents(1));
    EXPECT_EQ(taken, "\x06");
}

TEST_F(QtSerialLineTest, AHandlerThatReadsNothingIsNotCalledAgainForTheSameBytes) {
    readInHandler = false;
    line.setReceiveThreshold(2);
    pty.send("ab");
    ASSERT_TRUE(waitForEvents(1));
    takeDueEvents();
    EXPECT_EQ(events.size(), 1u);

    pty.send("c");
    ASSERT_TRUE(waitForEvents(2));
    EXPECT_EQ(line.readAll(), (core::Bytes{'a', 'b', 'c'}));
}

TEST_F(QtSerialLineTest, DataArrivingWhileTheHandlerShowsADialogIsDeliveredAfterwards) {
    bool first = true;
    line.setReceiveHandler([&](int code) {
        events.push_back(code);
        core::Bytes bytes = line.readAll();
        taken.append(bytes.begin(), bytes.end());
        if (!first) return;
        first = false;
        // A modal dialog runs its own event loop inside the handler; it runs until the late
        // bytes are in and their notices have been taken.
        pty.send("late");
        EXPECT_TRUE(QTest::qWaitFor([&] { return BytesIn() >= 4; }, 5000));
        takeDueEvents();
        EXPECT_EQ(events.size(), 1u) << "handler re-entered";
    });
    line.setReceiveThreshold(1);
    pty.send("x");
    ASSERT_TRUE(waitForEvents(2));
    EXPECT_EQ(taken, "xlate");
}

TEST_F(QtSerialLineTest, WritesFramesAtNineThousandSixHundredBaud) {
    line.write({'P', 'R', 'O', 'G', 'R', 'A', 'M'});
    std::string sent;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            sent += pty.received();
            return sent.size() >= 7;
        },
        5000));
    EXPECT_EQ(sent, "PROGRAM");
}

TEST_F(QtSerialLineTest, AThresholdOfZeroRaisesNoEvent) {
    line.setReceiveThreshold(0);
    pty.send("abc");
    settle(3);
    EXPECT_TRUE(events.empty());
}

TEST_F(QtSerialLineTest, AVanishedDeviceClosesTheLine) {
    pty.hangUp();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !line.isOpen(); }, 5000));
    EXPECT_TRUE(line.readAll().empty());
    line.write({0x06});  // harmless on a closed line
}

TEST(QtSerialLineOpen, OpensByPinnedNumberAndFailsForAbsentDevices) {
    PseudoTerminal pty;
    qt::LinuxPortSource ports({{7, pty.device()}}, [] { return std::vector<std::string>{}; });
    qt::QtSerialLine line(ports);

    EXPECT_TRUE(line.open(7));
    EXPECT_TRUE(line.isOpen());
    line.close();
    EXPECT_FALSE(line.isOpen());

    EXPECT_FALSE(line.open(0));
    EXPECT_FALSE(line.openDevice("/dev/nonexistent-tvr7"));
    EXPECT_FALSE(line.isOpen());
}
