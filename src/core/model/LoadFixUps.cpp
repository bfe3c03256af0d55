/*
 * Rewrites a loaded record and its flags so that each value the windows list has an entry.
 * Out-of-range numbers take a fallback, flags become 0 or 1, and option signalling above 2 is
 * cleared. Alert key functions are removed when the alert lock is off. Each helper edits its
 * sub-record in place.
 */
#include "core/model/LoadFixUps.h"

#include <algorithm>
#include <cstdint>

#include "core/model/AlertKeys.h"

namespace tvr7::core {

namespace {

// A value outside first..last becomes `fallback`.
void KeepWithin(std::int16_t& value, int first, int last, int fallback) {
    // Bounds are inclusive: with 1..9 and fallback 1, a voxLevel of 0 or 12 becomes 1 and 9 stays.
    if (value < first || value > last) value = static_cast<std::int16_t>(fallback);
}

void MakeFlag(std::int16_t& value) {
    // Any non-zero value, such as -1 or 2, becomes 1.
    if (value != 0) value = 1;
}

void FixUpChannels(RadioData& record) {
    // A negative or oversized count from a file is clamped so the slot loop stays within the
    // array.
    int used = std::clamp<int>(record.channelCount, 0, kMaxChannels);
    for (int slot = 0; slot < used; ++slot) {
        ChannelRecord& channel = record.channels[static_cast<std::size_t>(slot)];
        // The radio knows no option signalling beyond FleetSync.
        if (channel.optSignal > 2) channel.optSignal = 0;
    }
}

void FixUpOptions(OptionFeatures& options) {
    KeepWithin(options.totWarningTime, 5, 10, 5);
    KeepWithin(options.batterySave, 0, 3, 0);
    KeepWithin(options.micNoiseReduction, 0, 2, 0);
    KeepWithin(options.noSignallingTailElimination, 0, 2, 0);
    KeepWithin(options.tailEliminationType, 0, 3, 0);
    KeepWithin(options.pttIdType, 0, 1, 0);
    KeepWithin(options.pttIdTiming, 0, 2, 0);
    KeepWithin(options.voxLevel, 1, 9, 1);
    // Only values above 5 are reset here.
    if (options.callResponse > 5) options.callResponse = 0;
    for (std::int16_t* flag :
         {&options.beep, &options.scramblerActivation, &options.scramblerBackup,
          &options.resetAllowed, &options.cloneMode, &options.compander, &options.frequencyShow,
          &options.voxEnabled, &options.voxCancelOperation, &options.voxProceedTone}) {
        MakeFlag(*flag);
    }
}

void FixUpKeys(KeySettings& keys, const RadioFlags& flags) {
    // With the alert enabled the keys keep their codes; otherwise each key holding the alert
    // function code becomes no function.
    if (flags.alertEnabled != 0) return;
    for (std::int16_t* code : {&keys.pf1, &keys.pf2, &keys.pf1Long, &keys.pf2Long}) {
        if (*code == kKeyFunctionAlert) *code = kKeyFunctionNone;
    }
}

void FixUpDtmf(DtmfSettings& dtmf) {
    KeepWithin(dtmf.dtmfSpeed, 0, 9, 0);         // 50 .. 500 ms
    KeepWithin(dtmf.firstDigitTime, 0, 3, 0);    // Off, 100, 500, 1000 ms
    KeepWithin(dtmf.starHashTone, 0, 3, 0);      // Off, 100, 500, 1000 ms
    KeepWithin(dtmf.dCodeAssignment, 0, 16, 0);  // D code, 1 .. 16 s
    KeepWithin(dtmf.autoResetTimer, 0, 15, 0);   // Off, 1 .. 15 s
    KeepWithin(dtmf.decodingResponse, 0, 3, 0);
    KeepWithin(dtmf.firstDigitDelay, 0, 25, 0);  // Off, 100 .. 2500 ms
    // Unlike the other fallbacks, 255 lies outside the kept range.
    KeepWithin(dtmf.groupCode, 10, 15, 255);     // A .. D, "*", "#"; otherwise Off
    MakeFlag(dtmf.sideTone);
    MakeFlag(dtmf.clearToTranspond);
}

}  // namespace

void FixUpLoadedRecord(RadioData& record, RadioFlags& flags) {
    FixUpChannels(record);
    FixUpOptions(record.options);
    // The flags are made 0 or 1 before FixUpKeys reads alertEnabled.
    MakeFlag(flags.alertEnabled);
    MakeFlag(flags.functionEnabled);
    MakeFlag(flags.bandExtension);
    FixUpKeys(record.keys, flags);
    FixUpDtmf(record.dtmf);
}

}  // namespace tvr7::core
