/*
 * Maps band indices to labels and back, and reads a band's two limits from fixed columns of its
 * label.
 */
#include "core/model/Band.h"

#include <array>

#include "core/model/Numbers.h"

namespace tvr7::core {

namespace {

constexpr std::array<const char*, kBandCount> kBandLabels = {"136 - 174 MHz", "200 - 260 MHz",
                                                             kUhfBandLabel};

// Gives 0 when the label is shorter than start or the text does not parse. For "136 - 174 MHz",
// columns 0..2 give 136 and columns 6..8 give 174.
double NumberAt(std::string_view label, std::size_t start, std::size_t length) {
    if (label.size() < start) return 0;
    return ParseNumber(label.substr(start, length)).value_or(0);
}

}  // namespace

std::string BandLabel(int index) {
    if (index == 0 || index == 1) return kBandLabels[static_cast<std::size_t>(index)];
    return kUhfBandLabel;
}

// The comparison is exact, so a label with other spacing gets index 0.
int BandIndexOf(std::string_view label) {
    for (std::size_t i = 0; i < kBandLabels.size(); ++i) {
        if (label == kBandLabels[i]) return static_cast<int>(i);
    }
    return 0;
}

void BandState::SetBand(std::string_view newLabel) {
    label = newLabel;
    lower = NumberAt(label, 0, 3);
    upper = NumberAt(label, 6, 3);
}

}  // namespace tvr7::core
