#pragma once

#include "core/model/Document.h"
#include "core/model/RadioData.h"

namespace tvr7::core {

// The program's one copied channel. It outlives every document, so a channel copied in one
// document can be pasted into the next; it is independent of the system clipboard.
class ChannelClipboard {
public:
    ChannelRecord curCopyUFre{};
    bool clipboardUsed = false;

    // Runs a channel-edit command letter ("X" cut, "C" copy, "V" paste, "D" delete) on the
    // channel number; true when the channel windows should show the record again.
    bool SetCHEdit(Document& document, char letter, int channelNumber);

    void Copy(const Document& document, int channelNumber);
    void Cut(Document& document, int channelNumber);
    // False, and nothing changed, when the channel would need a slot beyond the record.
    bool Paste(Document& document, int channelNumber) const;
};

// Removes the first channel with the number; nothing, not even a recheck, when there is none.
void DeleteChannelNumber(Document& document, int channelNumber);

}  // namespace tvr7::core
