#pragma once

#include <string>
#include <string_view>

namespace tvr7::core {

class LinkEngine;

// Trailing blanks removed, cut at the first NUL, and MX7KB counted as MX7KA.
std::string NormalisedModelCode(std::string_view code);
// "TVR-7" for the TVR_7 model codes, the code itself otherwise.
std::string ModelName(const std::string& code);

// Whether the radio may be read or written: model, band, version pair, and for a write the
// killed and stunned flags. Shows the refusal itself; lowers the plan for V200 radios.
bool CheckIdentification(LinkEngine& engine);

}  // namespace tvr7::core
