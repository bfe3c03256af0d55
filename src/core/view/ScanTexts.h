#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/model/RadioData.h"
#include "core/model/RecordOperations.h"
#include "core/text/CaptionTables.h"
#include "core/view/ShownList.h"

namespace tvr7::core {

class Document;

// What the Scan Information window shows; the print report's scan page prints the same texts.

inline constexpr int kScanTimeCount = 4;  // look back A, look back B, dropout, dwell
inline constexpr std::array<const char*, kScanTimeCount> kScanTimeCaptions{
    "Look Back Time A[s]", "Look Back Time B[s]", "Dropout Delay Time[s]", "TX Dwell Time[s]"};

// 1.0 s to 5.0 s in half seconds.
std::vector<std::string> ScanTimeItems();
// The stored time of a time list (0 = look back A .. 3 = dwell).
std::int16_t ScanTime(const ScanSettings& scan, int index);
// The revert codes the list offers in a priority mode; an unknown mode offers what None does.
std::vector<int> RevertCodesOfMode(int mode);
std::vector<std::string> RevertItems(const WindowCaptions& texts, int mode, UiLanguage language);
// The positions of the used channels of a group, ascending.
std::vector<int> ChannelPositionsOfGroup(const RadioData& record, int group);
// "Priority Channel" and the group number.
std::string PriorityChannelCaption(const WindowCaptions& texts, int group, UiLanguage language);

struct ScanTexts {
    ShownList priorityMode;
    std::array<ShownList, kScanTimeCount> times;
    ShownList revertChannel;
    std::array<ShownList, kGroupCount> priorityChannels;  // by group - 1
};

ScanTexts ShowScanTexts(const Document& document, const WindowCaptions& texts, UiLanguage language);

}  // namespace tvr7::core
