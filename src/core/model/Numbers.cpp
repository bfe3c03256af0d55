/*
 * Reads and writes numbers with "." as the decimal point through std::from_chars and
 * std::to_chars, which ignore the locale. ParseNumber first checks the text's shape with
 * LooksNumeric, then converts it. The formatters build on the fixed or shortest to_chars output.
 */
#include "core/model/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tvr7::core {

namespace {

// Only blanks and tabs are trimmed; other white space makes the text non-numeric.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Sign, digits with at most one point, then an optional exponent: nothing from_chars would
// also take, such as "inf" or "nan".
bool LooksNumeric(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // "." and "-" have no digits and fail; ".5" and "5." pass.
    if (!digits) return false;
    if (i == text.size()) return true;
    if (text[i] != 'e' && text[i] != 'E') return false;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // An exponent needs at least one digit: "1e" and "1e+" fail, "1e5" passes.
    if (i == text.size()) return false;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (!LooksNumeric(text)) return std::nullopt;
    // The sign is taken off before from_chars, which refuses a leading "+", and put back on the
    // result.
    bool negative = text.front() == '-';
    if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out-of-range values such as "1e999" and any unread trailing text give nullopt.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::string FormatFixed(double value, int integerDigits, int decimals) {
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      std::fabs(value), std::chars_format::fixed, decimals);
    // An empty text when the digits do not fit the 64-byte buffer.
    if (error != std::errc()) return {};
    std::string text(buffer.data(), end);
    std::size_t point = text.find('.');
    std::size_t whole = point == std::string::npos ? text.size() : point;
    // Zero-padding of the whole part: FormatFixed(5.5, 3, 5) gives "005.50000".
    if (static_cast<int>(whole) < integerDigits) {
        text.insert(0, static_cast<std::size_t>(integerDigits) - whole, '0');
    }
    // A minus is added only when a non-zero digit is left, so -0.000001 with 3 decimals gives
    // "0.000", not "-0.000".
    bool negative = value < 0 && text.find_first_not_of("0.") != std::string::npos;
    return negative ? "-" + text : text;
}

std::string FormatPlain(double value) {
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc()) return {};
    return std::string(buffer.data(), end);
}

}  // namespace tvr7::core
