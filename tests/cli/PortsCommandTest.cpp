/*
 * Checks tvr7-cli ports, which prints the COMn entries from the program folder's
 * language/mysetup.ini whose device paths exist. SetUp copies the program into a fresh TempDir so
 * that it reads that folder's ini file and not the one in the build tree. The first test points
 * COM7 at a real pseudo-terminal and COM8 at a path that does not exist, and expects only COM7 on
 * stdout. The second test checks that arguments are refused.
 */
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TempDir.h"

namespace {

using tvr7::test::ReadText;
using tvr7::test::TempDir;
using tvr7::test::WriteText;

// tvr7-cli copied into a program folder of the test's own, so that it reads that folder's
// language/mysetup.ini.
class PortsCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a new folder, so the copy never meets an existing file.
        std::filesystem::copy_file(std::string(TVR7_PROGRAM_DIR) + "/tvr7-cli",
                                   folder.file("tvr7-cli"));
    }

    std::string Run(const std::string& arguments, int& status) {
        // stderr is discarded; the exit status goes back through `status`, and the return value is
        // stdout.
        std::string command = "'" + folder.file("tvr7-cli") + "' " + arguments + " >'" +
                              folder.file("out") + "' 2>/dev/null";
        int raw = std::system(command.c_str());
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return ReadText(folder.file("out"));
    }

    TempDir folder;
};

}  // namespace

TEST_F(PortsCommandTest, ListsPinnedDevicesThatExistWithTheirComNames) {
    int master = -1;
    int follower = -1;
    char device[256] = {};
    // openpty gives a device path that exists for as long as both descriptors stay open.
    ASSERT_EQ(openpty(&master, &follower, device, nullptr, nullptr), 0);
    // The ini uses CRLF line ends. COM8 names a path that does not exist, so it must not be
    // listed.
    WriteText(folder.file("language/mysetup.ini"),
              "[language]\r\ncomPort=7\r\nCOM7=" + std::string(device) +
                  "\r\nCOM8=/dev/nonexistent-tvr7\r\n");

    int status = -1;
    std::string out = Run("ports", status);
    // The descriptors are closed only after Run, so the device existed while the command ran.
    close(follower);
    close(master);

    EXPECT_EQ(status, 0);
    // Each listed port is printed as its COM name, a tab and the device path.
    EXPECT_NE(out.find("COM7\t" + std::string(device) + "\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("COM8"), std::string::npos) << out;
}

TEST_F(PortsCommandTest, RefusesArguments) {
    int status = -1;
    // Any argument after `ports` makes it exit 1.
    Run("ports COM1", status);
    EXPECT_EQ(status, 1);
}
