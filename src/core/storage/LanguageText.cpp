/*
 * Looks up numbered interface texts for the current language. The key number chooses the section
 * by range, and the language file is read whole from the language folder. The key is then found in
 * that text, converted from the language's code page to UTF-8 and trimmed of spaces.
 */
#include "core/storage/LanguageText.h"

#include "core/platform/StagedWrites.h"
#include "core/platform/TextEncoding.h"
#include "core/storage/IniFile.h"
#include "core/storage/ProgramFolder.h"

namespace tvr7::core {

namespace {

constexpr std::size_t kLanguageTextBuffer = 255;

std::string TrimBlanks(std::string text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

// Keys below 9000 (negative ones too) go to "OTHER", 9000 to 9999 to "Msg" (so the 9060 to 9063
// version texts), 10000 to 29999 to "CHBatch", and the rest to "Others".
std::string LanguageSection(int key) {
    if (key < 9000) return "OTHER";
    if (key < 10000) return "Msg";
    if (key < 30000) return "CHBatch";
    return "Others";
}

std::string LanguageText(const std::string& programFolder, const LanguageState& language, int key) {
    std::string path = InProgramFolder(programFolder, "language/" + language.fileName());
    Bytes bytes;
    // A missing or unreadable file becomes empty text, so every key then yields the empty
    // fallback.
    if (!ReadWholeFile(path, bytes)) bytes.clear();
    return LanguageTextIn(std::string(bytes.begin(), bytes.end()), language.current, key);
}

std::string LanguageTextIn(std::string_view fileText, UiLanguage language, int key) {
    std::string bytes = ProfileStringIn(fileText, LanguageSection(key), std::to_string(key), "",
                                        kLanguageTextBuffer);
    return TrimBlanks(ToUtf8(bytes, CodePageOf(language)));
}

}  // namespace tvr7::core
