/*
 * BatchApply clamps and orders the position range and may first delete the channels outside it.
 * For each position it finds the channel's slot, creating the channel when the RX frequency is
 * offered, and applies the offered functions. It uses k, the offset from the first position, so
 * frequencies and tones step from channel to channel. Redisplay and the priority recheck run once
 * at the end. The functions after it normalise the batch window's boxes.
 */
#include "core/model/BatchApply.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/model/Frequency.h"
#include "core/model/Numbers.h"
#include "core/model/RecordOperations.h"
#include "core/model/Tones.h"

namespace tvr7::core {

namespace {

// Upper limit, in kHz, that CapStep applies to a step box.
constexpr int kMaxStepKhz = 1000;

// The clamp keeps a negative or oversized channelCount from indexing past the channel array.
int UsedSlots(const RadioData& record) {
    return std::clamp<int>(record.channelCount, 0, kMaxChannels);
}

ChannelRecord& SlotAt(Document& document, int slot) {
    return document.WorkingRecord.channels[static_cast<std::size_t>(slot)];
}

// The stored digits of a frequency limited to the band without a warning.
std::string LimitedStored(const Document& document, double mhz, FrequencyKind kind) {
    return DisplayToStored(FormatFixed(LimitFrequency(document, mhz, kind, false), 3, 5));
}

// The step is in kHz and is scaled to MHz. With start 146.0, step 12.5 and k 2, delta is 0.025,
// giving 146.025, or 145.975 going down.
double Stepped(double start, double stepKhz, int k, bool down) {
    double delta = stepKhz * k * 0.001;
    return down ? start - delta : start + delta;
}

// Removes floating-point noise after adding an offset; 145.1234567 becomes 145.12346.
double RoundToFiveDecimals(double mhz) { return std::round(mhz * 100000.0) / 100000.0; }

void ClearOutside(Document& document, int first, int last) {
    int slot = 0;
    while (slot < UsedSlots(document.WorkingRecord)) {
        int number = SlotAt(document, slot).channelNumber;
        // Only numbers up to kPositionsPerGroup are deleted, so channels numbered above it stay.
        if ((number < first || number > last) && number <= kPositionsPerGroup) {
            DeleteChannel(document, slot);  // the same slot index holds the next channel now
        } else {
            ++slot;
        }
    }
}

// The slot of the channel, appended when the RX frequency creates it; none when the record is
// full or the position stays empty.
std::optional<int> SlotForChannel(Document& document, const BatchFunctions& functions,
                                  const BatchParameters& p, int ch, int k) {
    // The search is in group 1. Without the RX function the existing slot is returned unchanged,
    // and a position with no channel gets nothing. With it, the stepped frequency is limited to
    // the band without a warning; for example, with rxStart 440.0, rxStep 25 and k 3, the
    // frequency is 440.075.
    std::optional<int> slot = FindChannel(document.WorkingRecord, 1, ch);
    if (!Offers(functions, BatchFunction::RxFrequency)) return slot;
    double mhz = Stepped(p.rxStart, p.rxStep, k, p.rxDown);
    std::string display =
        FormatFixed(LimitFrequency(document, mhz, FrequencyKind::Receive, false), 3, 5);
    if (slot) {
        SlotAt(document, *slot).rxFrequency.assign(DisplayToStored(display));
        return slot;
    }
    RadioData& record = document.WorkingRecord;
    int used = UsedSlots(record);
    if (used >= kMaxChannels) return std::nullopt;
    // The priority channels are rechecked once, after the whole range.
    record.channels[static_cast<std::size_t>(used)] = NewChannel(document, ch, display);
    record.channelCount = static_cast<std::int16_t>(used + 1);
    return used;
}

// Offset mode adds the signed offset to the channel's current RX value. If that value does not
// parse, the band's lower limit is used instead. Both other modes also limit the result to the
// transmit band without a warning.
void SetTxFrequency(const Document& document, ChannelRecord& c, const BatchParameters& p, int k) {
    switch (p.txMode) {
        case BatchTxMode::Default:
            c.txFrequency = c.rxFrequency;
            break;
        case BatchTxMode::Offset: {
            std::optional<double> rx =
                ParseNumber(StoredToDisplay(document, c.rxFrequency.fieldText()));
            double offset = p.offsetMinus ? -p.txOffset : p.txOffset;
            double mhz = rx ? RoundToFiveDecimals(*rx + offset) : document.band.lower;
            c.txFrequency.assign(LimitedStored(document, mhz, FrequencyKind::Transmit));
            break;
        }
        case BatchTxMode::Start:
            c.txFrequency.assign(LimitedStored(document, Stepped(p.txStart, p.txStep, k, p.txDown),
                                               FrequencyKind::Transmit));
            break;
    }
}

// The random position is clamped so that a draw of 1.0 still lands on the last entry. A stepped
// position wraps both ways: with size 50, start 2, interval 3, k 1 and down, p is -1, and ((-1 %
// 50) + 50) % 50 gives 49. A list entry with no tone code becomes kNoTone.
std::string ToneAt(const ToneStepping& tone, int k, const RandomSource& random,
                   UiLanguage language) {
    const std::vector<std::string>& list = ToneList(language);
    int size = static_cast<int>(list.size());
    int position = 0;
    if (tone.random) {
        position = std::clamp(static_cast<int>(random() * size), 0, size - 1);
    } else {
        long long step = static_cast<long long>(tone.interval) * k;
        long long p = tone.down ? tone.start - step : tone.start + step;
        position = static_cast<int>(((p % size) + size) % size);
    }
    std::string code = ToneCodeFromText(list[static_cast<std::size_t>(position)], language);
    return code.empty() ? std::string(kNoTone) : code;
}

// The order matters. Decode is set before encode, so an encode copied from decode gets this call's
// value. Reverse is set before busy lockout, because the lockout check reads the encode tone when
// reverse is 1 and the decode tone otherwise. A lockout of 2 becomes 1 when that tone is kNoTone.
void ApplyToChannel(Document& document, ChannelRecord& c, const BatchFunctions& functions,
                    const BatchParameters& p, int k, const RandomSource& random) {
    UiLanguage language = document.language();
    auto on = [&functions](BatchFunction f) { return Offers(functions, f); };
    if (on(BatchFunction::TxFrequency)) SetTxFrequency(document, c, p, k);
    if (on(BatchFunction::Decode)) c.decodeTone.assign(ToneAt(p.decode, k, random, language));
    if (on(BatchFunction::Encode)) {
        if (p.encodeSameAsDecode) {
            c.encodeTone = c.decodeTone;
        } else {
            c.encodeTone.assign(ToneAt(p.encode, k, random, language));
        }
    }
    if (on(BatchFunction::TxPower)) c.txPower = static_cast<std::int16_t>(p.power);
    if (on(BatchFunction::ChannelSpacing)) c.channelSpacing = static_cast<std::int16_t>(p.spacing);
    if (on(BatchFunction::ScanAdd)) c.scanAdd = static_cast<std::int16_t>(p.scan);
    if (on(BatchFunction::TalkAround)) c.talkAround = static_cast<std::int16_t>(p.talk);
    if (on(BatchFunction::Reverse)) c.reverse = static_cast<std::int16_t>(p.rev);
    if (on(BatchFunction::BusyLockout)) {
        c.busyLockout = static_cast<std::int16_t>(p.lockout);
        const FixedText<4>& tone = c.reverse == 1 ? c.encodeTone : c.decodeTone;
        if (tone.fieldText() == kNoTone && c.busyLockout == 2) c.busyLockout = 1;
    }
    if (on(BatchFunction::PttId)) c.pttId = static_cast<std::int16_t>(p.ptt);
}

}  // namespace

// Indexed by the enum's value; the reserved bytes in between are never read here.
bool Offers(const BatchFunctions& functions, BatchFunction function) {
    return functions[static_cast<std::size_t>(function)] != 0;
}

// Both ends are clamped and then swapped if needed, so first 9 and last 2 give positions 2..9,
// with k running from 0 to 7.
void BatchApply(Document& document, const BatchFunctions& functions,
                const BatchParameters& parameters, const RandomSource& random) {
    int first = std::clamp(parameters.first, 1, kPositionsPerGroup);
    int last = std::clamp(parameters.last, 1, kPositionsPerGroup);
    if (first > last) std::swap(first, last);
    if (parameters.clearOutside) ClearOutside(document, first, last);
    for (int ch = first; ch <= last; ++ch) {
        int k = ch - first;
        std::optional<int> slot = SlotForChannel(document, functions, parameters, ch, k);
        if (!slot) continue;
        ApplyToChannel(document, SlotAt(document, *slot), functions, parameters, k, random);
    }
    if (document.views.grid) document.views.grid->RedisplayAll();
    if (document.views.detail) document.views.detail->RedisplayChannel();
    RecheckPriorityChannels(document);
}

// A box that is not a number gives "0"; a number is reprinted in plain form.
std::string StepData(std::string_view text) {
    std::optional<double> value = ParseNumber(text);
    return value ? FormatPlain(*value) : "0";
}

std::string DefaultData(std::string_view text, std::string_view fallback) {
    return ParseNumber(text) ? std::string(text) : std::string(fallback);
}

// A fraction is cut to its whole part after the range checks, so "7.9" gives "7" and "0.5" gives
// "1".
std::string RangeData(std::string_view text) {
    std::optional<double> value = ParseNumber(text);
    if (!value || *value < 1) return "1";
    if (*value > kPositionsPerGroup) return std::to_string(kPositionsPerGroup);
    return std::to_string(static_cast<int>(*value));
}

// Text that is not a number is returned unchanged, so partly typed input survives; values below
// the cap, negative ones included, are not touched.
std::string CapStep(std::string_view text) {
    std::optional<double> value = ParseNumber(text);
    if (value && *value > kMaxStepKhz) return std::to_string(kMaxStepKhz);
    return std::string(text);
}

}  // namespace tvr7::core
