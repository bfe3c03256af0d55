#pragma once

#include <map>
#include <string>

namespace tvr7::core {

// Port numbers tied to device paths, so that any device (a simulator's pseudo-terminal, a
// /dev/serial/by-id link) can be the radio's COMn.
using PortPins = std::map<int, std::string>;

inline constexpr int kLastPinnablePort = 255;

// The pins of language/mysetup.ini: keys "COM1" to "COM255" of section "language" whose value
// is not empty.
PortPins ReadPortPins(const std::string& programFolder);

}  // namespace tvr7::core
