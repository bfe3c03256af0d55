/*
 * Declares, for each record type of the radio data, one VisitFields overload that hands every
 * field to a visitor together with its name. Readers and writers share these lists. A visitor that
 * encodes or dumps gets a const record and read-only fields, and one that decodes gets writable
 * fields. Nested records and arrays are passed whole, and the visitor recurses into them itself.
 * The order of the calls is the only place the field order is defined.
 */
#pragma once

#include <type_traits>

#include "core/model/RadioData.h"

namespace tvr7::core {

// The fields of each record with their names, in the order of the data file. One list serves
// the file codec and every other reader that needs names (the JSON dump of tvr7-cli).
// A visitor is called as visitor(name, field) with field an int16, int32, FixedText<N>,
// std::array of those or of records, or a record (which it visits with VisitFields again).

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, ChannelRecord>
void VisitFields(R& r, V&& v) {
    // The requires clause matches only this exact record type, with or without const, so each
    // record type picks exactly one overload. Moving a line here moves the field in the encoded
    // file and shifts every later field when older files are read back. Renaming a string changes
    // only the name readers see.
    v("channelNumber", r.channelNumber);
    v("FreDataOK", r.FreDataOK);
    v("rxFrequency", r.rxFrequency);
    v("txFrequency", r.txFrequency);
    v("spare1", r.spare1);
    v("txNotEntered", r.txNotEntered);
    v("decodeTone", r.decodeTone);
    v("encodeTone", r.encodeTone);
    v("spUnmute", r.spUnmute);
    v("txPower", r.txPower);
    v("channelSpacing", r.channelSpacing);
    v("busyLockout", r.busyLockout);
    v("pttId", r.pttId);
    v("autodialMemory", r.autodialMemory);
    v("spare2", r.spare2);
    v("scanAdd", r.scanAdd);
    v("spare3", r.spare3);
    v("reverse", r.reverse);
    v("talkAround", r.talkAround);
    v("optSignal", r.optSignal);
    v("signalRelation", r.signalRelation);
    v("callCode1", r.callCode1);
    v("callCode2", r.callCode2);
}

// Option fields follow the same rule: the order is the file's order, and the names are only
// labels.
template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, OptionFeatures>
void VisitFields(R& r, V&& v) {
    v("timeOutTimer", r.timeOutTimer);
    v("totWarningTime", r.totWarningTime);
    v("squelchLevel", r.squelchLevel);
    v("micSensitivity", r.micSensitivity);
    v("voicePrompt", r.voicePrompt);
    v("batterySave", r.batterySave);
    v("beep", r.beep);
    v("scramblerActivation", r.scramblerActivation);
    v("scramblerBackup", r.scramblerBackup);
    v("pttIdType", r.pttIdType);
    v("pttIdTiming", r.pttIdTiming);
    v("botCode", r.botCode);
    v("eotCode", r.eotCode);
    v("voxEnabled", r.voxEnabled);
    v("voxLevel", r.voxLevel);
    v("voxDelay", r.voxDelay);
    v("voxCancelOperation", r.voxCancelOperation);
    v("voxProceedTone", r.voxProceedTone);
    v("frequencyShow", r.frequencyShow);
    v("cloneMode", r.cloneMode);
    v("noSignallingTailElimination", r.noSignallingTailElimination);
    v("tailEliminationType", r.tailEliminationType);
    v("callResponse", r.callResponse);
    v("compander", r.compander);
    v("micNoiseReduction", r.micNoiseReduction);
    v("resetAllowed", r.resetAllowed);
}

// Four key fields only, nothing else between them.
template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, KeySettings>
void VisitFields(R& r, V&& v) {
    v("pf1", r.pf1);
    v("pf2", r.pf2);
    v("pf1Long", r.pf1Long);
    v("pf2Long", r.pf2Long);
}

// Scan settings, visited in the same fixed order.
template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, ScanSettings>
void VisitFields(R& r, V&& v) {
    v("priorityMode", r.priorityMode);
    v("priorityChannel", r.priorityChannel);
    v("lookBackTimeA", r.lookBackTimeA);
    v("lookBackTimeB", r.lookBackTimeB);
    v("revertChannel", r.revertChannel);
    v("dropoutDelayTime", r.dropoutDelayTime);
    v("txDwellTime", r.txDwellTime);
}

// Several names here ("dtmfPttId", "dtmfBotCode", "dtmfEotCode") carry a prefix that keeps them
// distinct from the option fields of the same meaning when a reader shows all fields together.
template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, DtmfSettings>
void VisitFields(R& r, V&& v) {
    v("dtmfSpeed", r.dtmfSpeed);
    v("firstDigitTime", r.firstDigitTime);
    v("firstDigitDelay", r.firstDigitDelay);
    v("starHashTone", r.starHashTone);
    v("dCodeAssignment", r.dCodeAssignment);
    v("sideTone", r.sideTone);
    v("selfId", r.selfId);
    v("groupCode", r.groupCode);
    v("autoResetTimer", r.autoResetTimer);
    v("callAlert", r.callAlert);
    v("decodingResponse", r.decodingResponse);
    v("clearToTranspond", r.clearToTranspond);
    v("stunCode", r.stunCode);
    v("stunType", r.stunType);
    v("dtmfPttId", r.dtmfPttId);
    v("dtmfBotCode", r.dtmfBotCode);
    v("dtmfEotCode", r.dtmfEotCode);
    v("remoteStunCode", r.remoteStunCode);
    v("remoteKillCode", r.remoteKillCode);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, FleetSyncSettings>
void VisitFields(R& r, V&& v) {
    v("ownFleet", r.ownFleet);
    v("ownId", r.ownId);
    v("baudRate", r.baudRate);
    v("dataTxDelay", r.dataTxDelay);
    v("messageModeTimer", r.messageModeTimer);
    v("pttIdSideTone", r.pttIdSideTone);
}

// Several record types reuse the name "number"; names are unique only within one record, and
// nesting keeps them apart.
template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, DtmfMemoryEntry>
void VisitFields(R& r, V&& v) {
    v("number", r.number);
    v("digits", r.digits);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, TestFrequencyRecord>
void VisitFields(R& r, V&& v) {
    v("number", r.number);
    v("rxFrequency", r.rxFrequency);
    v("txFrequency", r.txFrequency);
    v("setting1", r.setting1);
    v("setting2", r.setting2);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, EmbeddedMessage>
void VisitFields(R& r, V&& v) {
    v("line1", r.line1);
    v("line2", r.line2);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, FleetListEntry>
void VisitFields(R& r, V&& v) {
    v("number", r.number);
    v("fleet", r.fleet);
    v("id", r.id);
}

// The top-level record. Each count is its own field, visited just before the array it belongs to,
// and the array is handed over whole, every element included. The sub-records options, keys, scan,
// dtmf, fleetSync and embeddedMessage come back to the overloads above through the visitor.
template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, RadioData>
void VisitFields(R& r, V&& v) {
    v("channelCount", r.channelCount);
    v("channels", r.channels);
    v("modelCode", r.modelCode);
    v("bandIndex", r.bandIndex);
    v("options", r.options);
    v("keys", r.keys);
    v("scan", r.scan);
    v("dtmf", r.dtmf);
    v("fleetSync", r.fleetSync);
    v("dtmfMemoryCount", r.dtmfMemoryCount);
    v("dtmfMemory", r.dtmfMemory);
    v("testFrequencyCount", r.testFrequencyCount);
    v("testFrequencies", r.testFrequencies);
    v("embeddedMessage", r.embeddedMessage);
    v("fleetListCount", r.fleetListCount);
    v("fleetList", r.fleetList);
}

// RadioFlags is not reached through the RadioData list, so a reader that needs these three fields
// calls VisitFields on them separately.
template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, RadioFlags>
void VisitFields(R& r, V&& v) {
    v("alertEnabled", r.alertEnabled);
    v("functionEnabled", r.functionEnabled);
    v("bandExtension", r.bandExtension);
}

}  // namespace tvr7::core
