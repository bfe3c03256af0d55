#pragma once

// A document with every printed section filled, values at the edges of their lists included,
// for the report's page texts.

#include <string>

#include "core/model/Defaults.h"
#include "core/model/Document.h"

namespace tvr7::test {

inline void AddReportChannel(core::RadioData& record, int slot, int number, const char* rx,
                             const char* tx, const char* decode, const char* encode) {
    core::ChannelRecord& channel = record.channels[static_cast<std::size_t>(slot)];
    channel.channelNumber = static_cast<std::int16_t>(number);
    channel.FreDataOK = 1;
    channel.rxFrequency.assign(rx);
    channel.txFrequency.assign(tx);
    channel.decodeTone.assign(decode);
    channel.encodeTone.assign(encode);
}

inline void FillReportDocument(core::Document& document) {
    core::RadioData& record = document.WorkingRecord;
    // Slots out of channel order.
    AddReportChannel(record, 0, 5, "43512500", "43612500", "0108", "0205");
    AddReportChannel(record, 1, 1, "40000000", "40000000", "FFFF", "FFFF");
    AddReportChannel(record, 2, 9, "47999000", "FFFFFFFF", "0310", "80F1");
    AddReportChannel(record, 3, 2, "44000000", "44100000", "0163", "0100");
    record.channelCount = 4;
    core::ChannelRecord& five = record.channels[0];
    five.txPower = 1;
    five.channelSpacing = 1;
    five.busyLockout = 2;
    five.pttId = 3;
    five.optSignal = 1;
    five.signalRelation = 1;
    five.callCode1 = 4;
    five.callCode2 = 16;
    five.scanAdd = 1;
    five.reverse = 1;
    core::ChannelRecord& one = record.channels[1];
    one.optSignal = 2;  // FleetSync: not offered, shown in grey
    one.busyLockout = 3;
    one.pttId = 9;
    one.callCode1 = 20;
    one.talkAround = 1;
    core::ChannelRecord& nine = record.channels[2];
    nine.reverse = 1;  // no transmit frequency: shown off
    nine.txPower = 7;
    nine.signalRelation = 5;

    core::OptionFeatures& options = record.options;
    options.timeOutTimer = 4;
    options.totWarningTime = 7;
    options.squelchLevel = 3;
    options.voicePrompt = 2;
    options.batterySave = 3;
    options.tailEliminationType = 2;
    options.noSignallingTailElimination = 1;
    options.callResponse = 4;
    options.micNoiseReduction = 2;
    options.resetAllowed = 1;
    options.voxEnabled = 1;
    options.voxLevel = 6;
    options.voxDelay = 12;
    options.voxCancelOperation = 1;
    options.voxProceedTone = 0;
    document.workingFlags.alertEnabled = 0;
    document.workingFlags.bandExtension = 1;

    record.keys = {5, 15, 9, 13};  // the alert key is locked: PF2 shows None; 9 is not offered

    core::ScanSettings& scan = record.scan;
    scan.priorityMode = 1;
    scan.priorityChannel = {5, 9, 255, 255, 255, 255, 255, 255};
    scan.lookBackTimeA = 3;
    scan.lookBackTimeB = 8;
    scan.revertChannel = 3;
    scan.dropoutDelayTime = 1;
    scan.txDwellTime = 12;

    core::DtmfSettings& dtmf = record.dtmf;
    dtmf.dtmfSpeed = 4;
    dtmf.firstDigitTime = 2;
    dtmf.firstDigitDelay = 7;
    dtmf.starHashTone = 3;
    dtmf.dCodeAssignment = 12;
    dtmf.sideTone = 1;
    dtmf.dtmfBotCode.assign("12E4F");
    dtmf.dtmfEotCode.assign("ABCD");
    record.dtmfMemoryCount = 3;
    record.dtmfMemory[0].number = 3;
    record.dtmfMemory[0].digits.assignValueThenNul("123E");
    record.dtmfMemory[1].number = 16;
    record.dtmfMemory[1].digits.assignValueThenNul("F0A");
    record.dtmfMemory[2].number = 1;
    record.dtmfMemory[2].digits.assignValueThenNul("5");

    record.embeddedMessage.line1.assignValueThenNul("  Fleet 7 dispatch");
    record.embeddedMessage.line2.assign("0123456789ABCDEFGHIJKLMNOPQRSTUV");

    core::LocalMessageRecord& local = document.localMessage;
    local.band = 2;
    local.modelCode = "MX7KA";
    local.areaCode = "86  ";
    local.serialNumber.assign("SN0042");
    local.productionDate.assign("2023-05-17");
    local.maintenanceDate.assign("2024-01-09");
    local.maintenanceReason.assign("Battery contact\r\nreplaced");
    local.firmwareVersion = "V3.00";
    local.batchNumber.assign("B17");
    local.userCode.assign("U9");
    local.dealerCode.assign("D-100");
    local.stockDate.assign("2023-06-01");
    local.sellDate.assign("2023-07-02");
    local.seller.assign("Lee");

    document.fileName = "fleet.dat";
    core::CopyWorkingToSaved(document);
}

}  // namespace tvr7::test
