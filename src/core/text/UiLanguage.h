#pragma once

#include <cstdint>
#include <string>

namespace tvr7::core {

// The interface language: 1 English, 2 simplified Chinese. Caption tables are indexed by it.
enum class UiLanguage : std::int16_t { English = 1, Chinese = 2 };

// Program-wide language state. The start language is fixed at start-up; the current one
// changes only through the language window.
struct LanguageState {
    UiLanguage current = UiLanguage::English;
    UiLanguage start = UiLanguage::English;

    // "english.ini" or "chinese.ini", the language file of the current language.
    std::string fileName() const {
        return current == UiLanguage::Chinese ? "chinese.ini" : "english.ini";
    }
};

// The system locale identifier of simplified Chinese (PRC).
inline constexpr std::uint32_t kChineseLocaleId = 0x804;

inline UiLanguage LanguageForLocale(std::uint32_t localeId) {
    return localeId == kChineseLocaleId ? UiLanguage::Chinese : UiLanguage::English;
}

// A text in both languages; UTF-8.
struct Caption {
    const char* english;
    const char* chinese;

    std::string in(UiLanguage language) const {
        return language == UiLanguage::Chinese ? chinese : english;
    }
};

}  // namespace tvr7::core
