#pragma once

#include <string>
#include <string_view>

namespace tvr7::core {

class LinkEngine;

// Trailing blanks removed, cut at the first NUL, and the older model code counted as the
// current one.
std::string NormalisedModelCode(std::string_view code);

// Whether the radio may be read or written: model, band, version pair, and for a write the
// killed and stunned flags. Shows the refusal itself; lowers the plan for V200 radios.
bool CheckIdentification(LinkEngine& engine);

}  // namespace tvr7::core
