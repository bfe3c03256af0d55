/*
 * Checks serial port handling over a fake source of port numbers. It covers listing ports,
 * checking presence, replacing an absent configured port, the one platform that offers a fixed
 * list, and parsing list entries back into numbers. It also covers the status text and reading
 * per-port device paths from the settings file. Each test builds its own source or temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FakePortSource.h"
#include "TempDir.h"
#include "core/link/PortPins.h"
#include "core/link/Ports.h"

using namespace tvr7::core;
using tvr7::test::FakePortSource;

TEST(FillPortList, ReplacesTheListAndReturnsTheFirstPortInSourceOrder) {
    FakePortSource ports({4, 1, 33});
    std::vector<std::string> list{"stale"};
    // The result is the first port the source reports, 4, not the lowest, 1. The old "stale" entry
    // is gone.
    EXPECT_EQ(FillPortList(ports, list), 4);
    EXPECT_EQ(list, (std::vector<std::string>{"COM4", "COM1", "COM33"}));

    ports.ports.clear();
    // With no ports the result is 0 and the list is left empty.
    EXPECT_EQ(FillPortList(ports, list), 0);
    EXPECT_TRUE(list.empty());
}

TEST(PortPresence, FindsPresentPortsAndTheFirstOne) {
    FakePortSource ports({3, 7});
    EXPECT_TRUE(IsPortPresent(ports, 7));
    // 0 is never a present port, which lets FirstPresentPort use 0 to mean none.
    EXPECT_FALSE(IsPortPresent(ports, 0));
    EXPECT_FALSE(IsPortPresent(ports, 5));
    EXPECT_EQ(FirstPresentPort(ports), 3);
    EXPECT_EQ(FirstPresentPort(FakePortSource{}), 0);
}

TEST(CheckConfiguredPort, ReplacesAnAbsentPortWithTheFirstPresentOne) {
    FakePortSource ports({3, 7});
    // A present port stays. An absent or zero port becomes the first present one, or 0 when no
    // port is present.
    EXPECT_EQ(CheckConfiguredPort(ports, 7, false), 7);
    EXPECT_EQ(CheckConfiguredPort(ports, 9, false), 3);
    EXPECT_EQ(CheckConfiguredPort(ports, 0, false), 3);
    EXPECT_EQ(CheckConfiguredPort(FakePortSource{}, 9, false), 0);
    // The fixed-list platform keeps whatever was configured.
    EXPECT_EQ(CheckConfiguredPort(ports, 9, true), 9);
}

TEST(FixedListPlatform, IsOnlyWindowsNtSixZero) {
    EXPECT_TRUE(IsFixedListPlatform(OsVersion{kPlatformWindowsNt, 6, 0}));
    EXPECT_FALSE(IsFixedListPlatform(OsVersion{kPlatformWindowsNt, 6, 1}));
    EXPECT_FALSE(IsFixedListPlatform(OsVersion{kPlatformWindowsNt, 5, 0}));
    EXPECT_FALSE(IsFixedListPlatform(OsVersion{1, 6, 0}));
    EXPECT_FALSE(IsFixedListPlatform(std::nullopt));
    // This expects the machine running the tests not to be that platform.
    EXPECT_FALSE(IsFixedListPlatform(QueryOsVersion()));
}

TEST(FixedPortList, OffersComOneToComTwoHundredFiftyFive) {
    std::vector<std::string> list = FixedPortList();
    ASSERT_EQ(list.size(), 255u);
    EXPECT_EQ(list.front(), "COM1");
    EXPECT_EQ(list.back(), "COM255");
}

TEST(PortNumberOfEntry, TakesTheNumberAfterTheFirstThreeCharacters) {
    EXPECT_EQ(PortNumberOfEntry("COM3"), 3);
    EXPECT_EQ(PortNumberOfEntry("COM255"), 255);
    // The first three characters are skipped whatever they are. The rest must be all digits and
    // small enough, otherwise the result is nullopt.
    EXPECT_EQ(PortNumberOfEntry("XYZ12"), 12);
    EXPECT_EQ(PortNumberOfEntry("COM"), std::nullopt);
    EXPECT_EQ(PortNumberOfEntry("COMx"), std::nullopt);
    EXPECT_EQ(PortNumberOfEntry("COM3a"), std::nullopt);
    EXPECT_EQ(PortNumberOfEntry("COM-1"), std::nullopt);
    EXPECT_EQ(PortNumberOfEntry("COM99999"), std::nullopt);
}

TEST(PortStatusText, FollowsTheLanguage) {
    EXPECT_EQ(PortStatusText(3, UiLanguage::English), "COM3");
    EXPECT_EQ(PortStatusText(3, UiLanguage::Chinese), "通信口3");
    EXPECT_EQ(PortStatusText(0, UiLanguage::English), "COM0");
}

TEST(ReadPortPins, TakesTheComKeysOfTheSettingsFile) {
    tvr7::test::TempDir folder;
    std::filesystem::create_directory(folder.file("language"));
    // Keys match without regard to case and values are trimmed. The empty value, port 256, the
    // comPort key and COM keys outside [language] are all left out.
    std::ofstream(folder.file("language/mysetup.ini"))
        << "[language]\r\ncomPort=7\r\nCOM7=/dev/pts/3\r\ncom12 = /dev/serial/by-id/cable \r\n"
           "COM3=\r\nCOM256=/dev/pts/9\r\n[other]\r\nCOM4=/dev/pts/4\r\n";

    EXPECT_EQ(ReadPortPins(folder.path()),
              (PortPins{{7, "/dev/pts/3"}, {12, "/dev/serial/by-id/cable"}}));
    // A folder without the settings file gives an empty map, not an error.
    EXPECT_TRUE(ReadPortPins(folder.file("missing")).empty());
}
