/*
 * Edits and compares the working channel table of a Document. A channel sits in one of the used
 * slots 0..channelCount-1, in any order, and is identified by a channel number that encodes a
 * group and a position, so lookups scan the used slots. Editors go through SetChannelField, which
 * converts frequency text and then adds, deletes or updates the channel. Related fields are kept
 * consistent (tones, busy lockout, unmute), and open views are asked to redisplay. Adding or
 * deleting rechecks every group's priority channel, and RecordsEqual tells whether the working
 * data still matches the saved data.
 */
#include "core/model/RecordOperations.h"

#include <algorithm>
#include <string>

#include "core/model/Frequency.h"
#include "core/model/Tones.h"
#include "core/text/ChannelCaptions.h"

namespace tvr7::core {

namespace {

// Carries an editor's value: the text overload fills text, the numeric overload fills number, and
// the other member stays empty or zero.
struct FieldValue {
    std::string text;
    int number = 0;
};

ChannelRecord& Slot(RadioData& record, int slot) {
    return record.channels[static_cast<std::size_t>(slot)];
}

// Clamping the stored count to 0..kMaxChannels keeps a negative or oversized count read from a
// file from indexing past the channel array.
int UsedSlots(const RadioData& record) {
    return std::clamp<int>(record.channelCount, 0, kMaxChannels);
}

bool HasTone(const FixedText<4>& tone) { return tone.fieldText() != kNoTone; }

// A busy lockout of 2 requires a decode tone; without one it falls back to 1. Every tone and
// option-signal edit ends with this check.
void RepeaterToCarrier(ChannelRecord& c) {
    if (!HasTone(c.decodeTone) && c.busyLockout == 2) c.busyLockout = 1;
}

void SetDecodeTone(ChannelRecord& c, const std::string& text, UiLanguage language) {
    // Whether a decode tone existed before the edit decides the copy below: only a first decode
    // tone, on a channel with no encode tone and a transmit frequency, is mirrored to the encode
    // tone.
    bool hadDecode = HasTone(c.decodeTone);
    std::string code = ToneCodeFromText(text, language);
    // Text that yields no tone code leaves the stored tone unchanged.
    if (!code.empty()) c.decodeTone.assign(code);
    RepeaterToCarrier(c);
    // A receive-only channel keeps no encode tone.
    bool receiveOnly = IsNoFrequency(c.txFrequency.fieldText());
    if (!HasTone(c.encodeTone) && !hadDecode && !receiveOnly) c.encodeTone = c.decodeTone;
}

void SetEncodeTone(ChannelRecord& c, const std::string& text, UiLanguage language) {
    bool hadEncode = HasTone(c.encodeTone);
    std::string code = ToneCodeFromText(text, language);
    if (!code.empty()) c.encodeTone.assign(code);
    // This mirrors the decode rule: a first encode tone also becomes the decode tone when none is
    // set, with no receive-only check.
    if (!HasTone(c.decodeTone) && !hadEncode) c.decodeTone = c.encodeTone;
    RepeaterToCarrier(c);
}

void SetOptSignal(ChannelRecord& c, const std::string& text, UiLanguage language) {
    int index = IndexOfCaption(OptSignalCaptions(language), text);
    // Index 0 turns option signalling off and resets the settings that depend on it: a busy
    // lockout of 3 and unmute values 1 and 2 return to 0. A negative index, meaning the text is
    // not in the list, leaves the signal as it was.
    if (index == 0) {
        c.optSignal = 0;
        if (c.busyLockout == 3) c.busyLockout = 0;
        if (c.spUnmute == 1 || c.spUnmute == 2) c.spUnmute = 0;
    } else if (index > 0) {
        c.optSignal = static_cast<std::int16_t>(index);
    }
    RepeaterToCarrier(c);
}

// Sets the field when the text is one of the captions; otherwise leaves it.
void SetFromCaption(std::int16_t& field, const std::vector<std::string>& captions,
                    const std::string& text) {
    int index = IndexOfCaption(captions, text);
    if (index >= 0) field = static_cast<std::int16_t>(index);
}

void ApplyFieldRule(ChannelRecord& c, ChannelFieldCode code, const FieldValue& value,
                    UiLanguage language) {
    const std::string& text = value.text;
    auto number = static_cast<std::int16_t>(value.number);
    switch (code) {
        case ChannelFieldCode::RxFrequency:
            c.rxFrequency.assign(DisplayToStored(text));
            break;
        case ChannelFieldCode::TxFrequency:
            // Empty transmit text makes the channel receive-only: no frequency, the not-entered
            // mark set, and the encode tone and reverse cleared along with it.
            if (text.empty()) {
                c.txFrequency.assign(kNoFrequency);
                c.txNotEntered = 1;
                c.encodeTone.assign(kNoTone);
                c.reverse = 0;
            } else {
                c.txFrequency.assign(DisplayToStored(text));
                c.txNotEntered = 0;
            }
            break;
        case ChannelFieldCode::DecodeTone:
            SetDecodeTone(c, text, language);
            break;
        case ChannelFieldCode::EncodeTone:
            SetEncodeTone(c, text, language);
            break;
        case ChannelFieldCode::TxPower:
            // Any text other than the first caption stores 1, including unknown text.
            c.txPower = text == CaptionAt(TxPowerCaptions(language), 0) ? 0 : 1;
            break;
        case ChannelFieldCode::ScanAddText:
            // Only the second caption stores 1; any other text stores 0.
            c.scanAdd = text == CaptionAt(ScanAddCaptions(language), 1) ? 1 : 0;
            break;
        case ChannelFieldCode::OptSignal:
            SetOptSignal(c, text, language);
            break;
        case ChannelFieldCode::PttId:
            c.pttId = static_cast<std::int16_t>(
                std::max(0, IndexOfCaption(PttIdCaptions(language), text)));
            break;
        case ChannelFieldCode::ChannelSpacing:
            c.channelSpacing = text == CaptionAt(ChannelSpacingCaptions(language), 0) ? 0 : 1;
            break;
        case ChannelFieldCode::SpUnmute:
            // The caption list depends on whether a decode tone is set, and the text is matched
            // against that list.
            SetFromCaption(c.spUnmute, UnmuteCaptions(language, HasTone(c.decodeTone)), text);
            break;
        case ChannelFieldCode::BusyLockout: {
            std::vector<std::string> choices = BusyLockoutCaptions(language);
            choices.resize(3);  // Option Signalling cannot be chosen
            // Text that matches the fourth caption or a later one is not in the shortened list, so
            // the field is left unchanged.
            SetFromCaption(c.busyLockout, choices, text);
            break;
        }
        case ChannelFieldCode::AutodialMemory:
            // The editor's number is 1-based and the stored value is 0-based: 1 stores 0, and 0
            // stores -1.
            c.autodialMemory = static_cast<std::int16_t>(value.number - 1);
            break;
        case ChannelFieldCode::ScanAdd:
            c.scanAdd = number;
            break;
        case ChannelFieldCode::Reverse:
            c.reverse = number;
            break;
        case ChannelFieldCode::TalkAround:
            c.talkAround = number;
            break;
        case ChannelFieldCode::SignalRelation:
            c.signalRelation = number;
            break;
        case ChannelFieldCode::CallCode1:
            c.callCode1 = number;
            break;
        case ChannelFieldCode::CallCode2:
            c.callCode2 = number;
            break;
    }
}

bool IsFrequencyCode(ChannelFieldCode code) {
    return code == ChannelFieldCode::RxFrequency || code == ChannelFieldCode::TxFrequency;
}

void SetField(Document& document, int group, int position, ChannelFieldCode code, FieldValue value,
              bool redisplayRow) {
    // Frequency text goes through EntryToDisplay with its kind before any branch below reads it.
    // Empty text stays empty because it means clear.
    if (IsFrequencyCode(code) && !value.text.empty()) {
        FrequencyKind kind = code == ChannelFieldCode::RxFrequency ? FrequencyKind::Receive
                                                                   : FrequencyKind::Transmit;
        value.text = EntryToDisplay(document, value.text, kind, true);
    }
    // There are four outcomes. An existing channel whose receive frequency is emptied is deleted,
    // and an existing channel otherwise takes the field. A missing channel is created only by a
    // non-empty receive frequency. Any other field on a missing channel is ignored.
    std::optional<int> slot = FindChannel(document.WorkingRecord, group, position);
    if (slot && code == ChannelFieldCode::RxFrequency && value.text.empty()) {
        DeleteChannel(document, *slot);
    } else if (slot) {
        ApplyFieldRule(Slot(document.WorkingRecord, *slot), code, value, document.language());
    } else if (code == ChannelFieldCode::RxFrequency && !value.text.empty()) {
        AddChannel(document, group, position, value.text);
    }
    // Redisplay happens whether or not the record changed: the grid row only when the caller asks,
    // the detail view every time.
    if (document.views.grid && redisplayRow) document.views.grid->RedisplayRow(position);
    if (document.views.detail) document.views.detail->RedisplayChannel();
}

// Entries are matched by their number, not their slot.
template <typename Entry, std::size_t N, typename Same>
bool EntriesEqual(const std::array<Entry, N>& saved, const std::array<Entry, N>& working, int count,
                  Same same) {
    // Both arrays must hold the same count, which RecordsEqual checks first. Each saved entry must
    // find a used working entry with the same number, so entries in a different order still
    // compare equal.
    int used = std::clamp<int>(count, 0, static_cast<int>(N));
    for (int i = 0; i < used; ++i) {
        const Entry& s = saved[static_cast<std::size_t>(i)];
        bool found = false;
        for (int j = 0; j < used && !found; ++j) {
            const Entry& w = working[static_cast<std::size_t>(j)];
            found = w.number == s.number && same(s, w);
        }
        if (!found) return false;
    }
    return true;
}

bool ChannelsEqual(const RadioData& saved, const RadioData& working) {
    int used = UsedSlots(saved);
    for (int i = 0; i < used; ++i) {
        const ChannelRecord& s = saved.channels[static_cast<std::size_t>(i)];
        const ChannelRecord* match = nullptr;
        // The same slot is tried first, then every used working slot, so a reordered table still
        // compares equal.
        if (working.channels[static_cast<std::size_t>(i)].channelNumber == s.channelNumber) {
            match = &working.channels[static_cast<std::size_t>(i)];
        }
        for (int j = 0; j < UsedSlots(working) && !match; ++j) {
            if (working.channels[static_cast<std::size_t>(j)].channelNumber == s.channelNumber) {
                match = &working.channels[static_cast<std::size_t>(j)];
            }
        }
        if (!match || !(*match == s)) return false;
    }
    return true;
}

bool DtmfEqual(const DtmfSettings& a, const DtmfSettings& b) {
    // Text fields are compared by their fieldText rather than as whole FixedText values.
    return a.dtmfSpeed == b.dtmfSpeed && a.firstDigitTime == b.firstDigitTime &&
           a.firstDigitDelay == b.firstDigitDelay && a.starHashTone == b.starHashTone &&
           a.dCodeAssignment == b.dCodeAssignment && a.sideTone == b.sideTone &&
           a.selfId.fieldText() == b.selfId.fieldText() && a.groupCode == b.groupCode &&
           a.autoResetTimer == b.autoResetTimer && a.callAlert == b.callAlert &&
           a.decodingResponse == b.decodingResponse && a.clearToTranspond == b.clearToTranspond &&
           a.stunCode.fieldText() == b.stunCode.fieldText() && a.stunType == b.stunType &&
           a.dtmfPttId == b.dtmfPttId && a.dtmfBotCode.fieldText() == b.dtmfBotCode.fieldText() &&
           a.dtmfEotCode.fieldText() == b.dtmfEotCode.fieldText() &&
           a.remoteStunCode.fieldText() == b.remoteStunCode.fieldText() &&
           a.remoteKillCode.fieldText() == b.remoteKillCode.fieldText();
}

}  // namespace

ChannelRecord NewChannel(const Document& document, int number, std::string_view rxDisplay) {
    ChannelRecord c;
    c.channelNumber = static_cast<std::int16_t>(number);
    // A new channel takes fixed defaults: the valid-data mark, no tones, power, spacing and
    // scan-add set to 1, and a transmit frequency derived from the receive text that is still
    // marked not entered.
    c.FreDataOK = 1;
    c.rxFrequency.assign(DisplayToStored(rxDisplay));
    c.txFrequency.assign(
        DisplayToStored(EntryToDisplay(document, rxDisplay, FrequencyKind::Transmit, false)));
    c.txNotEntered = 1;
    c.decodeTone.assign(kNoTone);
    c.encodeTone.assign(kNoTone);
    c.txPower = 1;
    c.channelSpacing = 1;
    c.scanAdd = 1;
    return c;
}

// Group 2, position 3 gives channel 19, and back again (19-1)/16+1 = 2 and (19-1)%16+1 = 3.
// Channel 16 maps back to group 1, position 16.
int ChannelNumberOf(int group, int position) { return (group - 1) * kPositionsPerGroup + position; }
int GroupOfChannel(int channelNumber) { return (channelNumber - 1) / kPositionsPerGroup + 1; }
int PositionOfChannel(int channelNumber) { return (channelNumber - 1) % kPositionsPerGroup + 1; }

std::optional<int> FindChannel(const RadioData& record, int group, int position) {
    int number = ChannelNumberOf(group, position);
    // Slots are not sorted by number, so the search walks all used slots, and the first match
    // wins.
    for (int slot = 0; slot < UsedSlots(record); ++slot) {
        if (record.channels[static_cast<std::size_t>(slot)].channelNumber == number) return slot;
    }
    return std::nullopt;
}

bool AddChannel(Document& document, int group, int position, std::string_view rxDisplay) {
    RadioData& record = document.WorkingRecord;
    int used = UsedSlots(record);
    if (used >= kMaxChannels) return false;
    // The new channel goes into the first unused slot rather than by number. The count then grows
    // and priorities are rechecked, since a group may now have its first channel.
    Slot(record, used) = NewChannel(document, ChannelNumberOf(group, position), rxDisplay);
    record.channelCount = static_cast<std::int16_t>(used + 1);
    RecheckPriorityChannels(document);
    return true;
}

void DeleteChannel(Document& document, int slot) {
    RadioData& record = document.WorkingRecord;
    int used = UsedSlots(record);
    if (slot < 0 || slot >= used) return;
    // Later slots shift down by one; the old last slot keeps a copy but lies past the new count.
    for (int i = slot; i + 1 < used; ++i) Slot(record, i) = Slot(record, i + 1);
    record.channelCount = static_cast<std::int16_t>(used - 1);
    RecheckPriorityChannels(document);
}

void SetChannelField(Document& document, int group, int position, ChannelFieldCode code,
                     std::string_view text, bool redisplayRow) {
    SetField(document, group, position, code, FieldValue{std::string(text), 0}, redisplayRow);
}

void SetChannelField(Document& document, int group, int position, ChannelFieldCode code, int number,
                     bool redisplayRow) {
    SetField(document, group, position, code, FieldValue{{}, number}, redisplayRow);
}

void RecheckPriorityChannels(Document& document) {
    // An open scan window reselects its group lists itself, which stores the priorities.
    if (document.views.scan) {
        document.views.scan->Redisplay();
        return;
    }
    RadioData& record = document.WorkingRecord;
    for (int group = 1; group <= kGroupCount; ++group) {
        std::int16_t& priority = record.scan.priorityChannel[static_cast<std::size_t>(group - 1)];
        bool valid = priority >= 1 && priority <= kPositionsPerGroup;
        // A priority that names an existing channel of its group is kept.
        if (valid && FindChannel(record, group, priority)) continue;
        std::int16_t last = kNoPriorityChannel;
        for (int slot = 0; slot < UsedSlots(record); ++slot) {
            int number = Slot(record, slot).channelNumber;
            // The number >= 1 test matters: channel 0 gives (0-1)/16+1 = 1 under truncating
            // division and would count for group 1. Among a group's channels the one in the
            // highest slot wins, and a group with none gets kNoPriorityChannel.
            if (number >= 1 && GroupOfChannel(number) == group) {
                last = static_cast<std::int16_t>(PositionOfChannel(number));
            }
        }
        priority = last;
    }
}

bool RecordsEqual(const Document& document) {
    const RadioData& w = document.WorkingRecord;
    const RadioData& s = document.SavedRecord;
    // Counts are compared before the entry searches, because those searches rely on equal counts.
    if (w.channelCount != s.channelCount || !ChannelsEqual(s, w)) return false;
    if (w.dtmfMemoryCount != s.dtmfMemoryCount || w.fleetListCount != s.fleetListCount ||
        w.testFrequencyCount != s.testFrequencyCount) {
        return false;
    }
    if (!EntriesEqual(s.dtmfMemory, w.dtmfMemory, s.dtmfMemoryCount,
                      [](const auto& a, const auto& b) { return a.digits == b.digits; })) {
        return false;
    }
    if (!EntriesEqual(s.fleetList, w.fleetList, s.fleetListCount, [](const auto& a, const auto& b) {
            return a.fleet == b.fleet && a.id == b.id;
        })) {
        return false;
    }
    if (!EntriesEqual(s.testFrequencies, w.testFrequencies, s.testFrequencyCount,
                      [](const auto& a, const auto& b) {
                          return a.rxFrequency == b.rxFrequency && a.txFrequency == b.txFrequency &&
                                 a.setting1 == b.setting1 && a.setting2 == b.setting2;
                      })) {
        return false;
    }
    if (w.modelCode != s.modelCode || w.bandIndex != s.bandIndex ||
        w.embeddedMessage != s.embeddedMessage) {
        return false;
    }
    if (!DtmfEqual(w.dtmf, s.dtmf)) return false;
    if (w.fleetSync != s.fleetSync || w.keys != s.keys || w.options != s.options) return false;
    if (document.workingFlags != document.savedFlags) return false;
    if (w.scan != s.scan) return false;
    // Test data counts only while it is enabled; otherwise differences in it do not mark the
    // document modified.
    if (document.testDataEnabled && document.workingTestData != document.savedTestData) {
        return false;
    }
    return true;
}

}  // namespace tvr7::core
