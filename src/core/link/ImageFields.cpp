/*
 * Reads and writes single fields of the radio image: frequencies, tone codes, DTMF digit strings,
 * text lines, record texts and per-position bits. Each writer fills its whole area with FF before
 * writing, so a value it rejects leaves an empty field. Each reader stops at its end marker. The
 * position-bit helpers do no range check and rely on callers passing positions 1..16.
 */
#include "core/link/ImageFields.h"

#include <algorithm>
#include <optional>

namespace tvr7::core::image {

namespace {

constexpr std::uint8_t kEmpty = 0xFF;
constexpr std::size_t kFrequencyDigits = 8;
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Accepts upper- and lower-case hex digits; anything else gives nullopt.
std::optional<std::uint8_t> HexValue(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    return std::nullopt;
}

// "*" and "#" are kept as E and F by the DTMF editor; a text from elsewhere may still hold them.
std::optional<std::uint8_t> DtmfDigitValue(char c) {
    if (c == '*') return 0x0E;
    if (c == '#') return 0x0F;
    return HexValue(c);
}

// An empty text counts as all digits; WriteFrequency tests for empty first.
bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Negative values become 0 and values above largest become largest.
std::uint8_t Saturate(int value, int largest) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, largest));
}

// Digits are in units of 10 Hz. A text shorter than 8 digits is padded on the right with zeros, so
// "1465" becomes 14650000, and longer texts are cut to 8. The largest value, 99999999 × 10, still
// fits in 32 bits; the bytes are most significant first.
void WriteFrequency(std::string_view digits, Bytes area) {
    std::fill(area.begin(), area.end(), kEmpty);
    if (digits.empty() || digits == "FFFFFFFF" || !AllDigits(digits)) return;
    std::string padded(digits.substr(0, kFrequencyDigits));
    padded.resize(kFrequencyDigits, '0');
    std::uint32_t hertz = static_cast<std::uint32_t>(std::stoul(padded)) * 10U;
    for (std::size_t i = 0; i < area.size(); ++i) {
        area[i] = static_cast<std::uint8_t>(hertz >> (8 * (area.size() - 1 - i)));
    }
}

// Hertz are divided by 10, dropping any remainder. For example, 50000000 Hz gives "5000000", which
// is padded to "05000000" below.
std::optional<std::string> ReadFrequency(ConstBytes area) {
    std::uint32_t hertz = 0;
    for (std::uint8_t byte : area) hertz = (hertz << 8) | byte;
    if (hertz == 0xFFFFFFFFU) return std::nullopt;
    std::string digits = std::to_string(hertz / 10U);
    // 1 GHz and above does not fit the field: cutting it would make another frequency.
    if (digits.size() > kFrequencyDigits) return std::nullopt;
    // The field reads its digits from the left: 50 MHz must stay 05000000, not 5000000.
    digits.insert(0, kFrequencyDigits - digits.size(), '0');
    return digits;
}

// Exactly two hex digits per byte, so four for a tone area. "1A2B" gives bytes 1A 2B, while "1A2"
// or "1A2G" leaves FF FF.
void WriteTone(std::string_view code, Bytes area) {
    std::fill(area.begin(), area.end(), kEmpty);
    if (code.size() != 2 * area.size()) return;
    for (char c : code) {
        if (!HexValue(c)) return;
    }
    for (std::size_t i = 0; i < area.size(); ++i) {
        area[i] =
            static_cast<std::uint8_t>(*HexValue(code[2 * i]) * 16 + *HexValue(code[2 * i + 1]));
    }
}

// Always upper case; an empty tone FF FF reads as "FFFF".
std::string ReadTone(ConstBytes area) {
    std::string code;
    for (std::uint8_t byte : area) {
        code += kHexDigits[byte >> 4];
        code += kHexDigits[byte & 0x0F];
    }
    return code;
}

// A character that is not a digit stops writing and leaves the rest FF, so "12*x9" gives 01 02 0E
// FF…; digits beyond the area are dropped.
void WriteDigits(std::string_view digits, Bytes area) {
    std::fill(area.begin(), area.end(), kEmpty);
    for (std::size_t i = 0; i < std::min(digits.size(), area.size()); ++i) {
        std::optional<std::uint8_t> value = DtmfDigitValue(digits[i]);
        if (!value) return;
        area[i] = *value;
    }
}

// Bytes 0..15 read back as hex characters, so a stored "*" or "#" returns as "E" or "F".
std::string ReadDigits(ConstBytes area) {
    std::string digits;
    for (std::uint8_t byte : area) {
        if (byte > 0x0F) break;
        digits += kHexDigits[byte];
    }
    return digits;
}

// Characters beyond the area are dropped; the bytes after the text stay FF.
void WriteLine(std::string_view text, Bytes area) {
    std::fill(area.begin(), area.end(), kEmpty);
    std::copy_n(text.begin(), std::min(text.size(), area.size()), area.begin());
}

std::string ReadLine(ConstBytes area) {
    std::string text;
    for (std::uint8_t byte : area) {
        if (byte == kEmpty) break;
        text += static_cast<char>(byte);
    }
    return text;
}

// Record texts end at either 00 or FF.
std::string ReadRecordText(ConstBytes area) {
    std::string text;
    for (std::uint8_t byte : area) {
        if (byte == 0x00 || byte == kEmpty) break;
        text += static_cast<char>(byte);
    }
    return text;
}

// Position 1 is bit 0 of the base byte, 8 is bit 7, and 9 is bit 0 of the next byte. Existing bits
// are kept.
void SetPositionBit(RadioImage& image, std::size_t base, int position) {
    auto index = static_cast<std::size_t>(position - 1);
    image[base + index / 8] |= static_cast<std::uint8_t>(1U << (index % 8));
}

// Same bit layout as SetPositionBit.
bool PositionBit(const RadioImage& image, std::size_t base, int position) {
    auto index = static_cast<std::size_t>(position - 1);
    return (image[base + index / 8] >> (index % 8) & 1U) != 0;
}

}  // namespace tvr7::core::image
