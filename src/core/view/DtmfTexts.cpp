/*
 * Builds the DTMF window's lists and selections, and converts DTMF codes between stored and shown
 * form. One list index drives three steps: DtmfListItems builds the items, DtmfListField names the
 * DtmfSettings member, and DtmfListEntry reads that member and picks an entry. DtmfList chains
 * these over the document's working record. AutodialCodes places the record's memory entries into
 * sixteen rows by their numbers.
 */
#include "core/view/DtmfTexts.h"

#include <algorithm>

#include "core/model/Document.h"

namespace tvr7::core {

namespace {

using namespace dtmf;

constexpr int kDCodeCount = 16;

std::vector<std::string> CaptionList(const WindowCaptions& texts, const char* field,
                                     UiLanguage language) {
    std::vector<std::string> items;
    for (const Caption& entry : texts.list(field)) items.push_back(entry.in(language));
    return items;
}

// Returns rest with first put at its front; both are taken by value, so the caller's objects are
// not changed.
std::vector<std::string> After(std::string first, std::vector<std::string> rest) {
    rest.insert(rest.begin(), std::move(first));
    return rest;
}

}  // namespace

std::vector<std::string> DtmfListItems(const WindowCaptions& texts, int index,
                                       UiLanguage language) {
    std::string off = texts.control("Off").in(language);
    switch (index) {
        case kSpeed:
            return NumberItems(50, 500, 50);
        case kFirstDigitTime:
        case kStarHashTone:
            return {off, "100", "500", "1000"};
        case kFirstDigitDelay:
            return After(off, NumberItems(100, 2500, 100));
        case kDCode: {
            std::vector<std::string> items{texts.control("D Code").in(language)};
            std::string seconds = texts.control("s").in(language);
            // Entry 0 is the D Code caption and entry n reads n seconds, giving 17 entries. Stored
            // values 0 to 16 index them directly through the default case of DtmfListEntry.
            for (int n = 1; n <= kDCodeCount; ++n) items.push_back(std::to_string(n) + seconds);
            return items;
        }
        case kPttId:
            return CaptionList(texts, "pttId", language);
        case kGroupCode:
            // Here "#" comes before "*", the reverse of GroupCodeText's 14 and 15. The entry is
            // found by text, so this order does not affect selection.
            return {off, "A", "B", "C", "D", "#", "*"};
        case kAutoReset:
            return After(off, NumberItems(1, 15));
        case kCallAlert:
            return CaptionList(texts, "callAlert", language);
        case kDecodingResponse:
            return CaptionList(texts, "decodingResponse", language);
        default:
            return CaptionList(texts, "stunType", language);
    }
}

// Index 10 and any index outside 0..9 land on stunType, matching the default of DtmfListItems, so
// any index still pairs a field with a list.
std::int16_t DtmfSettings::*DtmfListField(int index) {
    switch (index) {
        case kSpeed:
            return &DtmfSettings::dtmfSpeed;
        case kFirstDigitTime:
            return &DtmfSettings::firstDigitTime;
        case kFirstDigitDelay:
            return &DtmfSettings::firstDigitDelay;
        case kStarHashTone:
            return &DtmfSettings::starHashTone;
        case kDCode:
            return &DtmfSettings::dCodeAssignment;
        case kPttId:
            return &DtmfSettings::dtmfPttId;
        case kGroupCode:
            return &DtmfSettings::groupCode;
        case kAutoReset:
            return &DtmfSettings::autoResetTimer;
        case kCallAlert:
            return &DtmfSettings::callAlert;
        case kDecodingResponse:
            return &DtmfSettings::decodingResponse;
        default:
            return &DtmfSettings::stunType;
    }
}

std::int16_t DtmfListValue(const DtmfSettings& dtmf, int index) {
    return dtmf.*DtmfListField(index);
}

int DtmfListEntry(const DtmfSettings& dtmf, int index, const std::vector<std::string>& items) {
    int stored = DtmfListValue(dtmf, index);
    switch (index) {
        case kFirstDigitDelay:
            // The stored delay is multiplied by 100: a stored 3 looks up "300". Any negative
            // result of the lookup is raised to entry 0, Off.
            return std::max(EntryOfText(items, std::to_string(stored * 100)), 0);
        case kGroupCode: {
            std::string group = GroupCodeText(stored);
            // Values outside 10 to 15 have no text and select entry 0, Off. A stored 14 gives "*",
            // which is found at entry 6.
            return group.empty() ? 0 : std::max(EntryOfText(items, group), 0);
        }
        // These lists have no fallback: a value they cannot show stays stored.
        case kCallAlert:
        case kStunType:
        case kPttId:
            return stored >= 0 && stored < static_cast<int>(items.size()) ? stored : -1;
        default:
            // Other lists use the stored value as the index, and an out-of-range value shows entry
            // 0.
            return stored >= 0 && stored < static_cast<int>(items.size()) ? stored : 0;
    }
}

ShownList DtmfList(const Document& document, const WindowCaptions& texts, int index,
                   UiLanguage language) {
    std::vector<std::string> items = DtmfListItems(texts, index, language);
    int entry = DtmfListEntry(document.WorkingRecord.dtmf, index, items);
    return SelectEntry(std::move(items), entry);
}

// E and F become "*" and "#" wherever they occur; all other characters pass unchanged.
std::string ShownDtmfCode(std::string_view stored) {
    std::string code(stored);
    std::replace(code.begin(), code.end(), 'E', '*');
    std::replace(code.begin(), code.end(), 'F', '#');
    return code;
}

std::string StoredDtmfCode(std::string_view shown) {
    std::string code(shown);
    std::replace(code.begin(), code.end(), '*', 'E');
    std::replace(code.begin(), code.end(), '#', 'F');
    return code;
}

std::string GroupCodeText(int value) {
    if (value >= 10 && value <= 13) return std::string(1, static_cast<char>('A' + value - 10));
    if (value == 14) return "*";
    if (value == 15) return "#";
    return {};
}

std::array<std::string, kAutodialRowCount> AutodialCodes(const RadioData& record) {
    std::array<std::string, kAutodialRowCount> codes;
    // The count is clamped, so the loop reads at most kMaxDtmfMemories entries, and none when the
    // count is zero or negative.
    int count = std::clamp<int>(record.dtmfMemoryCount, 0, kMaxDtmfMemories);
    for (int i = 0; i < count; ++i) {
        const DtmfMemoryEntry& entry = record.dtmfMemory[static_cast<std::size_t>(i)];
        // Rows are placed by the entry's number, 1 to 16, not by its position, and numbers outside
        // that range are skipped. A later entry with the same number overwrites an earlier one,
        // and rows that no entry names stay empty.
        if (entry.number < 1 || entry.number > kAutodialRowCount) continue;
        codes[static_cast<std::size_t>(entry.number - 1)] = ShownDtmfCode(entry.digits.fieldText());
    }
    return codes;
}

}  // namespace tvr7::core
