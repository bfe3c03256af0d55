#pragma once

#include <string>
#include <string_view>

namespace tvr7::core {

inline constexpr int kBandCount = 3;
inline constexpr const char* kUhfBandLabel = "400 - 480 MHz";
// The receive limit of the UHF band, and its transmit limit with the band extension on.
inline constexpr double kUhfExtendedUpper = 520.0;

enum class FrequencyKind { Receive = 1, Transmit = 2 };

// 0 "136 - 174 MHz", 1 "200 - 260 MHz"; every other index the UHF label.
std::string BandLabel(int index);
// The index of a label of the table; 0 for a label that is not in it.
int BandIndexOf(std::string_view label);

// The document's band: its label and the two limits read from the label.
struct BandState {
    std::string label = kUhfBandLabel;
    double lower = 400.0;
    double upper = 480.0;

    void SetBand(std::string_view newLabel);
    bool isUhf() const { return label == kUhfBandLabel; }
};

}  // namespace tvr7::core
