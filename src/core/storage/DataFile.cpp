/*
 * Moves a document between its data files and memory. Opening checks a file's size, model code,
 * slot counts and version, then takes its record, flags file and companion into the saved copy and
 * copies that to the working one. Saving stages the data file, the flags file and the companion in
 * one StagedWrites set, so they are replaced together. A new document is reset and then seeded
 * from a start-up data file, or from a shared fallback that is rewritten for the document's model
 * and band.
 */
#include "core/storage/DataFile.h"

#include <algorithm>
#include <optional>

#include "core/model/Defaults.h"
#include "core/model/LoadFixUps.h"
#include "core/model/RadioFamily.h"
#include "core/platform/StagedWrites.h"
#include "core/storage/DataFileLayout.h"
#include "core/storage/DocumentFileNames.h"
#include "core/storage/ProgramFolder.h"
#include "core/storage/TestDataFiles.h"

namespace tvr7::core {

namespace {

constexpr const char* kModelError = "Model Error!";

void ShowMessage(const Document& document, Msg message) {
    document.prompts().tell(MessageText(message, document.language()));
}

// A data file's bytes when the file is exactly one record long; otherwise tells why not.
std::optional<Bytes> ReadRecordFile(const Document& document, const std::string& name) {
    // A missing file is a file error and a file of any other length is a version error, so a
    // wrong-sized file is refused without being read.
    long long size = RegularFileSize(name);
    if (size < 0) {
        ShowMessage(document, Msg::FileError);
        return std::nullopt;
    }
    if (size != static_cast<long long>(kDataFileSize)) {
        ShowMessage(document, Msg::FileVersionError);
        return std::nullopt;
    }
    Bytes bytes;
    if (!ReadWholeFile(name, bytes) || bytes.size() != kDataFileSize) {
        ShowMessage(document, Msg::FileError);
        return std::nullopt;
    }
    return bytes;
}

// The question whether the program of the file's version should take over.
bool WantsOtherProgram(const Document& document, const ProgramSite& site,
                       const std::string& dataVersion) {
    std::string question = VersionQuestionText(site.programFolder, document.languageState(),
                                               dataVersion, document.firmwareVersion);
    return document.prompts().ask({question, Icon::Question, Buttons::YesNo, {}}) == Answer::Yes;
}

std::string OwnStartupFile(const Document& document, const std::string& programFolder) {
    return InProgramFolder(
        programFolder,
        family::StartupFileName(document.modelCode, BandIndexOf(document.band.label)));
}

void TakeIntoDocument(Document& document, const RadioData& record, const std::string& name) {
    document.SavedRecord = record;
    document.savedFlags = ReadFlagsFile(name);
    // Settled in the saved copy too, so that the loaded document counts as unmodified.
    FixUpLoadedRecord(document.SavedRecord, document.savedFlags);
    if (document.testDataEnabled) LoadCompanion(document, name);
}

}  // namespace

std::string DataVersionOfModel(const std::string& modelCode) {
    return family::DataVersionOfModel(modelCode);
}

RadioFlags ReadFlagsFile(const std::string& dataFileName) {
    Bytes bytes;
    std::string name = FlagsFileName(dataFileName);
    if (RegularFileSize(name) != static_cast<long long>(kFlagsFileSize) ||
        !ReadWholeFile(name, bytes)) {
        return RadioFlags{};
    }
    return FlagsFromBytes(bytes);
}

RadioFlags FlagsFromBytes(const Bytes& bytes) {
    if (bytes.size() != kFlagsFileSize) return RadioFlags{};
    return DecodeRadioFlags(bytes);
}

bool WriteFlagsFile(const std::string& dataFileName, const RadioFlags& flags) {
    return WriteFileReplacing(FlagsFileName(dataFileName), EncodeRadioFlags(flags));
}

void ConvertV200Data(RadioData& record) {
    record.scan = DefaultScanSettings();
    record.dtmf = DefaultDtmfSettings();
    record.dtmfMemoryCount = 0;
    // The count is clamped before use as a loop bound, so a negative count clears no slot and an
    // oversized one stops at kMaxChannels.
    int used = std::clamp<int>(record.channelCount, 0, kMaxChannels);
    for (int slot = 0; slot < used; ++slot) {
        ChannelRecord& channel = record.channels[static_cast<std::size_t>(slot)];
        channel.pttId = 0;
        channel.optSignal = 0;
        channel.signalRelation = 0;
        channel.callCode1 = 0;
        channel.callCode2 = 0;
    }
}

bool OpenDataFile(Document& document, const std::string& name, const ProgramSite& site,
                  ProcessLauncher& launcher, const std::function<void()>& showLoaded) {
    // A save that a killed process left half renamed is completed before the size check, so the
    // data file and the flags file read below belong to one set.
    StagedWrites::FinishInterrupted(name);
    std::optional<Bytes> bytes = ReadRecordFile(document, name);
    return bytes && OpenDataFileBytes(document, *bytes, name, site, launcher, showLoaded);
}

bool OpenDataFileBytes(Document& document, const Bytes& bytes, const std::string& name,
                       const ProgramSite& site, ProcessLauncher& launcher,
                       const std::function<void()>& showLoaded) {
    if (bytes.size() != kDataFileSize) {
        ShowMessage(document, Msg::FileVersionError);
        return false;
    }
    std::optional<RadioData> record = DecodeRadioData(bytes);
    // The model code decides the data version; an unknown code is refused with the untranslated
    // model error before anything in the document changes.
    std::string dataVersion = DataVersionOfModel(record->modelCode.fieldText());
    if (dataVersion.empty()) {
        document.prompts().tell(kModelError);
        return false;
    }
    // Editors index slots by these counts: a file outside them is damaged.
    if (!CountsInRange(*record)) {
        ShowMessage(document, Msg::FileError);
        return false;
    }
    // An incompatible V200 file is converted in place to the current model code and layout; any
    // other incompatible version asks whether to hand over to the program of that version.
    if (!IsCompatible(site.versions, document.firmwareVersion, dataVersion)) {
        if (dataVersion == family::kV200) {
            record->modelCode.assign(std::string(family::kModelCode));
            ConvertV200Data(*record);
        } else if (WantsOtherProgram(document, site, dataVersion)) {
            HandOverToProgram(site, document.languageState(), document.prompts(), launcher,
                              dataVersion);
        }
    }
    // The document changes only from here on, so every refusal above leaves it as it was.
    TakeIntoDocument(document, *record, name);
    document.fileName = name;
    // The suppression object lives until the function returns, so it covers both the copy to the
    // working record and showLoaded.
    MessageSuppression suppression(document);
    CopySavedToWorking(document);
    if (showLoaded) showLoaded();
    document.neverSaved = false;
    return true;
}

bool SaveDataFile(Document& document) {
    const std::string name = document.fileName;
    if (IsPartnerFileName(name, document.testDataEnabled)) {
        ShowMessage(document, Msg::FileError);
        return false;
    }
    // The saved copies are kept by value because CopyWorkingToSaved overwrites them before the
    // write is known to succeed; a failure puts them back.
    const RadioData previousRecord = document.SavedRecord;
    const RadioFlags previousFlags = document.savedFlags;
    const TestDataTable previousTestData = document.savedTestData;
    CopyWorkingToSaved(document);
    StagedWrites writes;
    // The && chain stops at the first stage that fails, and commit runs only when every file was
    // staged; the StagedWrites destructor removes temporaries that were never committed.
    bool written = writes.stage(name, EncodeRadioData(document.SavedRecord)) &&
                   writes.stage(FlagsFileName(name), EncodeRadioFlags(document.savedFlags)) &&
                   (!document.testDataEnabled || StageCompanion(document, name, writes)) &&
                   writes.commit();
    if (!written) {
        // The document still differs from what is on disk.
        document.SavedRecord = previousRecord;
        document.savedFlags = previousFlags;
        document.savedTestData = previousTestData;
        ShowMessage(document, Msg::FileError);
        return false;
    }
    document.neverSaved = false;
    return true;
}

std::string StartupDataFileName(const Document& document, const std::string& programFolder) {
    std::string own = OwnStartupFile(document, programFolder);
    if (RegularFileSize(own) >= 0) return own;
    return InProgramFolder(programFolder,
                           family::StartupFileName(family::kModelCode, family::kFallbackBand));
}

void LoadStartupDataFile(Document& document, const std::string& programFolder) {
    // This is decided from the model's own start-up file, not from the name chosen below, because
    // the fallback's record has to be rewritten for this model and band.
    bool isFallback = RegularFileSize(OwnStartupFile(document, programFolder)) < 0;
    std::string name = StartupDataFileName(document, programFolder);
    long long size = RegularFileSize(name);
    // A file of the wrong size is reported and left alone; a missing file is not reported, and
    // falls through to the silent path below.
    if (size >= 0 && size != static_cast<long long>(kDataFileSize)) {
        ShowMessage(document, Msg::FileVersionError);
        return;
    }
    Bytes bytes;
    // Without a usable file, the working copy, already reset by the caller, becomes the saved one.
    if (size < 0 || !ReadWholeFile(name, bytes) || bytes.size() != kDataFileSize) {
        CopyWorkingToSaved(document);
        return;
    }
    RadioData record = DecodeRadioData(bytes);
    if (!CountsInRange(record)) {
        CopyWorkingToSaved(document);
        return;
    }
    // The fallback file belongs to another model and band, so its identity is replaced and a zero
    // count drops its channels.
    if (isFallback) {
        record.modelCode.assignValueThenNul(document.modelCode);
        record.bandIndex = static_cast<std::int16_t>(BandIndexOf(document.band.label));
        record.channelCount = 0;
    }
    TakeIntoDocument(document, record, name);
    CopySavedToWorking(document);
}

void NewDocument(Document& document, const std::string& programFolder) {
    document.neverSaved = true;
    document.fileName = kNewFileName;
    ResetToDefaults(document);
    LoadStartupDataFile(document, programFolder);
    // This runs again after loading because the wrong-size path of LoadStartupDataFile returns
    // without making the saved copy match the working one.
    CopyWorkingToSaved(document);
}

}  // namespace tvr7::core
