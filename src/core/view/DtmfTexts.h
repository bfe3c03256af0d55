#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/RadioData.h"
#include "core/text/CaptionTables.h"
#include "core/view/ShownList.h"

namespace tvr7::core {

class Document;

// What the DTMF window shows: its lists by the index of the window's list Combo1(i), its code
// boxes and the autodial memory; the print report's DTMF pages print the same texts.

inline constexpr int kDtmfListCount = 11;
namespace dtmf {
// The lists Combo1(i), by their index i; PTT ID, Call Alert and Stun Type are hidden in the
// window.
enum ListIndex : int {
    kSpeed = 0,
    kFirstDigitTime = 1,
    kFirstDigitDelay = 2,
    kStarHashTone = 3,
    kDCode = 4,
    kPttId = 5,
    kGroupCode = 6,
    kAutoReset = 7,
    kCallAlert = 8,
    kDecodingResponse = 9,
    kStunType = 10,
};
}  // namespace dtmf
// The caption keys of the lists' labels, by list index.
inline constexpr std::array<const char*, kDtmfListCount> kDtmfListCaptions{"DTMF Speed[ms]",
                                                                           "First Digit Time[ms]",
                                                                           "First Digit Delay[ms]",
                                                                           "* and # Tone[ms]",
                                                                           "D Code Assignment",
                                                                           "PTT ID",
                                                                           "Group Code",
                                                                           "Auto Reset Timer[s]",
                                                                           "Call Alert",
                                                                           "Decoding Response",
                                                                           "Stun Type"};
inline constexpr int kAutodialRowCount = 16;

std::vector<std::string> DtmfListItems(const WindowCaptions& texts, int index, UiLanguage language);
// The stored field behind a list, and its value.
std::int16_t DtmfSettings::*DtmfListField(int index);
std::int16_t DtmfListValue(const DtmfSettings& dtmf, int index);
// The entry a list shows for the record; -1 for none.
int DtmfListEntry(const DtmfSettings& dtmf, int index, const std::vector<std::string>& items);
ShownList DtmfList(const Document& document, const WindowCaptions& texts, int index,
                   UiLanguage language);

// A DTMF code as shown, with the radio's E and F as "*" and "#", and back.
std::string ShownDtmfCode(std::string_view stored);
std::string StoredDtmfCode(std::string_view shown);
// The group code's list entry: A..D, "*" for 14, "#" for 15; "" for anything else.
std::string GroupCodeText(int value);

// The code of each autodial memory row, 1 to 16 by index 0 to 15; "" for a row without one.
std::array<std::string, kAutodialRowCount> AutodialCodes(const RadioData& record);

}  // namespace tvr7::core
