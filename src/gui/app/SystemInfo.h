#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tvr7::gui {

// The system default locale as a locale identifier: 0x804 for a zh_CN locale, 0x409 otherwise.
std::uint32_t SystemLocaleId();

// The bytes of the table file (dec.tbl, 107 bytes); nullopt when it cannot be read whole.
inline constexpr std::size_t kDecTableSize = 107;
std::optional<std::vector<std::uint8_t>> ReadDecTable(const std::string& path);

}  // namespace tvr7::gui
