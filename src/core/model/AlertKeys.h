#pragma once

#include <cstdint>

#include "core/model/Document.h"

namespace tvr7::core {

inline constexpr std::int16_t kKeyFunctionNone = 0;
inline constexpr std::int16_t kKeyFunctionAlert = 15;
// A key with no function stored.
inline constexpr std::int16_t kKeyNotProgrammed = 255;

// The alert key is only offered while the alert function is available: with the alert locked,
// every key assigned "Alert Key" is set to "None".
void ClearAlertKeys(Document& document);

// The same, then an open key window shows the keys again, whether anything changed or not.
void ApplyAlertKeyRule(Document& document);

}  // namespace tvr7::core
