#pragma once

#include <optional>
#include <string_view>

#include "core/model/Document.h"

namespace tvr7::core {

// Which channel field an editor stores; the grid passes its column number.
enum class ChannelFieldCode : int {
    RxFrequency = 1,
    TxFrequency = 2,
    DecodeTone = 3,
    EncodeTone = 4,
    TxPower = 5,
    ScanAddText = 6,
    OptSignal = 7,
    PttId = 8,
    ChannelSpacing = 9,
    SpUnmute = 10,
    BusyLockout = 11,
    AutodialMemory = 12,
    ScanAdd = 15,
    Reverse = 16,
    TalkAround = 17,
    SignalRelation = 18,
    CallCode1 = 19,
    CallCode2 = 20,
};

inline constexpr int kPositionsPerGroup = 16;
inline constexpr int kGroupCount = 8;

int ChannelNumberOf(int group, int position);
int GroupOfChannel(int channelNumber);
int PositionOfChannel(int channelNumber);

// The used slot (0-based) holding the channel of (group, position), searched in slot order.
std::optional<int> FindChannel(const RadioData& record, int group, int position);

// The channel AddChannel appends: new-channel values, the receive frequency of the display text
// and the same frequency limited to the transmit band.
ChannelRecord NewChannel(const Document& document, int number, std::string_view rxDisplay);

// Appends a new channel whose receive frequency is the display text; false, and nothing
// changed, when all slots are used.
bool AddChannel(Document& document, int group, int position, std::string_view rxDisplay);

// Removes the used slot (0-based); later slots move down one place.
void DeleteChannel(Document& document, int slot);

// The one way editors change a channel. Text values are the editing control's text; the
// numeric overload serves the codes whose value is a number or list position (12, 15..20).
void SetChannelField(Document& document, int group, int position, ChannelFieldCode code,
                     std::string_view text, bool redisplayRow);
void SetChannelField(Document& document, int group, int position, ChannelFieldCode code, int number,
                     bool redisplayRow);

// Keeps each group's priority position on a channel that exists, or 255.
void RecheckPriorityChannels(Document& document);

// False when the working record differs from the saved one: the document is modified.
bool RecordsEqual(const Document& document);

}  // namespace tvr7::core
