/*
 * Checks the tone captions the radio model offers and the two conversions between a caption and
 * its four-character code. ToneList gives the captions in a fixed order. ToneCodeFromText maps a
 * caption in the given language to a code, and ToneTextFromCode maps a code back to a caption. The
 * table cases pin exact inputs. The last test ties the three together by requiring every list
 * entry to survive a text-to-code-to-text round trip.
 */
#include <gtest/gtest.h>

#include "core/model/Tones.h"

using namespace tvr7::core;

TEST(ToneList, HasNoneThenCtcssThenBothDcsPolarities) {
    const auto& list = ToneList(UiLanguage::English);
    ASSERT_EQ(list.size(), 283u);
    EXPECT_EQ(list[0], "None");
    EXPECT_EQ(list[1], "67.0");
    EXPECT_EQ(list[50], "254.1");
    EXPECT_EQ(list[51], "D017N");
    EXPECT_EQ(list[166], "D765N");
    EXPECT_EQ(list[167], "D017I");
    EXPECT_EQ(list[282], "D765I");
    EXPECT_EQ(ToneList(UiLanguage::Chinese)[0], "无");
}

struct TextToCode {
    const char* text;
    const char* code;
};

void PrintTo(const TextToCode& c, std::ostream* os) { *os << c.text << " / " << c.code; }

class ToneCodeFromTextCase : public ::testing::TestWithParam<TextToCode> {};

TEST_P(ToneCodeFromTextCase, GivesCode) {
    EXPECT_EQ(ToneCodeFromText(GetParam().text, UiLanguage::English), GetParam().code)
        << GetParam().text;
}

// Exact list captions take list codes: 67.0 at index 1 gives 0100 and 254.1 at index 50 gives
// 0131. The bare number 67 gets a different code from 67.0, so matching is on text, not value. 40
// and 300 fall to the first and last CTCSS codes. Lowercase DCS text and the Chinese None caption
// give no code in English.
INSTANTIATE_TEST_SUITE_P(Table, ToneCodeFromTextCase,
                         ::testing::Values(TextToCode{"69.0", "82B2"}, TextToCode{"67.0", "0100"},
                                           TextToCode{"67", "829E"}, TextToCode{"40", "0100"},
                                           TextToCode{"300", "0131"}, TextToCode{"254.1", "0131"},
                                           TextToCode{"100.0", "010C"}, TextToCode{"69.3", "0101"},
                                           TextToCode{"D023N", "0201"}, TextToCode{"D023I", "0301"},
                                           TextToCode{"D765I", "0373"}, TextToCode{"D999N", "0200"},
                                           TextToCode{"d023n", ""}, TextToCode{"None", "FFFF"},
                                           TextToCode{"", ""}, TextToCode{"abc", ""},
                                           TextToCode{"无", ""}));

TEST(ToneCodeFromText, NoneCaptionFollowsLanguage) {
    EXPECT_EQ(ToneCodeFromText("无", UiLanguage::Chinese), "FFFF");
    EXPECT_EQ(ToneCodeFromText("None", UiLanguage::Chinese), "");
}

class ToneTextFromCodeCase : public ::testing::TestWithParam<TextToCode> {};

TEST_P(ToneTextFromCodeCase, GivesText) {
    EXPECT_EQ(ToneTextFromCode(GetParam().code, UiLanguage::English), GetParam().text)
        << GetParam().code;
}

// Decoding is looser than encoding: 0501 still gives 69.3. A code past the last DCS entry (0374)
// or past the last CTCSS entry (0132), a two-character code, or non-hex text gives empty text.
INSTANTIATE_TEST_SUITE_P(Table, ToneTextFromCodeCase,
                         ::testing::Values(TextToCode{"None", "FFFF"}, TextToCode{"69.0", "82B2"},
                                           TextToCode{"67.0", "829E"}, TextToCode{"67.0", "0100"},
                                           TextToCode{"254.1", "0131"}, TextToCode{"D023N", "0201"},
                                           TextToCode{"D023I", "0301"}, TextToCode{"69.3", "0501"},
                                           TextToCode{"", "0374"}, TextToCode{"", "XYZW"},
                                           TextToCode{"", "12"}, TextToCode{"", "0132"},
                                           TextToCode{"", "01FF"}, TextToCode{"", "0532"},
                                           TextToCode{"", "0274"}));

TEST(ToneCodes, EveryListEntryRoundTrips) {
    const auto& list = ToneList(UiLanguage::English);
    for (const std::string& text : list) {
        EXPECT_EQ(
            ToneTextFromCode(ToneCodeFromText(text, UiLanguage::English), UiLanguage::English),
            text);
    }
}
