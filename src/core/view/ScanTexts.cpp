/*
 * Builds the Scan Information window's lists from the working record's scan settings. These are
 * the priority mode from the caption list, four half-second time lists, and a revert list limited
 * by the priority mode. Each group also gets a list of its channel positions with the stored
 * priority channel selected. Revert entries are positions within the mode's code list, so a stored
 * code and its entry index can differ.
 */
#include "core/view/ScanTexts.h"

#include <algorithm>

#include "core/model/Document.h"

namespace tvr7::core {

namespace {

constexpr int kTimeEntries = 9;
constexpr int kModeFixed = 1;
constexpr int kModeSelected = 2;

}  // namespace

std::vector<std::string> ScanTimeItems() {
    std::vector<std::string> items;
    // half 2 gives "1.0", half 3 gives "1.5", and half 10 gives "5.0".
    for (int half = 2; half < 2 + kTimeEntries; ++half) {
        items.push_back(std::to_string(half / 2) + (half % 2 ? ".5" : ".0"));
    }
    return items;
}

// Any index above 2, or a negative one, reads the dwell time.
std::int16_t ScanTime(const ScanSettings& scan, int index) {
    switch (index) {
        case 0:
            return scan.lookBackTimeA;
        case 1:
            return scan.lookBackTimeB;
        case 2:
            return scan.dropoutDelayTime;
        default:
            return scan.txDwellTime;
    }
}

// Mode 1 offers all four codes and mode 2 only codes 2 and 3. Every other mode, 0 included, offers
// codes 0 and 1.
std::vector<int> RevertCodesOfMode(int mode) {
    if (mode == kModeFixed) return {0, 1, 2, 3};
    if (mode == kModeSelected) return {2, 3};
    return {0, 1};
}

std::vector<std::string> RevertItems(const WindowCaptions& texts, int mode, UiLanguage language) {
    const std::vector<Caption>& choices = texts.list("revertChannel");
    std::vector<std::string> items;
    for (int code : RevertCodesOfMode(mode)) {
        // Relies on the caption list holding an entry for each code up to 3.
        items.push_back(choices[static_cast<std::size_t>(code)].in(language));
    }
    return items;
}

std::vector<int> ChannelPositionsOfGroup(const RadioData& record, int group) {
    // The count is clamped so the loop stays within the kMaxChannels slots of channels.
    int used = std::clamp<int>(record.channelCount, 0, kMaxChannels);
    std::vector<int> positions;
    for (int slot = 0; slot < used; ++slot) {
        int number = record.channels[static_cast<std::size_t>(slot)].channelNumber;
        // Slots whose number is below 1 are skipped. The positions are sorted afterwards whatever
        // the slot order.
        if (number >= 1 && GroupOfChannel(number) == group) {
            positions.push_back(PositionOfChannel(number));
        }
    }
    std::sort(positions.begin(), positions.end());
    return positions;
}

std::string PriorityChannelCaption(const WindowCaptions& texts, int group, UiLanguage language) {
    return texts.control("Priority Channel").in(language) + " " + std::to_string(group);
}

ScanTexts ShowScanTexts(const Document& document, const WindowCaptions& texts,
                        UiLanguage language) {
    const ScanSettings& scan = document.WorkingRecord.scan;
    ScanTexts shown;
    std::vector<std::string> modes;
    for (const Caption& mode : texts.list("priorityMode")) modes.push_back(mode.in(language));
    // A mode the list does not offer shows empty.
    shown.priorityMode = SelectEntry(std::move(modes), scan.priorityMode);
    for (int index = 0; index < kScanTimeCount; ++index) {
        shown.times[static_cast<std::size_t>(index)] =
            SelectEntryOrFirst(ScanTimeItems(), ScanTime(scan, index));
    }
    std::vector<int> codes = RevertCodesOfMode(scan.priorityMode);
    // The stored code is looked up in the mode's codes. Mode 2 with revert 3 gives entry 1, while
    // revert 0 under mode 2 gives -1 and no selection.
    auto offered = std::find(codes.begin(), codes.end(), scan.revertChannel);
    shown.revertChannel =
        SelectEntry(RevertItems(texts, scan.priorityMode, language),
                    offered == codes.end() ? -1 : static_cast<int>(offered - codes.begin()));
    for (int group = 1; group <= kGroupCount; ++group) {
        std::vector<std::string> positions;
        for (int position : ChannelPositionsOfGroup(document.WorkingRecord, group)) {
            positions.push_back(std::to_string(position));
        }
        // Priority channels are stored one per group, at group - 1.
        int stored = scan.priorityChannel[static_cast<std::size_t>(group - 1)];
        // A priority channel that is not there shows the group's first channel.
        int entry = EntryOfText(positions, std::to_string(stored));
        // A group with no channels keeps -1 and an empty list.
        if (entry < 0 && !positions.empty()) entry = 0;
        shown.priorityChannels[static_cast<std::size_t>(group - 1)] =
            SelectEntry(std::move(positions), entry);
    }
    return shown;
}

}  // namespace tvr7::core
