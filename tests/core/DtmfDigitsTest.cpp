// The rule of the DTMF code boxes: which typed characters are taken, capitalised or refused.
#include <gtest/gtest.h>

#include "core/model/DtmfDigits.h"

namespace tvr7::core {
namespace {

struct KeyCase {
    char32_t typed;
    DtmfKey expected;
};

class DtmfKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DtmfKeyTest, ClassifiesTheTypedCharacter) {
    EXPECT_EQ(ClassifyDtmfKey(GetParam().typed), GetParam().expected)
        << static_cast<unsigned>(GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DtmfKeyTest,
    ::testing::Values(
        // Every DTMF digit, and the edges of the ranges around them.
        KeyCase{U'0', DtmfKey::Take}, KeyCase{U'9', DtmfKey::Take}, KeyCase{U'A', DtmfKey::Take},
        KeyCase{U'D', DtmfKey::Take}, KeyCase{U'*', DtmfKey::Take}, KeyCase{U'#', DtmfKey::Take},
        KeyCase{U'E', DtmfKey::Refuse}, KeyCase{U'F', DtmfKey::Refuse},
        KeyCase{U'@', DtmfKey::Refuse}, KeyCase{U'/', DtmfKey::Refuse},
        KeyCase{U':', DtmfKey::Refuse}, KeyCase{U'+', DtmfKey::Refuse},
        KeyCase{U' ', DtmfKey::Refuse},
        // Small a-d become capitals; the letters after them do not.
        KeyCase{U'a', DtmfKey::TakeAsCapital}, KeyCase{U'd', DtmfKey::TakeAsCapital},
        KeyCase{U'e', DtmfKey::Refuse}, KeyCase{U'`', DtmfKey::Refuse},
        // Control characters (Backspace, Tab, Delete) are left to the box.
        KeyCase{U'\b', DtmfKey::Take}, KeyCase{U'\t', DtmfKey::Take}, KeyCase{0x7F, DtmfKey::Take},
        // Beyond ASCII nothing is a digit, however it looks.
        KeyCase{0xFF10 /* fullwidth 0 */, DtmfKey::Refuse}, KeyCase{0x00C4, DtmfKey::Refuse},
        KeyCase{U'0' + 0x100, DtmfKey::Refuse}));

TEST(DtmfDigitsTest, EveryCharacterOfTheSetIsADigitAndNulIsNot) {
    EXPECT_EQ(kDtmfDigits.size(), 16u);
    for (char c : kDtmfDigits) EXPECT_TRUE(IsDtmfDigit(static_cast<unsigned char>(c))) << c;
    EXPECT_FALSE(IsDtmfDigit(U'\0'));
}

}  // namespace
}  // namespace tvr7::core
