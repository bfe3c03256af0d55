/*
 * Checks the byte frames the link layer builds and recognises. Also checks how the radio's
 * identification answer is parsed and rebuilt, how transfer progress is rounded, and how model
 * codes are normalised and named for display. Each test calls the frame functions and free helpers
 * directly, with no link session and no shared state.
 */
#include <gtest/gtest.h>

#include "core/link/Frames.h"
#include "core/link/IdentificationCheck.h"
#include "core/link/LinkEngine.h"
#include "core/model/RadioFamily.h"

namespace tvr7::core {
namespace {

TEST(LinkFramesTest, FramesAreSentAsTheRadioExpectsThem) {
    EXPECT_EQ(frame::ProgramCommand(), (Bytes{0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D}));
    // Address 912 is 0x0390 and goes high byte first after the command byte, followed by the
    // length 16 as 0x10.
    EXPECT_EQ(frame::ReadCommand(912, 16), (Bytes{0x52, 0x03, 0x90, 0x10}));
    EXPECT_EQ(frame::SectionMark(2), (Bytes{0x85, 0x02, 0x06}));
    const std::uint8_t data[2] = {0xAA, 0xBB};
    // Address 0x1F0 splits into 0x01 and 0xF0. The fourth byte is the payload count, 2, and the
    // payload follows unchanged.
    EXPECT_EQ(frame::DataFrame(0x1F0, data), (Bytes{0x57, 0x01, 0xF0, 0x02, 0xAA, 0xBB}));
}

TEST(LinkFramesTest, DataFrameIsRecognisedOnLengthLetterAndAddress) {
    // A correct answer for 480 fails for 496 only on the address bytes. Each later case spoils one
    // other check: the length byte, the leading byte, or the total size by dropping the last
    // payload byte.
    Bytes answer = frame::DataFrame(480, Bytes(16, 0));
    EXPECT_TRUE(frame::IsDataFrameFor(answer, 480));
    EXPECT_FALSE(frame::IsDataFrameFor(answer, 496));
    Bytes shortLength = answer;
    shortLength[3] = 15;
    EXPECT_FALSE(frame::IsDataFrameFor(shortLength, 480));
    Bytes wrongLetter = answer;
    wrongLetter[0] = 0x52;
    EXPECT_FALSE(frame::IsDataFrameFor(wrongLetter, 480));
    EXPECT_FALSE(frame::IsDataFrameFor(Bytes(answer.begin(), answer.end() - 1), 480));
}

TEST(LinkFramesTest, IdentificationAnswerGivesModelBandVersionAndFlags) {
    // ParseIdent does not keep 0x33, so IdentAnswer needs it passed back to rebuild the same
    // bytes. 0xC0 is the byte that yields both killed and stunned.
    Bytes answer = {0x50, 'M', 'X', '7', 'K', 'B', 1, 0x33, 'V', '2', '0', '0', 0xC0, 0};
    ASSERT_TRUE(frame::IsIdentAnswer(answer));
    RadioIdent ident = frame::ParseIdent(answer);
    EXPECT_EQ(ident.modelCode, "MX7KB");
    EXPECT_EQ(ident.bandCode, 1);
    EXPECT_EQ(ident.firmwareVersion, "V200");
    EXPECT_TRUE(ident.killed);
    EXPECT_TRUE(ident.stunned);
    EXPECT_EQ(frame::IdentAnswer(ident, 0x33), answer);
}

TEST(LinkFramesTest, ProgressRoundsHalvesToEven) {
    struct Case {
        int address;
        int end;
        int percent;
    };
    // Worked: 64/512 is 12.5 and goes down to 12, 192/512 is 37.5 and goes up to 38, and 16/928 is
    // about 1.72 and rounds to 2 in the usual way.
    for (Case c :
         {Case{0, 928, 0}, Case{16, 928, 2}, Case{912, 928, 98}, Case{64, 512, 12},
          Case{192, 512, 38}, Case{320, 512, 62}, Case{448, 512, 88}, Case{416, 432, 96}}) {
        EXPECT_EQ(ProgressPercent(c.address, c.end), c.percent) << c.address << "/" << c.end;
    }
}

TEST(LinkFramesTest, ModelCodesAndVersionsAsShown) {
    // Both model codes map to one code. Anything after an embedded NUL is dropped, and so are
    // trailing spaces. An unknown code such as QX100 is shown as itself.
    EXPECT_EQ(NormalisedModelCode("MX7KB"), "MX7KA");
    EXPECT_EQ(NormalisedModelCode(std::string("MX7K\0Z", 6)), "MX7K");
    EXPECT_EQ(NormalisedModelCode("MX7KA  "), "MX7KA");
    EXPECT_EQ(family::DisplayName("MX7KA"), "TVR-7");
    EXPECT_EQ(family::DisplayName("MX7KB"), "TVR-7");
    EXPECT_EQ(family::DisplayName("QX100"), "QX100");
}

}  // namespace
}  // namespace tvr7::core
