#pragma once

#include <array>
#include <cstddef>

namespace tvr7::report {

// The sections of the print report, numbered as the print list window's check boxes.
enum class PrintSection {
    Channels = 0,
    FunctionSetup = 1,
    Keys = 2,
    Scan = 3,
    EmbeddedMessage = 4,
    LocalMessage = 5,
    DTMF = 6,
};
inline constexpr int kPrintSectionCount = 7;

// One flag per section, indexed by PrintSection.
using PrintSelection = std::array<bool, kPrintSectionCount>;

inline bool Selected(const PrintSelection& selection, PrintSection section) {
    return selection[static_cast<std::size_t>(section)];
}

}  // namespace tvr7::report
