/*
 * Checks the language files in the build tree through LanguageText, which looks up a numeric key
 * for a language state. One test checks that chinese.ini is not UTF-8 on disk yet comes back as
 * Unicode text. The other checks that a fixed list of keys has non-empty text in both English and
 * Chinese.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "core/storage/LanguageText.h"

namespace {

using tvr7::core::LanguageState;
using tvr7::core::LanguageText;
using tvr7::core::UiLanguage;

// Both fields of each state are set to the same language, so the lookup does not depend on which
// field LanguageText reads.
const LanguageState kEnglish{UiLanguage::English, UiLanguage::English};
const LanguageState kChinese{UiLanguage::Chinese, UiLanguage::Chinese};

// The length of each sequence comes from its lead byte: below 0x80 gives 1, 110xxxxx gives 2,
// 1110xxxx gives 3, and anything else gives 4; for example 0xE6 >> 4 == 14 gives 3. A lead of the
// form 10xxxxxx fails, and so does any following byte that is past the end or not 10xxxxxx.
bool IsValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
        if (lead >= 0x80 && (lead >> 6) == 2) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) >> 6) != 2) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

TEST(LanguageFilesTest, ChineseFileIsGbkOnDiskAndReadsAsUnicode) {
    std::string bytes =
        tvr7::test::ReadText(std::string(TVR7_PROGRAM_DIR) + "/language/chinese.ini");
    ASSERT_FALSE(bytes.empty());
    // This must fail so that the lookup below proves a conversion: a file already stored as UTF-8
    // would pass the check.
    EXPECT_FALSE(IsValidUtf8(bytes));

    EXPECT_EQ(LanguageText(TVR7_PROGRAM_DIR, kChinese, 29000), "批信道编辑");
    EXPECT_EQ(LanguageText(TVR7_PROGRAM_DIR, kEnglish, 29000), "Batch Channel Edit");
}

TEST(LanguageFilesTest, EveryTextTheProgramReadsExistsInBothLanguages) {
    // A key with empty text in either language fails, and the key is printed with the failure.
    std::vector<int> keys{9060,  9061,  9062,  9063,  15030, 15031, 15032, 15037,
                          15038, 15039, 15040, 15042, 15044, 15046, 29099};
    for (int key = 29000; key <= 29013; ++key) keys.push_back(key);
    for (int key : {29016, 29018, 29019, 29020, 29024, 29027, 29028}) keys.push_back(key);
    for (int key = 29040; key <= 29046; ++key) keys.push_back(key);
    for (int key = 29050; key <= 29056; ++key) keys.push_back(key);
    for (int key : keys) {
        EXPECT_FALSE(LanguageText(TVR7_PROGRAM_DIR, kEnglish, key).empty()) << key;
        EXPECT_FALSE(LanguageText(TVR7_PROGRAM_DIR, kChinese, key).empty()) << key;
    }
}

}  // namespace
