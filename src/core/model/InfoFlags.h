#pragma once

#include <array>
#include <cstdint>

namespace tvr7::core {

// The three radio-information flags of Setting.ini: copies of bits 0..2 of image byte 432.
// A flag once 1 stays 1.
struct InfoFlags {
    std::array<std::int16_t, 3> flags{};

    bool operator==(const InfoFlags&) const = default;
};

}  // namespace tvr7::core
