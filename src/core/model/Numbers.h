#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tvr7::core {

// Numbers as the program writes and reads them: always with "." as the decimal point,
// whatever the user's locale says.

// The value of a numeric text (blanks around it allowed, optional sign, decimals, exponent),
// or nullopt when the text is not a number.
std::optional<double> ParseNumber(std::string_view text);

// Fixed-point text with at least `integerDigits` digits before the point, zero-padded
// ("000.00000" is FormatFixed(v, 3, 5); "#0.0" is FormatFixed(v, 1, 1)).
std::string FormatFixed(double value, int integerDigits, int decimals);

// The shortest text that reads back as the value ("136", "480.5").
std::string FormatPlain(double value);

}  // namespace tvr7::core
