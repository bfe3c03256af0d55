/*
 * Builds the new-document value of each sub-record and puts them into a document, and copies the
 * working state to its saved copy and back. ResetToDefaults takes every Default function's result
 * and empties the counted lists. CopyWorkingToSaved stamps the document's model code and band into
 * the working record before copying. CopySavedToWorking reads them back out of the record, so the
 * pair stays in step. The test-data table follows both copies only while testDataEnabled is set.
 */
#include "core/model/Defaults.h"

#include "core/model/RadioFamily.h"

namespace tvr7::core {

OptionFeatures DefaultOptionFeatures() {
    OptionFeatures o;
    o.timeOutTimer = 4;
    o.totWarningTime = 5;
    o.squelchLevel = 4;
    o.micSensitivity = 0;
    o.voicePrompt = 0;
    o.batterySave = 0;
    o.beep = 1;
    o.scramblerActivation = 0;
    o.scramblerBackup = 0;
    o.pttIdType = 0;
    o.pttIdTiming = 0;
    // assignValueThenNul puts "12345" in bytes 0..4, a NUL at byte 5 and blanks after it in the
    // 16-byte field; fieldText gives back "12345".
    o.botCode.assignValueThenNul("12345");
    // An empty value leaves a NUL at byte 0, so the bytes differ from an untouched blank field
    // although fieldText returns "" for both.
    o.eotCode.assignValueThenNul("");
    o.voxEnabled = 0;
    o.voxLevel = 3;
    o.voxDelay = 17;
    o.voxCancelOperation = 0;
    o.voxProceedTone = 0;
    o.frequencyShow = 0;
    o.cloneMode = 0;
    o.noSignallingTailElimination = 0;
    o.tailEliminationType = 0;
    o.callResponse = 0;
    o.compander = 0;
    o.micNoiseReduction = 0;
    o.resetAllowed = 0;
    return o;
}

// Aggregate order is pf1, pf2, pf1Long, pf2Long: only pf2 holds a function code (1); the other
// three hold 255, no function stored.
KeySettings DefaultKeySettings() { return KeySettings{255, 1, 255, 255}; }

ScanSettings DefaultScanSettings() {
    ScanSettings s;
    s.priorityMode = 0;
    s.priorityChannel.fill(kNoPriorityChannel);
    s.lookBackTimeA = 2;
    s.lookBackTimeB = 2;
    s.revertChannel = 1;
    s.dropoutDelayTime = 3;
    s.txDwellTime = 3;
    return s;
}

DtmfSettings DefaultDtmfSettings() {
    DtmfSettings d;
    d.dtmfSpeed = 1;
    d.firstDigitTime = 0;
    d.firstDigitDelay = 10;
    d.starHashTone = 0;
    d.dCodeAssignment = 0;
    d.sideTone = 1;
    // Plain assign, unlike the fields around it: "000" then seven blanks, with no NUL marker.
    d.selfId.assign("000");
    // 255 is also the value FixUpLoadedRecord falls back to for a group code outside 10..15.
    d.groupCode = 255;
    d.autoResetTimer = 10;
    d.callAlert = 0;
    d.decodingResponse = 0;
    d.clearToTranspond = 0;
    d.stunCode.assignValueThenNul("");
    d.stunType = 0;
    d.dtmfPttId = 0;
    d.dtmfBotCode.assignValueThenNul("");
    d.dtmfEotCode.assignValueThenNul("");
    d.remoteStunCode.assignValueThenNul("");
    d.remoteKillCode.assignValueThenNul("");
    return d;
}

FleetSyncSettings DefaultFleetSyncSettings() {
    FleetSyncSettings f;
    f.ownFleet = 255;
    f.ownId = 0;
    f.baudRate = 0;
    f.dataTxDelay = 400;
    f.messageModeTimer = 10;
    f.pttIdSideTone = 1;
    return f;
}

EmbeddedMessage DefaultEmbeddedMessage() {
    EmbeddedMessage m;
    m.line1.assignValueThenNul("");
    m.line2.assignValueThenNul("");
    return m;
}

LocalMessageRecord DefaultLocalMessageRecord(const Clock& clock) {
    CalendarDate today = clock.today();
    std::string date = clock.shortDate(today);
    LocalMessageRecord r;
    r.band = 3;
    // Year, two-digit month and day, then a fixed running number; with a four-digit year the text
    // fills all 16 bytes, and assign cuts anything longer.
    r.serialNumber.assign(std::to_string(today.year) + TwoDigits(today.month) +
                          TwoDigits(today.day) + "00000001");
    r.productionDate.assignValueThenNul(date);
    r.maintenanceDate.assignValueThenNul(date);
    r.maintenanceReason.assignValueThenNul("");
    r.firmwareVersion = std::string(family::kRecordFirmwareVersion);
    r.modelCode = std::string(family::kModelCode);
    r.areaCode = "";
    // Two month digits plus "-1-E-1" fill the 8-byte field exactly.
    r.batchNumber.assign(TwoDigits(today.month) + "-1-E-1");
    r.userCode.assign("001A");
    r.dealerCode.assignValueThenNul("");
    r.stockDate.assignValueThenNul(date);
    r.sellDate.assignValueThenNul(date);
    r.seller.assignValueThenNul("");
    return r;
}

void ResetToDefaults(Document& document) {
    RadioData& record = document.WorkingRecord;
    record.options = DefaultOptionFeatures();
    record.keys = DefaultKeySettings();
    record.scan = DefaultScanSettings();
    record.dtmf = DefaultDtmfSettings();
    // Only the counts are zeroed: the arrays keep their old entries, and loops bounded by a count,
    // such as the one in RecheckTxFrequencies, pass them by.
    record.dtmfMemoryCount = 0;
    record.fleetSync = DefaultFleetSyncSettings();
    record.fleetListCount = 0;
    record.embeddedMessage = DefaultEmbeddedMessage();
    record.channelCount = 0;
    document.workingFlags = RadioFlags{};
    document.localMessage = DefaultLocalMessageRecord(document.clock());
}

void CopyWorkingToSaved(Document& document) {
    // Done before the copy so the saved record carries the current model code and band for
    // CopySavedToWorking to read back.
    document.WorkingRecord.modelCode.assignValueThenNul(document.modelCode);
    document.WorkingRecord.bandIndex = static_cast<std::int16_t>(BandIndexOf(document.band.label));
    document.SavedRecord = document.WorkingRecord;
    document.savedFlags = document.workingFlags;
    if (document.testDataEnabled) document.savedTestData = document.workingTestData;
}

void CopySavedToWorking(Document& document) {
    document.WorkingRecord = document.SavedRecord;
    document.workingFlags = document.savedFlags;
    if (document.testDataEnabled) document.workingTestData = document.savedTestData;
    // fieldText drops the pad blanks and anything from the NUL on, giving the trimmed form
    // modelCode holds.
    document.modelCode = document.WorkingRecord.modelCode.fieldText();
    document.SetBand(BandLabel(document.WorkingRecord.bandIndex));
}

}  // namespace tvr7::core
