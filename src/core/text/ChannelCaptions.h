#pragma once

#include <string>
#include <vector>

#include "core/text/UiLanguage.h"

namespace tvr7::core {

struct WindowCaptions;

// The channel fields' value lists as a caption block ("txPower", "scanAdd", "optSignal",
// "pttId", "channelSpacing", "busyLockout", "unmuteTone", "unmuteCarrier"), each indexed by the
// stored value; the channel windows fill their lists from it.
const WindowCaptions& ChannelFields();

// The same lists' texts in a language. The field rules of SetChannelField match typed or chosen
// texts against them.
std::vector<std::string> TxPowerCaptions(UiLanguage language);         // Low, High
std::vector<std::string> ScanAddCaptions(UiLanguage language);         // Del, Add
std::vector<std::string> OptSignalCaptions(UiLanguage language);       // None, DTMF, FleetSync
std::vector<std::string> PttIdCaptions(UiLanguage language);           // Off, BOT, EOT, Both
std::vector<std::string> ChannelSpacingCaptions(UiLanguage language);  // 12.5K(Narrow), 25K(Wide)
std::vector<std::string> BusyLockoutCaptions(UiLanguage language);     // Off .. Option Signalling
// Speaker unmute list: its wording depends on whether the channel has a decode tone.
std::vector<std::string> UnmuteCaptions(UiLanguage language, bool decodeToneSet);

// The channel detail window's lists ("FrmCHInfoEdit"), which the print report shows too.
std::vector<std::string> DetailOptSignalItems(UiLanguage language);  // None, DTMF
// Off, Carrier, and Repeater only while the channel has a decode tone.
std::vector<std::string> DetailBusyLockoutItems(UiLanguage language, bool decodeToneSet);
std::vector<std::string> SignalRelationItems(UiLanguage language);  // And, Or
std::vector<std::string> CallItems(UiLanguage language);            // Off, then 1 .. 16

// The "None" caption that opens every tone list.
std::string NoneCaption(UiLanguage language);

// The caption at a stored value, or "" when the value lies outside the list.
std::string CaptionAt(const std::vector<std::string>& captions, int value);
// The position of a caption in the list, or -1.
int IndexOfCaption(const std::vector<std::string>& captions, const std::string& text);

}  // namespace tvr7::core
