#pragma once

#include <string>
#include <string_view>

#include "core/text/UiLanguage.h"

namespace tvr7::core {

// The language-file key numbers this program reads beyond the batch window's.
inline constexpr int kTextVersionLabelOther = 9060;  // labels the file's or radio's version
inline constexpr int kTextVersionLabelOwn = 9061;    // labels this program's version
inline constexpr int kTextVersionQuestion = 9062;    // asks whether to start the other version
inline constexpr int kTextNoProgramListed = 9063;    // no program for that version is listed

// The section of the language file that holds a key: "OTHER", "Msg", "CHBatch" or "Others".
std::string LanguageSection(int key);

// The numbered text of the current language file (program folder + "language/" + the file of
// the current language), as UTF-8, without blanks at either end; empty when the file, section
// or key is missing.
std::string LanguageText(const std::string& programFolder, const LanguageState& language, int key);
// The same from the text of a language file of that language.
std::string LanguageTextIn(std::string_view fileText, UiLanguage language, int key);

}  // namespace tvr7::core
