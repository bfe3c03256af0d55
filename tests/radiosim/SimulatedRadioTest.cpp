/*
 * Exercises the simulated radio alone and its command-line option parser. The radio tests feed PC
 * frames straight into Receive and check what comes back. Answers are built even when frames
 * arrive one byte at a time. Input is ignored before a program command and after the end frame,
 * and a V200 radio stays silent for anything above 511. The option tests parse a full set of radio
 * and fault options and reject malformed or unknown ones, each with an error text.
 */
#include <gtest/gtest.h>

#include "core/link/Frames.h"
#include "radiosim/Options.h"
#include "radiosim/SimulatedRadio.h"

namespace tvr7::radiosim {
namespace {

namespace frame = core::frame;

core::Bytes Feed(SimulatedRadio& radio, const core::Bytes& bytes) { return radio.Receive(bytes); }

TEST(SimulatedRadioTest, AnswersFramesThatArriveByteByByte) {
    SimulatedRadio radio;
    radio.memory[0x120] = 0x42;
    core::Bytes stream = frame::ProgramCommand();
    const core::Bytes read = frame::ReadCommand(0x120, 16);
    stream.insert(stream.end(), read.begin(), read.end());
    core::Bytes answer;
    // The stream is fed one byte per call, and each call's answer bytes are appended.
    for (std::uint8_t byte : stream) {
        core::Bytes part = radio.Receive(std::span<const std::uint8_t>(&byte, 1));
        answer.insert(answer.end(), part.begin(), part.end());
    }
    // The total is one acknowledge for the program command plus the 20-byte read answer. That
    // answer's data starts at its index 4, so answer[5] holds memory[0x120].
    ASSERT_EQ(answer.size(), 21u);
    EXPECT_EQ(answer[0], 0x06);
    EXPECT_EQ(answer[5], 0x42);
    EXPECT_EQ(radio.framesReceived(), 2);
}

TEST(SimulatedRadioTest, IgnoresEverythingUntilProgramAndNoiseBetweenFrames) {
    SimulatedRadio radio;
    EXPECT_TRUE(Feed(radio, frame::IdentRequest()).empty());
    // Noise before any program command draws no answer.
    EXPECT_TRUE(Feed(radio, {0x13, 0x50, 0x99}).empty());
    EXPECT_EQ(Feed(radio, frame::ProgramCommand()), frame::Ack());
    // The stray 0x13 is passed over, and the 0x06 after it still draws an acknowledge.
    EXPECT_EQ(Feed(radio, {0x13, 0x06}), frame::Ack());
}

TEST(SimulatedRadioTest, StoresDataFramesAndEndsOnTheEndFrame) {
    SimulatedRadio radio;
    Feed(radio, frame::ProgramCommand());
    // Payload byte 4 lands at 1020 + 3 = 1023.
    EXPECT_EQ(Feed(radio, frame::DataFrame(1020, core::Bytes{1, 2, 3, 4, 5, 6})), frame::Ack());
    EXPECT_EQ(radio.memory[1023], 4);
    // TakeEnded stays false until the end frame arrives. After it, an identification request gets
    // no answer.
    EXPECT_FALSE(radio.TakeEnded());
    EXPECT_EQ(Feed(radio, frame::EndCommand()), frame::Ack());
    EXPECT_TRUE(radio.TakeEnded());
    EXPECT_TRUE(Feed(radio, frame::IdentRequest()).empty());
}

TEST(SimulatedRadioTest, V200RadioKnowsNothingAbove511) {
    SimulatedRadio radio;
    radio.settings.firmwareVersion = "V200";
    Feed(radio, frame::ProgramCommand());
    // A V200 radio gives no answer for 512 or for a section mark, but answers the block at 496
    // with 20 bytes.
    EXPECT_TRUE(Feed(radio, frame::ReadCommand(512, 16)).empty());
    EXPECT_TRUE(Feed(radio, frame::SectionMark(1)).empty());
    EXPECT_EQ(Feed(radio, frame::ReadCommand(496, 16)).size(), 20u);
}

TEST(RadiosimOptionsTest, ParsesRadioAndFaultOptions) {
    std::string error;
    auto options =
        ParseOptions({"--image",     "r.bin",      "--band",       "1",      "--version", "V200",
                      "--killed",    "--password", "12",           "--pace", "--silent",  "2",
                      "--drop",      "5",          "--truncate",   "7:3",    "--noise",   "9:4",
                      "--readdress", "10:496",     "--version-at", "12:V300"},
                     error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->imagePath, "r.bin");
    EXPECT_EQ(options->settings.bandCode, 1);
    EXPECT_EQ(options->settings.firmwareVersion, "V200");
    EXPECT_TRUE(options->settings.killed);
    EXPECT_EQ(options->password, "12");
    EXPECT_TRUE(options->pace);
    EXPECT_EQ(options->silentProgramCommands, 2);
    // Faults are kept in the order given: drop, truncate, noise, readdress. Index 1 is therefore
    // "7:3" split into frame 7 and 3 bytes.
    ASSERT_EQ(options->faults.size(), 4u);
    EXPECT_EQ(options->faults[1].kind, FaultKind::Truncate);
    EXPECT_EQ(options->faults[1].frameNumber, 7);
    EXPECT_EQ(options->faults[1].bytes, 3);
    EXPECT_EQ(options->faults[3].kind, FaultKind::Readdress);
    EXPECT_EQ(options->faults[3].bytes, 496);
    ASSERT_EQ(options->versionChanges.size(), 1u);
    EXPECT_EQ(options->versionChanges[0].frameNumber, 12);
    EXPECT_EQ(options->versionChanges[0].version, "V300");
}

TEST(RadiosimOptionsTest, RejectsWhatItCannotUse) {
    // The rejected cases are: a missing value, a non-number, a truncate without a byte count, a
    // drop at frame 0, a readdress without a colon, an empty version, a five-digit password and an
    // unknown option.
    for (std::vector<std::string> args : {std::vector<std::string>{"--band"},
                                          {"--band", "x"},
                                          {"--truncate", "7"},
                                          {"--drop", "0"},
                                          {"--readdress", "4"},
                                          {"--version-at", "3:"},
                                          {"--password", "12345"},
                                          {"--colour"}}) {
        std::string error;
        EXPECT_FALSE(ParseOptions(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace tvr7::radiosim
