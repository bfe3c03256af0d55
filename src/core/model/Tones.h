#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text/UiLanguage.h"

namespace tvr7::core {

// A ToneCode is four upper-case hex digits: "FFFF" none, 01nn CTCSS tone nn, 02nn / 03nn DCS
// code nn normal / inverted, high byte 80 and above a custom CTCSS tone in 0.1 Hz.
inline constexpr const char* kNoTone = "FFFF";

inline constexpr int kToneListSize = 283;
inline constexpr int kCtcssCount = 50;
inline constexpr int kDcsCount = 116;

// The list every tone picker shows: "None", 50 CTCSS tones, 116 DCS "N", 116 DCS "I".
const std::vector<std::string>& ToneList(UiLanguage language);

// The code for a typed or chosen text; empty when the text gives no code (leave the field).
std::string ToneCodeFromText(std::string_view text, UiLanguage language);

// The text shown for a code; empty when the code names no list entry.
std::string ToneTextFromCode(std::string_view code, UiLanguage language);

}  // namespace tvr7::core
