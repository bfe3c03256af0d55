#pragma once

#include <string>
#include <string_view>

#include "core/model/Band.h"

namespace tvr7::core {

class Document;

// Frequency forms: stored "43512500" (10 Hz units, point after the third digit), display
// "435.12500" MHz, radio form hertz.
inline constexpr const char* kNoFrequency = "FFFFFFFF";

// The value, or the nearest band limit (after the out-of-range warning when asked).
double LimitFrequency(const Document& document, double mhz, FrequencyKind kind, bool warn);

// A typed text in display form, limited to the band; a non-number gives the lower limit.
std::string EntryToDisplay(const Document& document, std::string_view text, FrequencyKind kind,
                           bool warn);

// "435.12500" -> "43512500"; "" -> "".
std::string DisplayToStored(std::string_view display);

// "43512500" -> "435.12500"; "" for no frequency. A stored text that is not a number is
// reported with "Not IsNumeric" and shows the lower limit.
std::string StoredToDisplay(const Document& document, std::string_view stored);

// True when a stored frequency field holds no frequency ("" or "FFFFFFFF").
bool IsNoFrequency(std::string_view stored);

// After the band extension changed: limits every used channel's transmit frequency again,
// silently, then lets the channel views redisplay.
void RecheckTxFrequencies(Document& document);

}  // namespace tvr7::core
