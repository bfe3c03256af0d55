#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tvr7::core {

// The radio's memory as the link exchanges it: 1024 bytes, of which 0..927 are transferred.
// One image lives for the whole run; bytes nobody writes keep their last value.
inline constexpr std::size_t kRadioImageSize = 1024;
using RadioImage = std::array<std::uint8_t, kRadioImageSize>;

}  // namespace tvr7::core
