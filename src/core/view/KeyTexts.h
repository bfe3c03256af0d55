#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/RadioData.h"
#include "core/text/CaptionTables.h"
#include "core/view/ShownList.h"

namespace tvr7::core {

class Document;

// What the Key Setting window shows for the programmable keys; the print report's key page
// prints the same texts.

inline constexpr int kProgrammableKeyCount = 4;
// The keys' labels in window order, which key the caption table too.
inline constexpr std::array<const char*, kProgrammableKeyCount> kProgrammableKeyNames{
    "PF1", "PF2", "PF1_1s", "PF2_1s"};

// Every key function by code.
std::vector<std::string> KeyFunctionNames(const WindowCaptions& texts, UiLanguage language);
// The functions a key can be given, in code order; the others are kept but not offered.
std::vector<std::string> OfferedKeyFunctions(const WindowCaptions& texts, UiLanguage language);
// The offered entry that shows a code: the entry of the same name, else the first ("None").
int OfferedEntryOfCode(const std::vector<std::string>& names,
                       const std::vector<std::string>& offered, int code);
// The code stored for a key (0 = PF1 .. 3 = PF2_1s).
// The field of a programmable key, 0 to 3: PF1, PF2, PF1 held, PF2 held.
std::int16_t KeySettings::*KeyField(int key);
std::int16_t KeyCode(const KeySettings& keys, int key);
// The key's list as shown: with the alert function locked, an alert key shows "None".
ShownList KeyList(const Document& document, const WindowCaptions& texts, int key,
                  UiLanguage language);

}  // namespace tvr7::core
