/*
 * Plain value structs for everything one radio's document holds, in the data file's field order.
 * Text fields are FixedText of the file's byte width; lists are fixed arrays with a count of the
 * leading entries in use. Each struct has a defaulted == comparing every field, pad bytes
 * included, which EditHistory relies on to tell a changed document from an unchanged one. Document
 * keeps whole RadioData and RadioFlags values as its working and saved copies.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/model/FixedText.h"

namespace tvr7::core {

// Every struct below keeps the field order of the data file, so the file codec reads like
// the file layout. int16 flags are 0 = off, 1 = on.

// One channel slot. Frequencies are 8 decimal digits in units of 10 Hz ("43512500").
struct ChannelRecord {
    std::int16_t channelNumber = 0;
    std::int16_t FreDataOK = 0;
    FixedText<8> rxFrequency;
    // Can hold kNoFrequency, "FFFFFFFF", for no frequency; RecheckTxFrequencies then leaves it as
    // it is.
    FixedText<8> txFrequency;
    std::int16_t spare1 = 0;
    std::int16_t txNotEntered = 0;
    FixedText<4> decodeTone;
    FixedText<4> encodeTone;
    std::int16_t spUnmute = 0;
    std::int16_t txPower = 0;
    std::int16_t channelSpacing = 0;
    std::int16_t busyLockout = 0;
    std::int16_t pttId = 0;
    std::int16_t autodialMemory = 0;
    std::int16_t spare2 = 0;
    std::int16_t scanAdd = 0;
    std::int16_t spare3 = 0;
    std::int16_t reverse = 0;
    std::int16_t talkAround = 0;
    // FixUpLoadedRecord sets values above 2 to 0.
    std::int16_t optSignal = 0;
    std::int16_t signalRelation = 0;
    std::int16_t callCode1 = 0;
    std::int16_t callCode2 = 0;

    // FixedText compares raw bytes, so an empty value written with a NUL differs from an untouched
    // blank one.
    bool operator==(const ChannelRecord&) const = default;
};

// The function setup.
struct OptionFeatures {
    std::int16_t timeOutTimer = 0;
    std::int16_t totWarningTime = 0;
    std::int16_t squelchLevel = 0;
    std::int16_t micSensitivity = 0;
    std::int16_t voicePrompt = 0;
    std::int16_t batterySave = 0;
    std::int16_t beep = 0;
    std::int16_t scramblerActivation = 0;
    std::int16_t scramblerBackup = 0;
    std::int16_t pttIdType = 0;
    std::int16_t pttIdTiming = 0;
    // The new-document value is "12345", written with a trailing NUL.
    FixedText<16> botCode;
    FixedText<16> eotCode;
    std::int16_t voxEnabled = 0;
    std::int16_t voxLevel = 0;
    std::int16_t voxDelay = 0;
    std::int16_t voxCancelOperation = 0;
    std::int16_t voxProceedTone = 0;
    std::int16_t frequencyShow = 0;
    std::int16_t cloneMode = 0;
    std::int16_t noSignallingTailElimination = 0;
    std::int16_t tailEliminationType = 0;
    std::int16_t callResponse = 0;
    std::int16_t compander = 0;
    std::int16_t micNoiseReduction = 0;
    std::int16_t resetAllowed = 0;

    bool operator==(const OptionFeatures&) const = default;
};

// Programmable key function codes; 255 = no function stored.
struct KeySettings {
    // A new document holds 255 here; with the alert lock off, FixUpLoadedRecord replaces the alert
    // function code with the no-function code.
    std::int16_t pf1 = 0;
    std::int16_t pf2 = 0;
    std::int16_t pf1Long = 0;
    std::int16_t pf2Long = 0;

    bool operator==(const KeySettings&) const = default;
};

inline constexpr std::int16_t kNoPriorityChannel = 255;

struct ScanSettings {
    std::int16_t priorityMode = 0;
    // New documents fill all eight entries with kNoPriorityChannel.
    std::array<std::int16_t, 8> priorityChannel{};  // entry g-1: position in group g, 255 = none
    std::int16_t lookBackTimeA = 0;
    std::int16_t lookBackTimeB = 0;
    std::int16_t revertChannel = 0;
    std::int16_t dropoutDelayTime = 0;
    std::int16_t txDwellTime = 0;

    bool operator==(const ScanSettings&) const = default;
};

struct DtmfSettings {
    std::int16_t dtmfSpeed = 0;
    std::int16_t firstDigitTime = 0;
    std::int16_t firstDigitDelay = 0;
    std::int16_t starHashTone = 0;
    std::int16_t dCodeAssignment = 0;
    std::int16_t sideTone = 0;
    FixedText<10> selfId;
    // Loading keeps 10..15 and turns anything else into 255.
    std::int16_t groupCode = 0;
    std::int16_t autoResetTimer = 0;
    std::int16_t callAlert = 0;
    std::int16_t decodingResponse = 0;
    std::int16_t clearToTranspond = 0;
    FixedText<10> stunCode;
    std::int16_t stunType = 0;
    std::int16_t dtmfPttId = 0;
    FixedText<16> dtmfBotCode;
    FixedText<16> dtmfEotCode;
    FixedText<16> remoteStunCode;
    FixedText<16> remoteKillCode;

    bool operator==(const DtmfSettings&) const = default;
};

// Held, stored and compared; no window edits it and the radio image does not carry it.
struct FleetSyncSettings {
    std::int16_t ownFleet = 0;
    // ownId, dataTxDelay and messageModeTimer are int32, wider than the int16 fields beside them.
    std::int32_t ownId = 0;
    std::int16_t baudRate = 0;
    std::int32_t dataTxDelay = 0;
    std::int32_t messageModeTimer = 0;
    std::int16_t pttIdSideTone = 0;

    bool operator==(const FleetSyncSettings&) const = default;
};

struct DtmfMemoryEntry {
    std::int16_t number = 0;
    FixedText<16> digits;

    bool operator==(const DtmfMemoryEntry&) const = default;
};

struct TestFrequencyRecord {
    std::int16_t number = 0;
    FixedText<8> rxFrequency;
    FixedText<8> txFrequency;
    std::int16_t setting1 = 0;
    std::int16_t setting2 = 0;

    bool operator==(const TestFrequencyRecord&) const = default;
};

struct EmbeddedMessage {
    FixedText<32> line1;
    FixedText<32> line2;

    bool operator==(const EmbeddedMessage&) const = default;
};

struct FleetListEntry {
    std::int16_t number = 0;
    std::int16_t fleet = 0;
    std::int32_t id = 0;

    bool operator==(const FleetListEntry&) const = default;
};

// The array sizes; the shown loops clamp counts from a file against them before walking slots.
inline constexpr int kMaxChannels = 16;
inline constexpr int kMaxDtmfMemories = 16;
inline constexpr int kMaxTestFrequencies = 16;
inline constexpr int kMaxFleetListEntries = 8;

// The document: everything programmed into one radio.
struct RadioData {
    // The number of leading channel slots in use, 0 in a new document; the shown loops walk at
    // most min(count, kMaxChannels) slots.
    std::int16_t channelCount = 0;
    std::array<ChannelRecord, kMaxChannels> channels{};
    // Stamped from Document::modelCode by CopyWorkingToSaved and read back, trimmed, by
    // CopySavedToWorking.
    FixedText<5> modelCode;
    // The index of the band label, written and read in the same two copy functions.
    std::int16_t bandIndex = 0;
    OptionFeatures options;
    KeySettings keys;
    ScanSettings scan;
    DtmfSettings dtmf;
    FleetSyncSettings fleetSync;
    std::int16_t dtmfMemoryCount = 0;
    std::array<DtmfMemoryEntry, kMaxDtmfMemories> dtmfMemory{};
    std::int16_t testFrequencyCount = 0;
    std::array<TestFrequencyRecord, kMaxTestFrequencies> testFrequencies{};
    EmbeddedMessage embeddedMessage;
    std::int16_t fleetListCount = 0;
    std::array<FleetListEntry, kMaxFleetListEntries> fleetList{};

    // EditHistory compares whole DocumentState values, this one included, before and after a user
    // event.
    bool operator==(const RadioData&) const = default;
};

// Three flags kept beside the document in a companion file.
struct RadioFlags {
    // Read by FixUpKeys: 0 clears alert functions from the keys.
    std::int16_t alertEnabled = 0;
    std::int16_t functionEnabled = 0;
    // At 1, UHF transmit frequencies may reach the extended upper limit; RecheckTxFrequencies
    // re-limits the channels after it changes.
    std::int16_t bandExtension = 0;

    bool operator==(const RadioFlags&) const = default;
};

// The radio's own identification record; read from the radio, never in data files.
struct LocalMessageRecord {
    // A new record gets 3.
    std::int16_t band = 0;
    FixedText<16> serialNumber;
    FixedText<16> productionDate;
    FixedText<16> maintenanceDate;
    FixedText<96> maintenanceReason;
    // Plain strings of any length, unlike the fixed-width fields beside them; new records take the
    // family's constants.
    std::string firmwareVersion;
    std::string modelCode;
    std::string areaCode;
    FixedText<8> batchNumber;
    FixedText<4> userCode;
    FixedText<16> dealerCode;
    FixedText<16> stockDate;
    FixedText<16> sellDate;
    FixedText<16> seller;

    bool operator==(const LocalMessageRecord&) const = default;
};

// Factory alignment values that travel with the document when the test-data marker is present.
using TestDataTable = std::array<std::int16_t, 16>;

}  // namespace tvr7::core
