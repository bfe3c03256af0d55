/*
 * Checks how data files are saved and opened. This covers the record's byte layout, the flags file
 * and test-data companion written beside it, refusals that leave the document as it was, values
 * settled on load, and conversion of V200 files. It also covers the question that hands a file to
 * another program version, failed saves that keep the previous files, partner file names, and the
 * startup files a new document is built from. DataFileTest gives each test a temporary folder with
 * a program folder V300 whose version list maps V300 to itself, plus a fake launcher. As a result,
 * no hand-over happens unless a test changes that list.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "DocumentFixture.h"
#include "TempDir.h"
#include "core/model/AlertKeys.h"
#include "core/model/Defaults.h"
#include "core/model/LoadFixUps.h"
#include "core/model/RecordOperations.h"
#include "core/storage/DataFile.h"
#include "core/storage/DataFileLayout.h"
#include "core/storage/RecordFields.h"
#include "core/storage/TestDataFiles.h"

namespace tvr7::core {
namespace {

using test::ReadBytes;
using test::WriteBytes;
using test::WriteText;

// Gives every number and text byte of a record its own value, so that any field that lands in
// the wrong place or is left out shows.
class DistinctFiller {
public:
    // Each number is one step of a fixed sequence, so neighbouring fields get different values.
    void operator()(const char*, std::int16_t& value) { value = static_cast<std::int16_t>(next()); }
    // Two steps fill the high and low halves. Both are below 30011, so the result stays under
    // 2^31: at most 30010 × 65536 + 30010.
    void operator()(const char*, std::int32_t& value) { value = 0x10000 * next() + next(); }
    template <std::size_t N>
    void operator()(const char*, FixedText<N>& text) {
        // Only the low byte of each step is used, so texts get arbitrary bytes rather than
        // readable characters.
        for (char& c : text.bytes) c = static_cast<char>(next() & 0xFF);
    }
    template <class T, std::size_t N>
    void operator()(const char* name, std::array<T, N>& items) {
        // Arrays are filled element by element and nested records through VisitFields, so the
        // filler reaches every field the visitor knows.
        for (T& item : items) (*this)(name, item);
    }
    template <class T>
    requires std::is_class_v<T>
    void operator()(const char*, T& record) { VisitFields(record, *this); }

private:
    // The sequence is counter = (counter × 7 + 13) mod 30011, starting from 1: 20, 153, 1084 and
    // so on, always within int16.
    int next() { return counter_ = (counter_ * 7 + 13) % 30011; }
    int counter_ = 1;
};

RadioData DistinctRecord() {
    RadioData record;
    VisitFields(record, DistinctFiller());
    // The counts are set back to values that opening accepts, because the filled values would be
    // refused. 16 and 8 are the largest counts the refusal cases below allow.
    record.channelCount = 5;
    record.dtmfMemoryCount = 16;
    record.testFrequencyCount = 0;
    record.fleetListCount = 8;
    record.modelCode.assign("MX7KA");
    record.bandIndex = 1;
    return record;
}

// Distinct values wherever loading keeps them: a record that opens byte for byte.
RadioData SettledRecord() {
    RadioData record = DistinctRecord();
    RadioFlags alertLocked{};
    // Applies the same fix-ups that opening applies, with all-zero flags, so this record comes
    // back unchanged from an open.
    FixUpLoadedRecord(record, alertLocked);
    return record;
}

class FakeLauncher : public ProcessLauncher {
public:
    // Records each path and answers as startSucceeds says. endThisProgram only counts the call, so
    // the test keeps running after a hand-over.
    bool startDetached(const std::string& path) override {
        started.push_back(path);
        return startSucceeds;
    }
    void endThisProgram() override { ++ended; }

    std::vector<std::string> started;
    bool startSucceeds = true;
    int ended = 0;
};

class DataFileTest : public test::DocumentFixture {
protected:
    DataFileTest() {
        // The program folder is named after its version, and the list maps V300 to V300, so
        // opening this version's files asks nothing.
        site.programFolder = dir.file("V300");
        site.executableName = "tvr7";
        site.versions.pairs = {{"V300", "V300"}};
        std::filesystem::create_directories(site.programFolder);
    }

    // A document with distinct values everywhere, saved unchanged as `name`.
    void SaveDistinct(const std::string& name, const RadioData& record = DistinctRecord()) {
        // The model code and band are taken from the record so the document agrees with it. The
        // flags {1, 0, 1} go to the flags file.
        document.WorkingRecord = record;
        document.modelCode = record.modelCode.fieldText();
        document.SetBand(BandLabel(record.bandIndex));
        document.workingFlags = {1, 0, 1};
        document.fileName = name;
        ASSERT_TRUE(SaveDataFile(document));
    }

    // The bytes of a file holding the record, written around SaveDataFile.
    void WriteRecord(const std::string& name, const RadioData& record) {
        // Writes the encoded record directly, without a flags file or companion, to give files
        // that SaveDataFile would not produce.
        WriteBytes(name, EncodeRadioData(record));
    }

    bool Open(const std::string& name) { return OpenDataFile(document, name, site, launcher); }

    test::TempDir dir;
    ProgramSite site;
    FakeLauncher launcher;
};

TEST_F(DataFileTest, FieldsLieAtTheirFileOffsets) {
    RadioData record;
    // Each field gets a value whose bytes all differ, so a swap or a wrong offset shows. Numbers
    // are little-endian: 0x0102 is stored as 02 01.
    record.channelCount = 0x0102;
    record.channels[0].txPower = 0x0304;
    record.channels[1].callCode2 = 0x0506;
    record.modelCode.assign("MX7KB");
    record.bandIndex = 0x0708;
    record.options.botCode.assign("B");
    record.options.resetAllowed = 0x090A;
    record.keys.pf1 = 0x0B0C;
    record.scan.priorityChannel[7] = 0x0D0E;
    record.scan.txDwellTime = 0x0F10;
    record.dtmf.selfId.assign("S");
    record.dtmf.remoteKillCode.assign("K");
    record.fleetSync.ownId = 0x11121314;
    record.fleetSync.pttIdSideTone = 0x1516;
    record.dtmfMemoryCount = 0x1718;
    record.dtmfMemory[0].digits.assign("D");
    record.testFrequencyCount = 0x191A;
    record.testFrequencies[1].setting2 = 0x1B1C;
    record.embeddedMessage.line2.assign("L");
    record.fleetListCount = 0x1D1E;
    record.fleetList[7].id = -2;

    Bytes bytes = EncodeRadioData(record);

    ASSERT_EQ(bytes.size(), kDataFileSize);
    struct Expected {
        std::size_t offset;
        std::vector<std::uint8_t> bytes;
    };
    // Channels start at offset 2 and the second one 62 bytes later, and texts are padded with
    // spaces. Fleet list entry 7 starts at 1955 + 56, with its 32-bit id 4 bytes in, so −2 is FE
    // FF FF FF.
    for (const Expected& e : std::vector<Expected>{
             {0, {0x02, 0x01}},
             {2 + 34, {0x04, 0x03}},
             {2 + 62 + 60, {0x06, 0x05}},
             {994, {'M', 'X', '7', 'K', 'B'}},
             {999, {0x08, 0x07}},
             {1001 + 22, {'B', ' '}},
             {1001 + 78, {0x0A, 0x09}},
             {1081, {0x0C, 0x0B}},
             {1089 + 16, {0x0E, 0x0D}},
             {1089 + 26, {0x10, 0x0F}},
             {1117 + 12, {'S', ' '}},
             {1117 + 94, {'K', ' '}},
             {1227 + 2, {0x14, 0x13, 0x12, 0x11}},
             {1227 + 16, {0x16, 0x15}},
             {1245, {0x18, 0x17}},
             {1247 + 2, {'D', ' '}},
             {1535, {0x1A, 0x19}},
             {1537 + 22 + 20, {0x1C, 0x1B}},
             {1889 + 32, {'L', ' '}},
             {1953, {0x1E, 0x1D}},
             {1955 + 7 * 8 + 4, {0xFE, 0xFF, 0xFF, 0xFF}},
         }) {
        std::vector<std::uint8_t> actual(
            bytes.begin() + static_cast<long>(e.offset),
            bytes.begin() + static_cast<long>(e.offset + e.bytes.size()));
        EXPECT_EQ(actual, e.bytes) << "at offset " << e.offset;
    }
    EXPECT_EQ(DecodeRadioData(bytes), record);
}

TEST_F(DataFileTest, SaveThenOpenReproducesEveryByte) {
    std::string name = dir.file("radio.dat");
    RadioData original = SettledRecord();
    SaveDistinct(name, original);

    // The file holds exactly the encoding. The flags file holds the three flags as 16-bit
    // little-endian numbers, so {1, 0, 1} becomes 1 0 0 0 1 0.
    EXPECT_EQ(ReadBytes(name), EncodeRadioData(original));
    EXPECT_EQ(ReadBytes(dir.file("radio.NVD")), (Bytes{1, 0, 0, 0, 1, 0}));
    EXPECT_FALSE(document.neverSaved);
    EXPECT_TRUE(RecordsEqual(document));

    // Both copies are cleared first, so everything checked after the open must have come from the
    // files.
    document.WorkingRecord = RadioData{};
    document.workingFlags = {};
    CopyWorkingToSaved(document);
    ASSERT_TRUE(Open(name));
    EXPECT_EQ(document.SavedRecord, original);
    EXPECT_EQ(document.WorkingRecord, original);
    EXPECT_EQ(document.savedFlags, (RadioFlags{1, 0, 1}));
    EXPECT_EQ(document.workingFlags, (RadioFlags{1, 0, 1}));
    EXPECT_EQ(document.band.label, "200 - 260 MHz");
    EXPECT_FALSE(document.suppressMessages);
}

TEST_F(DataFileTest, OpenRunsTheCallerUnderSuppressionAndClearsNeverSaved) {
    std::string name = dir.file("radio.dat");
    WriteRecord(name, DistinctRecord());
    bool suppressedWhileShown = false;
    std::string nameWhileShown;

    // The callback runs while messages are suppressed and after fileName already names the opened
    // file.
    ASSERT_TRUE(OpenDataFile(document, name, site, launcher, [&] {
        suppressedWhileShown = document.suppressMessages;
        nameWhileShown = document.fileName;
    }));

    EXPECT_TRUE(suppressedWhileShown);
    EXPECT_EQ(nameWhileShown, name);
    EXPECT_FALSE(document.neverSaved);
}

TEST_F(DataFileTest, SavingOverALargerFileLeavesOneRecord) {
    std::string name = dir.file("radio.dat");
    // Both files must end at their exact sizes, so none of the longer old content remains.
    WriteBytes(name, Bytes(5000, 0xAA));
    WriteBytes(dir.file("radio.NVD"), Bytes(40, 0xAA));

    SaveDistinct(name);

    EXPECT_EQ(ReadBytes(name).size(), kDataFileSize);
    EXPECT_EQ(ReadBytes(dir.file("radio.NVD")).size(), kFlagsFileSize);
}

TEST_F(DataFileTest, ModelCodeOfFourLettersEndsWithNul) {
    // The model code written comes from document.modelCode. With four letters, the fifth byte is
    // NUL, not a space.
    document.modelCode = "MX7K";
    document.fileName = dir.file("four.dat");
    ASSERT_TRUE(SaveDataFile(document));

    Bytes bytes = ReadBytes(dir.file("four.dat"));
    EXPECT_EQ(Bytes(bytes.begin() + 994, bytes.begin() + 999), (Bytes{'M', 'X', '7', 'K', 0}));
}

// Describes one refused input: a label that also names the test, a generator for the file's bytes,
// and the prompt that must be shown.
struct RefusedFile {
    const char* what;
    std::function<Bytes()> bytes;
    const char* message;
};

void PrintTo(const RefusedFile& file, std::ostream* os) { *os << file.what; }

class RefusedFileTest : public DataFileTest, public ::testing::WithParamInterface<RefusedFile> {};

// Sets one count through a pointer to member, so one helper serves all four lists.
Bytes WithCount(std::int16_t RadioData::*count, std::int16_t value) {
    RadioData record = DistinctRecord();
    record.*count = value;
    return EncodeRadioData(record);
}

TEST_P(RefusedFileTest, LeavesTheDocumentAsItWas) {
    std::string name = dir.file("bad.dat");
    WriteBytes(name, GetParam().bytes());
    // An unsaved change, so checking that the document stays modified proves something.
    AddChannel(document, 1, 3, "435.12500");  // an unsaved change
    RadioData working = document.WorkingRecord;
    RadioData saved = document.SavedRecord;
    prompts.expect(GetParam().message);

    EXPECT_FALSE(Open(name));

    EXPECT_EQ(document.WorkingRecord, working);
    EXPECT_EQ(document.SavedRecord, saved);
    // The document is still modified, and fileName and neverSaved are still those of the new
    // document the fixture starts with.
    EXPECT_FALSE(RecordsEqual(document));
    EXPECT_TRUE(document.neverSaved);
    EXPECT_EQ(document.fileName, "new.dat");  // a later Save must not go to the refused file
}

// Sizes just below and just above a record are version errors, and an unknown model has its own
// message. Channel, DTMF memory and test-frequency counts above 16, a negative count, and a fleet
// count above 8 are file errors.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedFileTest,
    ::testing::Values(
        RefusedFile{"short", [] { return Bytes(2018, 0); }, "file version error."},
        RefusedFile{"model",
                    [] {
                        RadioData record = DistinctRecord();
                        record.modelCode.assign("MX8ZZ");
                        return EncodeRadioData(record);
                    },
                    "Model Error!"},
        RefusedFile{"long", [] { return Bytes(2020, 0); }, "file version error."},
        RefusedFile{"channels", [] { return WithCount(&RadioData::channelCount, 17); },
                    "file error."},
        RefusedFile{"negative", [] { return WithCount(&RadioData::channelCount, -1); },
                    "file error."},
        RefusedFile{"dtmf", [] { return WithCount(&RadioData::dtmfMemoryCount, 17); },
                    "file error."},
        RefusedFile{"test", [] { return WithCount(&RadioData::testFrequencyCount, 17); },
                    "file error."},
        RefusedFile{"fleet", [] { return WithCount(&RadioData::fleetListCount, 9); },
                    "file error."}),
    [](const auto& param) { return std::string(param.param.what); });

// A file that is not there gets the same message as a bad count.
TEST_F(DataFileTest, MissingFileIsAFileError) {
    prompts.expect("file error.");
    EXPECT_FALSE(Open(dir.file("nothing.dat")));
}

// What no window could show as it is gets settled in both copies: the document opens unmodified
// and showing it later changes nothing.
TEST_F(DataFileTest, OpeningSettlesValuesWithoutAnEntryAndKeepsTheOthers) {
    RadioData record = SettledRecord();
    record.channels[0].optSignal = 3;
    record.options.totWarningTime = 3;
    record.options.voxLevel = 0;
    record.options.callResponse = 9;
    record.options.beep = 4;
    record.keys.pf1 = kKeyFunctionAlert;
    record.dtmf.groupCode = 7;
    record.dtmf.firstDigitDelay = 40;
    record.options.squelchLevel = 12;  // shown as nothing, kept
    record.options.timeOutTimer = 50;  // shown as nothing, kept
    record.keys.pf2 = 14;              // shown as "None", kept
    WriteRecord(dir.file("odd.dat"), record);
    // This flags file reads as {0, 1, 2}. After loading, the third flag comes back as 1.
    WriteBytes(dir.file("odd.NVD"), {0, 0, 1, 0, 2, 0});

    ASSERT_TRUE(Open(dir.file("odd.dat")));

    const RadioData& loaded = document.WorkingRecord;
    // Values that have no entry are replaced, for example option signal 3 becomes 0 and warning
    // time 3 becomes 5. Values shown blank or as "None" are kept as they are.
    EXPECT_EQ(loaded.channels[0].optSignal, 0);
    EXPECT_EQ(loaded.options.totWarningTime, 5);
    EXPECT_EQ(loaded.options.voxLevel, 1);
    EXPECT_EQ(loaded.options.callResponse, 0);
    EXPECT_EQ(loaded.options.beep, 1);
    EXPECT_EQ(loaded.keys.pf1, kKeyFunctionNone) << "the alert is locked";
    EXPECT_EQ(loaded.dtmf.groupCode, 255);
    EXPECT_EQ(loaded.dtmf.firstDigitDelay, 0);
    EXPECT_EQ(loaded.options.squelchLevel, 12);
    EXPECT_EQ(loaded.options.timeOutTimer, 50);
    EXPECT_EQ(loaded.keys.pf2, 14);
    EXPECT_EQ(document.workingFlags, (RadioFlags{0, 1, 1}));
    // The fix-ups reach the saved copy too, so the document opens unmodified.
    EXPECT_TRUE(RecordsEqual(document));
}

TEST_F(DataFileTest, VersionErrorIsShownInChinese) {
    language.current = UiLanguage::Chinese;
    WriteBytes(dir.file("short.dat"), Bytes(10, 0));
    // The message follows the interface language.
    prompts.expect("文件版本错误。");
    EXPECT_FALSE(Open(dir.file("short.dat")));
}

TEST_F(DataFileTest, V200FileOpensConverted) {
    RadioData record = SettledRecord();
    record.modelCode.assign("MX7KB");
    WriteRecord(dir.file("old.dat"), record);

    ASSERT_TRUE(Open(dir.file("old.dat")));

    // Conversion sets the model to MX7KA, resets scan and DTMF settings to their defaults, empties
    // the DTMF memory, and zeroes the signalling fields of each used channel.
    RadioData expected = record;
    expected.modelCode.assign("MX7KA");
    expected.scan = DefaultScanSettings();
    expected.dtmf = DefaultDtmfSettings();
    expected.dtmfMemoryCount = 0;
    for (int slot = 0; slot < record.channelCount; ++slot) {
        ChannelRecord& c = expected.channels[static_cast<std::size_t>(slot)];
        c.pttId = c.optSignal = c.signalRelation = c.callCode1 = c.callCode2 = 0;
    }
    EXPECT_EQ(document.WorkingRecord, expected);
    EXPECT_EQ(document.modelCode, "MX7KA");
    // Slots above the count keep their signalling.
    EXPECT_EQ(document.WorkingRecord.channels[5].pttId, record.channels[5].pttId);
}

class VersionQuestionTest : public DataFileTest {
protected:
    VersionQuestionTest() {
        // The message table is read from the program folder's language file. Entries 9060 to 9063
        // supply the question's lines and the failure message.
        WriteText(site.programFolder + "/language/english.ini",
                  "[Msg]\r\n9060=File version:\r\n9061=Program version:\r\n"
                  "9062=Start the program for this file?\r\n9063=No program is listed.\r\n");
        // This program does not list its own data version: V300 files belong to V400.
        site.versions.pairs = {{"V400", "V300"}};
        WriteRecord(dir.file("radio.dat"), SettledRecord());
    }

    // Both versions are shown as V3.00, written with a point, from V300.
    const std::string question =
        "Start the program for this file?\r\nFile version: V3.00\r\nProgram version: V3.00";
};

TEST_F(VersionQuestionTest, YesHandsOverToTheListedProgram) {
    prompts.expect(question, Answer::Yes);

    ASSERT_TRUE(Open(dir.file("radio.dat")));

    ASSERT_EQ(launcher.started.size(), 1u);
    // The listed folder V400 is taken beside the program folder, with the executable name
    // appended.
    EXPECT_EQ(launcher.started[0], (std::filesystem::path(dir.path()) / "V400" / "tvr7").string());
    // The program asks once to end itself. The fake returns instead, so the loaded record can
    // still be checked.
    EXPECT_EQ(launcher.ended, 1);
    EXPECT_EQ(document.WorkingRecord, SettledRecord());  // when the hand-over returns
}

TEST_F(VersionQuestionTest, NoLoadsTheFileUnchanged) {
    prompts.expect(question, Answer::No);

    ASSERT_TRUE(Open(dir.file("radio.dat")));

    EXPECT_TRUE(launcher.started.empty());
    // Answering No opens the file as usual and starts nothing.
    EXPECT_EQ(document.WorkingRecord, SettledRecord());
}

TEST_F(VersionQuestionTest, ProgramThatCannotStartKeepsThisOneRunning) {
    launcher.startSucceeds = false;
    prompts.expect(question, Answer::Yes);
    // When the start fails, the "No program is listed." message appears and the file still opens.
    prompts.expect("No program is listed.");

    ASSERT_TRUE(Open(dir.file("radio.dat")));

    EXPECT_EQ(launcher.ended, 0);
}

TEST_F(DataFileTest, FlagsFileOfAnyOtherSizeGivesZeros) {
    std::string name = dir.file("radio.dat");
    // Only a six-byte flags file is read. 0, 5 or 7 bytes give all-zero flags, and so does a
    // missing file.
    for (std::size_t size : {0, 5, 7}) {
        WriteBytes(dir.file("radio.NVD"), Bytes(size, 1));
        EXPECT_EQ(ReadFlagsFile(name), RadioFlags{}) << size;
    }
    std::filesystem::remove(dir.file("radio.NVD"));
    EXPECT_EQ(ReadFlagsFile(name), RadioFlags{});
    WriteBytes(dir.file("radio.NVD"), {1, 0, 0, 0, 2, 0});
    // The bytes 1 0 0 0 2 0 read as {1, 0, 2}.
    EXPECT_EQ(ReadFlagsFile(name), (RadioFlags{1, 0, 2}));
    EXPECT_EQ(FlagsFileName("a.dat"), "a.NVD");
}

class FailedSaveTest : public DataFileTest {
protected:
    // An unsaved change on a document that was saved as `name` before.
    void ModifySavedDocument(const std::string& name) {
        // The document is saved first so there are previous files to keep. Then a channel and a
        // flag are changed so the document counts as modified.
        SaveDistinct(name);
        previousFile = ReadBytes(name);
        AddChannel(document, 1, 9, "440.00000");
        document.workingFlags.bandExtension = 0;
    }

    Bytes previousFile;
};

TEST_F(FailedSaveTest, KeepsThePreviousFileAndTheDocumentModified) {
    std::string name = dir.file("radio.dat");
    ModifySavedDocument(name);
    RadioData saved = document.SavedRecord;
    // The flags file cannot be replaced: a folder stands in its place.
    std::filesystem::remove(dir.file("radio.NVD"));
    std::filesystem::create_directories(dir.file("radio.NVD/keep"));
    prompts.expect("file error.");

    EXPECT_FALSE(SaveDataFile(document));

    // The data file keeps its previous bytes even though only the flags file failed. The saved
    // copies stay as they were, and the document stays modified.
    EXPECT_EQ(ReadBytes(name), previousFile);
    EXPECT_EQ(document.SavedRecord, saved);
    EXPECT_EQ(document.savedFlags.bandExtension, 1);
    EXPECT_FALSE(RecordsEqual(document));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 3u) << "no temporary left behind";  // V300, radio.dat, radio.NVD
}

TEST_F(FailedSaveTest, IntoAMissingFolderKeepsNeverSaved) {
    AddChannel(document, 1, 1, "435.00000");
    document.fileName = dir.file("gone/radio.dat");
    prompts.expect("file error.");

    EXPECT_FALSE(SaveDataFile(document));

    // A failed save does not count as the first save.
    EXPECT_TRUE(document.neverSaved);
    EXPECT_FALSE(RecordsEqual(document));
}

TEST_F(FailedSaveTest, IntoAReadOnlyFolderKeepsThePreviousFile) {
    // Root ignores the folder's permission bits, so the failure cannot be produced.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    std::string name = dir.file("ro/radio.dat");
    std::filesystem::create_directories(dir.file("ro"));
    ModifySavedDocument(name);
    // With read and execute only, the old file can be read but nothing can be created in the
    // folder.
    std::filesystem::permissions(
        dir.file("ro"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    prompts.expect("file error.");

    EXPECT_FALSE(SaveDataFile(document));

    // Permissions are restored before reading, which also lets TempDir remove the folder.
    std::filesystem::permissions(dir.file("ro"), std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadBytes(name), previousFile);
    EXPECT_FALSE(RecordsEqual(document));
}

// A data file name together with the flags and companion names expected for it.
struct PartnerNames {
    const char* data;
    const char* flags;
    const char* companion;
};

void PrintTo(const PartnerNames& names, std::ostream* out) { *out << names.data; }

class PartnerNameTest : public ::testing::TestWithParam<PartnerNames> {};

TEST_P(PartnerNameTest, StayInTheFolderAndKeepTheWholeName) {
    EXPECT_EQ(FlagsFileName(GetParam().data), GetParam().flags);
    EXPECT_EQ(CompanionName(GetParam().data), GetParam().companion);
}

// A trailing .dat in either case is replaced. Any other name, including one with .dat earlier or
// in a folder, gets the suffix appended, and a name that is just ".dat" is kept whole. The flags
// suffix is always upper case and the companion's always lower case, whatever the case of the data
// name.
INSTANTIATE_TEST_SUITE_P(
    Names, PartnerNameTest,
    ::testing::Values(PartnerNames{"radio.dat", "radio.NVD", "radio.ted"},
                      PartnerNames{"/x/RADIO.DAT", "/x/RADIO.NVD", "/x/RADIO.ted"},
                      PartnerNames{"/x/site1", "/x/site1.NVD", "/x/site1.ted"},
                      PartnerNames{"ab", "ab.NVD", "ab.ted"},
                      PartnerNames{"/x/a.dat.bak", "/x/a.dat.bak.NVD", "/x/a.dat.bak.ted"},
                      PartnerNames{"/x.dat/site", "/x.dat/site.NVD", "/x.dat/site.ted"},
                      PartnerNames{"/x/.dat", "/x/.dat.NVD", "/x/.dat.ted"}));

TEST_F(DataFileTest, PartnerFileNamesAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* name;
        bool testData;
    };
    // Each name would collide with a partner file: .NVD in either case, and .ted while test data
    // is on.
    for (Case c : {Case{"doc.NVD", false}, Case{"doc.nvd", true}, Case{"x.ted", true}}) {
        document.testDataEnabled = c.testData;
        AddChannel(document, 1, 1, "435.00000");
        document.fileName = dir.file(c.name);
        prompts.expect("file error.");

        EXPECT_FALSE(SaveDataFile(document)) << c.name;

        EXPECT_TRUE(document.neverSaved);
        EXPECT_FALSE(RecordsEqual(document)) << c.name;
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            entries.push_back(entry.path().filename().string());
        }
        // Only the program folder remains, so the refusal comes before any file is written.
        EXPECT_EQ(entries, std::vector<std::string>{"V300"}) << c.name;
    }
}

TEST_F(DataFileTest, SymlinkedDocumentKeepsItsLinkAndMode) {
    namespace fs = std::filesystem;
    fs::create_directories(dir.file("store"));
    SaveDistinct(dir.file("store/radio.dat"));
    // Mode 0600 is set on the target so that any change to its mode would show.
    fs::permissions(dir.file("store/radio.dat"), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(dir.file("store/radio.dat"), dir.file("radio.dat"));
    ASSERT_TRUE(Open(dir.file("radio.dat")));
    AddChannel(document, 1, 9, "440.00000");

    ASSERT_TRUE(SaveDataFile(document));

    // Saving through the link writes the target. The link stays a link, and the target keeps its
    // mode.
    EXPECT_TRUE(fs::is_symlink(dir.file("radio.dat")));
    EXPECT_EQ(ReadBytes(dir.file("store/radio.dat")), EncodeRadioData(document.SavedRecord));
    EXPECT_EQ(fs::status(dir.file("store/radio.dat")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

class StartupFileTest : public DataFileTest {
protected:
    // Startup files lie in the program folder's Init folder, such as MX7KA_2.dat.
    std::string Init(const std::string& file) { return site.programFolder + "/Init/" + file; }

    RadioData StartupRecord(int band) {
        RadioData record = SettledRecord();
        record.bandIndex = static_cast<std::int16_t>(band);
        return record;
    }
};

TEST_F(StartupFileTest, NewDocumentTakesTheFileOfItsBand) {
    // The only startup file is for band index 2, and the test expects it to be taken.
    WriteRecord(Init("MX7KA_2.dat"), StartupRecord(2));
    WriteBytes(Init("MX7KA_2.NVD"), {0, 0, 1, 0, 0, 0});
    document.fileName = "elsewhere.dat";
    // These are set away from a new document's values to show that NewDocument resets them.
    document.neverSaved = false;

    NewDocument(document, site.programFolder);

    EXPECT_EQ(document.WorkingRecord.channels, StartupRecord(2).channels);
    EXPECT_EQ(document.WorkingRecord.options, StartupRecord(2).options);
    // The startup flags file is read too: 0 0 1 0 0 0 gives {0, 1, 0}.
    EXPECT_EQ(document.workingFlags, (RadioFlags{0, 1, 0}));
    EXPECT_EQ(document.fileName, "new.dat");
    EXPECT_TRUE(document.neverSaved);
    EXPECT_TRUE(RecordsEqual(document));
    EXPECT_EQ(document.SavedRecord, document.WorkingRecord);
}

TEST_F(StartupFileTest, FallbackKeepsModelAndBandWithoutChannels) {
    WriteRecord(Init("MX7KA_2.dat"), StartupRecord(2));
    // No startup file exists for band index 0 here.
    document.SetBand("136 - 174 MHz");

    NewDocument(document, site.programFolder);

    // The band-2 file still supplies the options, but not its channels or its band.
    EXPECT_EQ(document.WorkingRecord.channelCount, 0);
    EXPECT_EQ(document.WorkingRecord.bandIndex, 0);
    EXPECT_EQ(document.band.label, "136 - 174 MHz");
    EXPECT_EQ(document.modelCode, "MX7KA");
    EXPECT_EQ(document.WorkingRecord.options, StartupRecord(2).options);
    EXPECT_TRUE(RecordsEqual(document));
}

TEST_F(StartupFileTest, WrongSizeIsAVersionError) {
    WriteBytes(Init("MX7KA_2.dat"), Bytes(100, 0));
    // A startup file of the wrong size gets the version error, and the document starts with no
    // channels.
    prompts.expect("file version error.");

    NewDocument(document, site.programFolder);

    EXPECT_EQ(document.WorkingRecord.channelCount, 0);
    EXPECT_TRUE(RecordsEqual(document));
}

TEST_F(StartupFileTest, MissingOrDamagedFileGivesDefaultsQuietly) {
    AddChannel(document, 1, 1, "435.00000");
    // Without a startup file the options are the defaults, and no message is expected.
    NewDocument(document, site.programFolder);
    EXPECT_EQ(document.WorkingRecord.channelCount, 0);
    EXPECT_EQ(document.WorkingRecord.options, DefaultOptionFeatures());
    EXPECT_TRUE(RecordsEqual(document));

    RadioData damaged = StartupRecord(2);
    // A count of 40 is out of range, so the file's channels are not taken.
    damaged.channelCount = 40;
    WriteRecord(Init("MX7KA_2.dat"), damaged);
    NewDocument(document, site.programFolder);
    EXPECT_EQ(document.WorkingRecord.channelCount, 0);
    EXPECT_TRUE(RecordsEqual(document));
}

class CompanionTest : public DataFileTest {
protected:
    // Test data is on, so saves write the companion and opens read it.
    CompanionTest() { document.testDataEnabled = true; }
};

TEST_F(CompanionTest, SaveWritesTheCompanionBesideTheDataFile) {
    document.workingTestData[0] = 200;
    document.workingTestData[3] = -2;
    SaveDistinct(dir.file("radio.dat"));

    EXPECT_EQ(CompanionName(dir.file("radio.dat")), dir.file("radio.ted"));
    Bytes companion = ReadBytes(dir.file("radio.ted"));
    // The companion is sixteen 16-bit little-endian entries. Entry 0, 200, is at byte 0, and entry
    // 3, −2, sits at bytes 6 and 7 as FE FF.
    ASSERT_EQ(companion.size(), 32u);
    EXPECT_EQ(companion[0], 200);
    EXPECT_EQ(companion[6], 0xFE);
    EXPECT_EQ(companion[7], 0xFF);
}

TEST_F(CompanionTest, CompanionThatCannotBeWrittenFailsTheWholeSave) {
    std::string name = dir.file("radio.dat");
    SaveDistinct(name);
    Bytes previousData = ReadBytes(name);
    Bytes previousFlags = ReadBytes(dir.file("radio.NVD"));
    TestDataTable savedTable = document.savedTestData;
    document.workingTestData[2] = 99;
    AddChannel(document, 1, 9, "440.00000");
    std::filesystem::remove(dir.file("radio.ted"));
    // A folder in the companion's place makes its write fail.
    std::filesystem::create_directories(dir.file("radio.ted/keep"));
    prompts.expect("file error.");

    EXPECT_FALSE(SaveDataFile(document));

    // The data and flags files keep their previous bytes, and the saved table is unchanged: a
    // companion failure fails the whole save.
    EXPECT_EQ(ReadBytes(name), previousData);
    EXPECT_EQ(ReadBytes(dir.file("radio.NVD")), previousFlags);
    EXPECT_EQ(document.savedTestData, savedTable);
    EXPECT_FALSE(RecordsEqual(document));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++entries;
    }
    // The four entries are V300, radio.dat, radio.NVD and the radio.ted folder.
    EXPECT_EQ(entries, 4u) << "no temporary left behind";
}

TEST_F(CompanionTest, OpenWithoutCompanionKeepsThePreviousSavedTable) {
    // With no companion beside the file, the working table is taken from the previous saved table,
    // 77 here.
    document.savedTestData[5] = 77;
    WriteRecord(dir.file("plain.dat"), DistinctRecord());

    ASSERT_TRUE(Open(dir.file("plain.dat")));

    EXPECT_EQ(document.workingTestData[5], 77);
}

TEST_F(CompanionTest, OpenTakesTheCompanionAndComparesIt) {
    document.workingTestData[1] = 9;
    SaveDistinct(dir.file("radio.dat"));
    // Both copies are cleared so that the 9 can only come from the companion.
    document.workingTestData = {};
    CopyWorkingToSaved(document);

    ASSERT_TRUE(Open(dir.file("radio.dat")));
    EXPECT_EQ(document.workingTestData[1], 9);
    // The companion is loaded into both copies, and RecordsEqual compares it.
    EXPECT_TRUE(RecordsEqual(document));
    document.workingTestData[1] = 10;
    EXPECT_FALSE(RecordsEqual(document));
}

TEST_F(DataFileTest, WithTestDataOffNoCompanionIsTouched) {
    WriteBytes(dir.file("radio.ted"), Bytes(32, 5));
    SaveDistinct(dir.file("radio.dat"));
    ASSERT_TRUE(Open(dir.file("radio.dat")));

    // With test data off, saving does not write the companion and opening does not read it.
    EXPECT_EQ(ReadBytes(dir.file("radio.ted")), Bytes(32, 5));
    EXPECT_EQ(document.workingTestData, TestDataTable{});
}

}  // namespace
}  // namespace tvr7::core
