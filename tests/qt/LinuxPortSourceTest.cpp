/*
 * Checks the two-way rule between serial device paths and port numbers, the listing of present
 * ports from a device lister plus pinned paths, and the reading of a port argument. The cases
 * trace the rule: ttyS<n> is port n+1, ttyUSB<n> is n+33 and ttyACM<n> is n+65, for n from 0 to
 * 31. Other paths have no number unless pinned. Devices supplies a fixed list, so no real /dev
 * scan happens.
 */
#include <gtest/gtest.h>

#include <QTemporaryFile>

#include "qt/LinuxPortSource.h"

using namespace tvr7;

namespace {

struct DeviceNumber {
    const char* device;
    // Empty for paths outside the rule.
    std::optional<int> port;
};

void PrintTo(const DeviceNumber& c, std::ostream* os) { *os << c.device; }

class DeviceNumberRule : public ::testing::TestWithParam<DeviceNumber> {};

qt::LinuxPortSource::DeviceLister Devices(std::vector<std::string> paths) {
    // Captures the list by value, so the lister stays valid after Devices returns.
    return [paths] { return paths; };
}

}  // namespace

TEST_P(DeviceNumberRule, MapsBothWays) {
    const DeviceNumber& c = GetParam();
    EXPECT_EQ(qt::PortNumberOfDevice(c.device), c.port);
    // Only paths with a number are checked in reverse.
    if (c.port) {
        EXPECT_EQ(qt::DeviceOfPortNumber(*c.port), std::string(c.device));
    }
}

// The bounds of each range: ttyS31 is 32 and ttyUSB0 is 33. Index 32, a missing or negative index,
// trailing characters, other device names and a path without /dev/ all have no number.
INSTANTIATE_TEST_SUITE_P(
    Table, DeviceNumberRule,
    ::testing::Values(DeviceNumber{"/dev/ttyS0", 1}, DeviceNumber{"/dev/ttyS2", 3},
                      DeviceNumber{"/dev/ttyS31", 32}, DeviceNumber{"/dev/ttyUSB0", 33},
                      DeviceNumber{"/dev/ttyUSB31", 64}, DeviceNumber{"/dev/ttyACM0", 65},
                      DeviceNumber{"/dev/ttyACM31", 96}, DeviceNumber{"/dev/ttyS32", {}},
                      DeviceNumber{"/dev/ttyUSB", {}}, DeviceNumber{"/dev/ttyUSB-1", {}},
                      DeviceNumber{"/dev/ttyS1x", {}}, DeviceNumber{"/dev/pts/3", {}},
                      DeviceNumber{"ttyS0", {}}));

TEST(DeviceOfPortNumber, HasNoDeviceOutsideTheRule) {
    EXPECT_EQ(qt::DeviceOfPortNumber(0), std::nullopt);
    EXPECT_EQ(qt::DeviceOfPortNumber(97), std::nullopt);
}

TEST(LinuxPortSource, ListsNumberedDevicesAndPinnedDevicesThatExistInNumberOrder) {
    QTemporaryFile pinned;
    ASSERT_TRUE(pinned.open());
    // Pin 7 points at an existing temporary file, and pin 8 at a missing path. The lister's
    // ttyUSB1 is 34 and ttyS0 is 1. pts/9 and ttyS40 fall outside the rule, and pin 8 is dropped
    // because its file does not exist. The rest come out sorted as 1, 7, 34.
    qt::LinuxPortSource ports({{7, pinned.fileName().toStdString()}, {8, "/dev/nonexistent-tvr7"}},
                              Devices({"/dev/ttyUSB1", "/dev/ttyS0", "/dev/pts/9", "/dev/ttyS40"}));

    EXPECT_EQ(ports.presentPorts(), (std::vector<int>{1, 7, 34}));
    EXPECT_EQ(ports.devicePath(7), pinned.fileName().toStdString());
    EXPECT_EQ(ports.devicePath(34), "/dev/ttyUSB1");
    // devicePath still returns a pin whose file is missing.
    EXPECT_EQ(ports.devicePath(8), "/dev/nonexistent-tvr7");
    EXPECT_EQ(ports.devicePath(200), std::nullopt);
}

TEST(LinuxPortSource, APinTakesItsNumberFromTheRule) {
    // Pin 1 overrides ttyS0 even though the lister has it, and the pinned file is missing, so no
    // port is present.
    qt::LinuxPortSource ports({{1, "/dev/nonexistent-tvr7"}}, Devices({"/dev/ttyS0"}));
    EXPECT_TRUE(ports.presentPorts().empty());
    EXPECT_EQ(ports.devicePath(1), "/dev/nonexistent-tvr7");
}

TEST(PortNumberForArgument, TakesComNamesAndDevicePaths) {
    qt::LinuxPortSource ports({{5, "/dev/pts/5"}}, Devices({"/dev/ttyS0"}));
    // COM names are read case-insensitively. A device path maps through the rule or through a
    // matching pin.
    EXPECT_EQ(qt::PortNumberForArgument("COM3", ports), 3);
    EXPECT_EQ(qt::PortNumberForArgument("com12", ports), 12);
    EXPECT_EQ(qt::PortNumberForArgument("/dev/ttyUSB0", ports), 33);
    EXPECT_EQ(qt::PortNumberForArgument("/dev/pts/5", ports), 5);
    for (const char* bad : {"COM", "COM0", "COMx", "COM-3", "ttyS0", ""}) {
        EXPECT_EQ(qt::PortNumberForArgument(bad, ports), std::nullopt) << bad;
    }
}

TEST(PortNumberForArgument, PinsAnUnnumberedDeviceToTheFirstUnusedNumber) {
    QTemporaryFile device;
    ASSERT_TRUE(device.open());
    std::string path = device.fileName().toStdString();
    qt::LinuxPortSource ports({{2, "/dev/pts/5"}}, Devices({"/dev/ttyS0"}));

    // 1 is taken by ttyS0 and 2 by a pin, so the new path is pinned to 3.
    ASSERT_EQ(qt::PortNumberForArgument(path, ports), 3);
    EXPECT_EQ(ports.devicePath(3), path);
    // The same path again finds its pin.
    EXPECT_EQ(qt::PortNumberForArgument(path, ports), 3);
}
