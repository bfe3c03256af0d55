/*
 * Checks that a failed open of the Qt serial line is sorted into the right reason and reported
 * with the right device. There are four cases: a device only its owner may use, a device another
 * process holds open, a path that does not exist, and a port number with no device. Terminal keeps
 * the master side of a pseudo-terminal open for its whole life, so the follower path stays usable
 * by name. The permission case runs in a forked child that gives up root. The child reports the
 * first check that failed as its exit status, and the parent reads that status.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSerialPort>
#include <string>

#include "core/link/PortOpenMessage.h"
#include "qt/QtSerialLine.h"

using namespace tvr7;

namespace {

// The child switches to this id for both its group and its user, so the root-owned device is no
// longer open to it.
constexpr uid_t kNobody = 65534;

// A pseudo-terminal whose follower side is the device under test.
class Terminal {
public:
    Terminal() {
        char name[256] = {};
        int follower = -1;
        // The follower descriptor is closed right away because the tests open the device by its
        // name. If openpty fails, device_ stays empty, and every test asserts against that before
        // going on.
        if (openpty(&master_, &follower, name, nullptr, nullptr) == 0) {
            device_ = name;
            ::close(follower);
        }
    }
    ~Terminal() {
        if (master_ >= 0) ::close(master_);
    }
    const std::string& device() const { return device_; }

private:
    int master_ = -1;
    std::string device_;
};

// Returns -1 when waitpid fails or the child did not exit normally, for example when it was killed
// by a signal, so such an ending never passes as a success.
int ExitStatusOf(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

TEST(QtSerialLineOpenFailure, DeviceOwnedByAnotherUserGivesThePermissionMessage) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    Terminal pty;
    ASSERT_FALSE(pty.device().empty());
    // With owner root, group root and mode 0600, only the owner may open the device. The child
    // later expects the reported group to be "root".
    ASSERT_EQ(::chown(pty.device().c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(pty.device().c_str(), 0600), 0);

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Each check has its own exit code from 90 to 95, so a non-zero status names the check that
    // failed. _exit skips static destructors and atexit handlers, so the forked copy of the test
    // framework never reports or cleans up on its own.
    if (child == 0) {
        // The child becomes a normal user and reports what it saw in its exit status.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(90);
        }
        // Port number 7 is pinned to the pseudo-terminal's path, so open(7) reaches the root-only
        // device.
        qt::LinuxPortSource ports({{7, pty.device()}});
        qt::QtSerialLine line(ports);
        if (line.open(7)) ::_exit(91);
        core::OpenFailure failure = line.lastOpenFailure();
        if (failure.reason != core::OpenFailureReason::PermissionDenied) ::_exit(92);
        if (failure.device != pty.device() || failure.group != "root") ::_exit(93);
        std::string text = core::PortOpenFailureText(failure, core::UiLanguage::English);
        if (text.find("Permission denied on " + pty.device()) == std::string::npos ||
            text.find("usermod -aG dialout") == std::string::npos) {
            ::_exit(94);
        }
        // The port list also has to mark the same device as not accessible, and not only the
        // failed open.
        std::optional<core::PortDetails> details = ports.portDetails(7);
        if (!details || details->accessible) ::_exit(95);
        ::_exit(0);
    }
    EXPECT_EQ(ExitStatusOf(child), 0);
}

TEST(QtSerialLineOpenFailure, PortHeldByAnotherProcessGivesTheBusyMessage) {
    Terminal pty;
    ASSERT_FALSE(pty.device().empty());
    // The pipe makes the parent wait until the holder has tried its open. The holder writes 1 on
    // success or 0 on failure, then pauses until it is killed.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::close(ready[0]);
        QSerialPort port(QString::fromStdString(pty.device()));
        char opened = port.open(QIODevice::ReadWrite) ? 1 : 0;
        if (::write(ready[1], &opened, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char opened = 0;
    ASSERT_EQ(::read(ready[0], &opened, 1), 1);
    ::close(ready[0]);

    qt::LinuxPortSource ports;
    qt::QtSerialLine line(ports);
    // The holder is killed before any assertion, so a failed ASSERT that returns early cannot
    // leave the holder running.
    bool openedHere = line.openDevice(pty.device());
    core::OpenFailure failure = line.lastOpenFailure();
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);

    ASSERT_EQ(opened, 1) << "the holding process could not open the port";
    EXPECT_FALSE(openedHere);
    EXPECT_EQ(failure.reason, core::OpenFailureReason::Busy);
    EXPECT_EQ(failure.device, pty.device());

    // Once the holder is gone the port opens again, and the failure is forgotten.
    EXPECT_TRUE(line.openDevice(pty.device()));
    // A successful open resets the stored reason to None.
    EXPECT_EQ(line.lastOpenFailure().reason, core::OpenFailureReason::None);
}

TEST(QtSerialLineOpenFailure, MissingDeviceIsGoneAndANumberWithoutDeviceIsNoPort) {
    // Only number 7 has a device, so number 0 has no mapping and gives NoPort, while 7 points at a
    // missing path and gives Gone.
    qt::LinuxPortSource ports({{7, "/dev/nonexistent-tvr7"}});
    qt::QtSerialLine line(ports);
    EXPECT_FALSE(line.open(7));
    EXPECT_EQ(line.lastOpenFailure().reason, core::OpenFailureReason::Gone);
    EXPECT_EQ(line.lastOpenFailure().device, "/dev/nonexistent-tvr7");
    EXPECT_FALSE(line.open(0));
    EXPECT_EQ(line.lastOpenFailure().reason, core::OpenFailureReason::NoPort);
}
