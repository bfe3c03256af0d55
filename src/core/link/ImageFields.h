#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/link/RadioImage.h"

// The field forms of the radio image. Writers never touch a byte outside the area they are
// given, whatever the value: a value the area cannot hold is limited or dropped, never spread.
namespace tvr7::core::image {

using Bytes = std::span<std::uint8_t>;
using ConstBytes = std::span<const std::uint8_t>;

inline Bytes Area(RadioImage& image, std::size_t address, std::size_t size) {
    return Bytes(image).subspan(address, size);
}
inline ConstBytes Area(const RadioImage& image, std::size_t address, std::size_t size) {
    return ConstBytes(image).subspan(address, size);
}

// The value limited to 0..largest, so it stays inside its own byte or bits.
std::uint8_t Saturate(int value, int largest);
inline std::uint8_t ToByte(int value) { return Saturate(value, 0xFF); }

// Stored frequency digits (units of 10 Hz) as hertz, most significant byte first. No frequency,
// and a text that is not all digits, give FF FF FF FF.
void WriteFrequency(std::string_view digits, Bytes area);
// The stored frequency as the field's 8 digits (leading zeros kept), or nullopt for FF FF FF FF
// and for values the field cannot hold (1 GHz and above).
std::optional<std::string> ReadFrequency(ConstBytes area);

// A ToneCode as two bytes; anything but four hex digits is written as no tone.
void WriteTone(std::string_view code, Bytes area);
std::string ReadTone(ConstBytes area);

// One hex digit per byte, FF after the last; a character that is no digit ends the code.
void WriteDigits(std::string_view digits, Bytes area);
// Digits up to the first byte above 15.
std::string ReadDigits(ConstBytes area);

// One character per byte, FF after the last.
void WriteLine(std::string_view text, Bytes area);
// Characters up to the first FF.
std::string ReadLine(ConstBytes area);

// Characters up to the first 00 or FF, as the radio's record area ends its texts.
std::string ReadRecordText(ConstBytes area);

// Bit areas with one bit per channel position 1..16.
void SetPositionBit(RadioImage& image, std::size_t base, int position);
bool PositionBit(const RadioImage& image, std::size_t base, int position);

}  // namespace tvr7::core::image
