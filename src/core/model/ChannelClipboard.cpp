/*
 * One clipboard, shared across documents, serves the channel-edit commands, which SetCHEdit routes
 * by letter. Copy and cut store a whole channel record in curCopyUFre, but only from a slot with
 * FreDataOK 1. When there is no such slot, they mark the clip with FreDataOK 0, and a later paste
 * then deletes the target channel instead. Paste overwrites the channel with that number or
 * appends a new slot, and always gives the copy the target's number.
 */
#include "core/model/ChannelClipboard.h"

#include <algorithm>
#include <optional>

#include "core/model/RecordOperations.h"

namespace tvr7::core {

namespace {

// The clamp keeps a bad channelCount from reading past the channel array.
int UsedSlots(const RadioData& record) {
    return std::clamp<int>(record.channelCount, 0, kMaxChannels);
}

// Matches the first slot with the number, whatever its FreDataOK.
std::optional<int> SlotOfNumber(const RadioData& record, int channelNumber) {
    for (int slot = 0; slot < UsedSlots(record); ++slot) {
        if (record.channels[static_cast<std::size_t>(slot)].channelNumber == channelNumber) {
            return slot;
        }
    }
    return std::nullopt;
}

// Copy and cut take only a slot that really holds a channel.
std::optional<int> SlotWithChannel(const RadioData& record, int channelNumber) {
    for (int slot = 0; slot < UsedSlots(record); ++slot) {
        const ChannelRecord& c = record.channels[static_cast<std::size_t>(slot)];
        if (c.channelNumber == channelNumber && c.FreDataOK == 1) return slot;
    }
    return std::nullopt;
}

}  // namespace

// Copy returns false because the record itself is unchanged. clipboardUsed is set even when the
// copy finds nothing, so a later 'V' then deletes the target. A 'V' before any copy or cut does
// nothing. Paste's own false result is ignored here.
bool ChannelClipboard::SetCHEdit(Document& document, char letter, int channelNumber) {
    switch (letter) {
        case 'C':
            clipboardUsed = true;
            Copy(document, channelNumber);
            return false;
        case 'X':
            clipboardUsed = true;
            Cut(document, channelNumber);
            return true;
        case 'V':
            if (!clipboardUsed) return false;
            Paste(document, channelNumber);
            return true;
        case 'D':
            DeleteChannelNumber(document, channelNumber);
            return true;
        default:
            return false;
    }
}

void ChannelClipboard::Copy(const Document& document, int channelNumber) {
    const RadioData& record = document.WorkingRecord;
    if (std::optional<int> slot = SlotWithChannel(record, channelNumber)) {
        curCopyUFre = record.channels[static_cast<std::size_t>(*slot)];
    } else {
        curCopyUFre.FreDataOK = 0;
    }
}

// When nothing is cut, the priority channels are still rechecked, unlike DeleteChannelNumber.
void ChannelClipboard::Cut(Document& document, int channelNumber) {
    const RadioData& record = document.WorkingRecord;
    if (std::optional<int> slot = SlotWithChannel(record, channelNumber)) {
        curCopyUFre = record.channels[static_cast<std::size_t>(*slot)];
        DeleteChannelNumber(document, channelNumber);
    } else {
        curCopyUFre.FreDataOK = 0;
        RecheckPriorityChannels(document);
    }
}

// The method is const because only the document changes. An appended channel takes the first
// unused slot, and channelCount grows by one. An invalid clip deletes the target and reports true
// even when there was no channel to delete.
bool ChannelClipboard::Paste(Document& document, int channelNumber) const {
    if (curCopyUFre.FreDataOK != 1) {
        DeleteChannelNumber(document, channelNumber);
        return true;
    }
    RadioData& record = document.WorkingRecord;
    std::optional<int> slot = SlotOfNumber(record, channelNumber);
    if (!slot) {
        int used = UsedSlots(record);
        if (used >= kMaxChannels) return false;
        slot = used;
        record.channelCount = static_cast<std::int16_t>(used + 1);
    }
    ChannelRecord& target = record.channels[static_cast<std::size_t>(*slot)];
    target = curCopyUFre;
    target.channelNumber = static_cast<std::int16_t>(channelNumber);
    return true;
}

// Only the first slot with the number is removed; duplicates stay.
void DeleteChannelNumber(Document& document, int channelNumber) {
    if (std::optional<int> slot = SlotOfNumber(document.WorkingRecord, channelNumber)) {
        DeleteChannel(document, *slot);
    }
}

}  // namespace tvr7::core
