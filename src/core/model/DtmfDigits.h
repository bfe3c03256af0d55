#pragma once

#include <string_view>

namespace tvr7::core {

// The digits a DTMF code is typed with: 0-9, A-D, "*" and "#".
inline constexpr std::string_view kDtmfDigits = "0123456789ABCD*#";

bool IsDtmfDigit(char32_t c);

enum class DtmfKey { Take, TakeAsCapital, Refuse };

// What a DTMF code box does with a typed character: a DTMF digit is taken, a-d are taken as A-D,
// a control character (Backspace, Tab ...) is left to the box, anything else is refused.
DtmfKey ClassifyDtmfKey(char32_t c);

}  // namespace tvr7::core
