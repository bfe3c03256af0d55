/*
 * Tests the settings storage layer only through its public functions: INI profile reads and
 * writes, startup settings kept in language/mysetup.ini, the binary flag, batch, test data and
 * marker files, the version table, language text with its code pages, staged multi-file writes
 * with crash recovery, and the choice of settings folder. Each test prepares files with the
 * ReadText/WriteText/ReadBytes/WriteBytes helpers, calls the function under test, then compares
 * exact bytes. Crash tests fork a child that stages or renames and then dies by SIGKILL, so the
 * parent can inspect what a killed process leaves behind. Two pieces of process-wide state are
 * touched: the static StagedWrites::afterRename hook, which StagedSetTest resets, and the HOME and
 * XDG_CONFIG_HOME variables, which the last test puts back.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>

#include "TempDir.h"
#include "core/platform/StagedWrites.h"
#include "core/platform/TextEncoding.h"
#include "core/storage/BatchFunctionSet.h"
#include "core/storage/InfoFlagsFile.h"
#include "core/storage/IniFile.h"
#include "core/storage/LanguageText.h"
#include "core/storage/ProgramFolder.h"
#include "core/storage/StartupSettings.h"
#include "core/storage/TestDataFiles.h"
#include "core/storage/VersionTable.h"
#include "core/storage/WindowPlacement.h"

namespace tvr7::core {
namespace {

using test::ReadBytes;
using test::ReadText;
using test::WriteBytes;
using test::WriteText;

// Gives each test a fresh temporary directory holding an empty program folder named V300; tests
// place language/, Setting.ini and similar files beneath it.
class SettingsFilesTest : public ::testing::Test {
protected:
    SettingsFilesTest() : program(dir.file("V300")) {
        std::filesystem::create_directories(program);
    }

    // Declared before program because members are built in declaration order, and program's
    // initializer already calls dir.file.
    test::TempDir dir;
    std::string program;
};

TEST_F(SettingsFilesTest, ProfileReadMatchesWithoutCaseAndTrims) {
    std::string ini = dir.file("a.ini");
    // The file has a comment, an earlier section owning a "key" that must not leak into Language,
    // a header padded inside its brackets, a padded key and value, a quoted value, and a ten-digit
    // value.
    WriteText(ini,
              "; comment\r\n[Other]\r\nkey=wrong\r\n[ Language ]\r\n  ComPort  =  7  \r\n"
              "quoted=\" spaced \"\r\nlong=0123456789\r\n");
    struct Case {
        const char* section;
        const char* key;
        std::size_t buffer;
        const char* expected;
    };
    // The buffer size caps the result the way a C string buffer does: with 5 the value
    // "0123456789" comes back as "0123", four characters, one byte being kept for the terminator.
    // A key found only in another section and a missing section both yield the fallback.
    for (const Case& c : std::vector<Case>{
             {"language", "comport", 512, "7"},
             {"LANGUAGE", "COMPORT", 512, "7"},
             {"language", "quoted", 512, " spaced "},
             {"language", "long", 5, "0123"},
             {"language", "key", 512, "fallback"},
             {"missing", "comport", 512, "fallback"},
         }) {
        EXPECT_EQ(ReadProfileString(ini, c.section, c.key, "fallback", c.buffer), c.expected)
            << c.section << "/" << c.key;
    }
    // A file that does not exist is not an error; the default comes back.
    EXPECT_EQ(ReadProfileString(dir.file("none.ini"), "a", "b", "x", 512), "x");
}

TEST_F(SettingsFilesTest, ProfileWriteChangesOnlyItsLine) {
    std::string ini = dir.file("a.ini");
    std::string before = "; keep me\r\n[language]\r\nIsFirstRun = 1\r\ncomPort=1\r\n\r\n[x]\r\ny=2";
    WriteText(ini, before);

    // The matching line is rewritten in place as key=value with no spaces and with the caller's
    // spelling of the key; the section header keeps the file's own spelling, and every other byte
    // stays as it was.
    ASSERT_TRUE(WriteProfileString(ini, "LANGUAGE", "isfirstrun", "0"));
    EXPECT_EQ(ReadText(ini),
              "; keep me\r\n[language]\r\nisfirstrun=0\r\ncomPort=1\r\n\r\n[x]\r\ny=2");

    // A new key goes right after the last entry of its section, ahead of the blank line that
    // separates it from [x].
    ASSERT_TRUE(WriteProfileString(ini, "language", "StopBit", "1"));
    EXPECT_EQ(
        ReadText(ini),
        "; keep me\r\n[language]\r\nisfirstrun=0\r\ncomPort=1\r\nStopBit=1\r\n\r\n[x]\r\ny=2");

    // The file's last line "y=2" had no line end, so one is added before z=3 is appended.
    ASSERT_TRUE(WriteProfileString(ini, "x", "z", "3"));
    EXPECT_EQ(ReadText(ini),
              "; keep me\r\n[language]\r\nisfirstrun=0\r\ncomPort=1\r\nStopBit=1\r\n\r\n[x]\r\ny=2"
              "\r\nz=3\r\n");

    // An unknown section is appended at the end of the file with its header.
    ASSERT_TRUE(WriteProfileString(ini, "new", "k", "v"));
    EXPECT_TRUE(ReadText(ini).ends_with("z=3\r\n[new]\r\nk=v\r\n"));

    // A missing file is created holding just the section and key, with CR LF ends.
    ASSERT_TRUE(WriteProfileString(dir.file("fresh.ini"), "s", "k", "v"));
    EXPECT_EQ(ReadText(dir.file("fresh.ini")), "[s]\r\nk=v\r\n");
}

// ClearFirstRun stores IsFirstRun as the text "0", and WriteComPort replaces comPort; both act on
// language/mysetup.ini under the folder they are given.
TEST_F(SettingsFilesTest, FirstRunIsClearedAndPortWritten) {
    std::string setup = program + "/language/mysetup.ini";
    WriteText(setup, "[language]\r\nIsFirstRun=1\r\ncomPort=3\r\nHandshaking=2\r\nStopBit=1\r\n");

    StartupSettings first = ReadStartupSettings(program);
    EXPECT_TRUE(first.isFirstRun);
    EXPECT_EQ(first.comPort, 3);
    EXPECT_EQ(first.handshaking, 2);
    EXPECT_EQ(first.stopBit, 1);

    ASSERT_TRUE(ClearFirstRun(program));
    ASSERT_TRUE(WriteComPort(program, 12));
    StartupSettings second = ReadStartupSettings(program);
    EXPECT_FALSE(second.isFirstRun);
    EXPECT_EQ(second.comPort, 12);
    EXPECT_EQ(ReadProfileString(setup, "language", "IsFirstRun", "", 512), "0");
}

// Files saved by other editors end their lines in LF or a lone CR; a start of the program must
// neither lose the pinned port nor glue a new key onto the last line.
TEST_F(SettingsFilesTest, EveryLineEndKeepsSettingsAndItsOwnStyle) {
    // In each case the inserted StopBit line takes the end of the line it follows: in "last line
    // CR" comPort=7 ends in a lone CR, so StopBit=1 gets CR although the other lines use CR LF,
    // and in "mixed" it gets LF. In "no end" the new line and the last line both get CR, the end
    // the other lines use.
    std::string setup = program + "/language/mysetup.ini";
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    for (const Case& c : std::vector<Case>{
             {"CR LF", "[language]\r\nIsFirstRun=1\r\ncomPort=7\r\n",
              "[language]\r\nIsFirstRun=0\r\ncomPort=7\r\nStopBit=1\r\n"},
             {"LF", "[language]\nIsFirstRun=1\ncomPort=7\n",
              "[language]\nIsFirstRun=0\ncomPort=7\nStopBit=1\n"},
             {"CR", "[language]\rIsFirstRun=1\rcomPort=7\r",
              "[language]\rIsFirstRun=0\rcomPort=7\rStopBit=1\r"},
             {"last line CR", "[language]\r\nIsFirstRun=1\r\ncomPort=7\r",
              "[language]\r\nIsFirstRun=0\r\ncomPort=7\rStopBit=1\r"},
             {"mixed", "[language]\rIsFirstRun=1\rcomPort=7\n\n[x]\ny=2",
              "[language]\rIsFirstRun=0\rcomPort=7\nStopBit=1\n\n[x]\ny=2"},
             {"no end", "[language]\rIsFirstRun=1\rcomPort=7",
              "[language]\rIsFirstRun=0\rcomPort=7\rStopBit=1\r"},
         }) {
        WriteText(setup, c.before);
        StartupSettings settings = ReadStartupSettings(program);
        EXPECT_TRUE(settings.isFirstRun) << c.name;
        EXPECT_EQ(settings.comPort, 7) << c.name;

        ASSERT_TRUE(ClearFirstRun(program));
        ASSERT_TRUE(WriteProfileString(setup, "language", "StopBit", "1"));
        // Writing the port it already has must leave comPort=7 exactly as it was.
        ASSERT_TRUE(WriteComPort(program, 7));
        EXPECT_EQ(ReadText(setup), c.after) << c.name;
        settings = ReadStartupSettings(program);
        EXPECT_EQ(settings.comPort, 7) << c.name;
        EXPECT_EQ(settings.stopBit, 1) << c.name;
    }
}

// Any nonzero integer counts as true, so "-1" and "2" are true, while "yes" and "" are false.
// SettingInteger takes leading digits ("4x" gives 4), gives 0 for text with none ("COM3"), and
// gives 0 for 99999999999, which lies outside a 32-bit int.
TEST_F(SettingsFilesTest, SettingValuesConvertAsTheProgramReadsThem) {
    for (auto [text, value] : std::vector<std::pair<std::string, bool>>{{"True", true},
                                                                        {"true", true},
                                                                        {"False", false},
                                                                        {"-1", true},
                                                                        {"0", false},
                                                                        {"", false},
                                                                        {"yes", false},
                                                                        {"2", true}}) {
        EXPECT_EQ(SettingBoolean(text), value) << text;
    }
    EXPECT_EQ(SettingInteger(""), 0);
    EXPECT_EQ(SettingInteger("COM3"), 0);
    EXPECT_EQ(SettingInteger("4x"), 4);
    EXPECT_EQ(SettingInteger("99999999999"), 0);
    // A folder with no mysetup.ini yields the default port 0.
    EXPECT_EQ(ReadStartupSettings(dir.file("nowhere")).comPort, 0);
}

// Setting.ini is 16 bytes with the three flags two bytes apart, so {1,0,1} sets bytes 0 and 4 and
// leaves the rest zero. With no file, a default InfoFlags comes back.
TEST_F(SettingsFilesTest, InfoFlagsRecordIsSixteenBytes) {
    EXPECT_EQ(LoadInfoFlags(program), InfoFlags{});

    ASSERT_TRUE(SaveInfoFlags(program, InfoFlags{{1, 0, 1}}));
    EXPECT_EQ(ReadBytes(program + "/Setting.ini"),
              (Bytes{1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(LoadInfoFlags(program), (InfoFlags{{1, 0, 1}}));

    // A short file is still read: from {0,0,1,0} the second flag comes from byte 2, and the third,
    // whose bytes are missing, reads as zero.
    WriteBytes(program + "/Setting.ini", {0, 0, 1, 0});
    EXPECT_EQ(LoadInfoFlags(program), (InfoFlags{{0, 1, 0}}));
}

// An in-memory SettingsStore keyed "section/name"; read returns nullopt for keys never written,
// which makes LoadWindowPlacement use its defaults.
class MemoryStore : public SettingsStore {
public:
    std::optional<std::string> read(const std::string& section,
                                    const std::string& name) const override {
        auto found = values.find(section + "/" + name);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    void write(const std::string& section, const std::string& name,
               const std::string& value) override {
        values[section + "/" + name] = value;
    }
    std::map<std::string, std::string> values;
};

TEST_F(SettingsFilesTest, WindowPlacementIsKeptUnlessMinimized) {
    MemoryStore store;
    // An empty store yields the default placement 100, 100, 14500, 10500.
    EXPECT_EQ(LoadWindowPlacement(store), (WindowPlacement{100, 100, 14500, 10500}));

    SaveWindowPlacement(store, {1, 2, 3, 4}, false);
    EXPECT_EQ(store.values["Settings/MainWidth"], "3");
    // With the minimized flag set nothing is stored, so the earlier 1, 2, 3, 4 is loaded back.
    SaveWindowPlacement(store, {9, 9, 9, 9}, true);
    EXPECT_EQ(LoadWindowPlacement(store), (WindowPlacement{1, 2, 3, 4}));
}

TEST_F(SettingsFilesTest, VersionTableComesFromTheParentFolder) {
    // Version.ini sits in the temporary directory itself, the parent of the V300 program folder.
    // Each FirmN value is two four-character versions written back to back.
    WriteText(dir.file("Version.ini"),
              "[Version]\r\nFirmVersionCount=3\r\n[Firm]\r\nFirm0=V300V300\r\nFirm1=V300V200\r\n"
              "Firm2=V250V200\r\n");

    VersionTable table = LoadVersionTable(program);

    EXPECT_EQ(table.pairs,
              (std::vector<VersionPair>{{"V300", "V300"}, {"V300", "V200"}, {"V250", "V200"}}));
    // Pair order counts: V300 with V200 is listed, but V250 with V300 is not, although V300V300
    // and V250V200 both exist.
    EXPECT_TRUE(IsCompatible(table, "V300", "V200"));
    EXPECT_FALSE(IsCompatible(table, "V250", "V300"));
    // V200 is the second half of two pairs, and V300 is the one returned; data no pair names gives
    // "".
    EXPECT_EQ(ProgramForData(table, "V200"), "V300");
    EXPECT_EQ(ProgramForData(table, "V100"), "");
    EXPECT_TRUE(LoadVersionTable(dir.file("elsewhere/V300")).pairs.empty());
    // The version is shown with a point after its first digit: V200 becomes V2.00.
    EXPECT_EQ(VersionDisplay("V200"), "V2.00");
}

// The key's number range picks the section: 8999 is read from OTHER and not the 8999=wrong under
// Others, 9062 from Msg, 15050 from CHBatch, and 30000 from Others. A default LanguageState reads
// english.ini.
TEST_F(SettingsFilesTest, LanguageTextReadsTheSectionOfItsKey) {
    WriteText(program + "/language/english.ini",
              "[OTHER]\r\n8999=other\r\n[Msg]\r\n9062=  question  \r\n[CHBatch]\r\n15050=batch\r\n"
              "[Others]\r\n30000=others\r\n8999=wrong\r\n");
    LanguageState english;
    for (auto [key, text] : std::vector<std::pair<int, std::string>>{{8999, "other"},
                                                                     {9062, "question"},
                                                                     {15050, "batch"},
                                                                     {30000, "others"},
                                                                     {9063, ""}}) {
        // Values are trimmed, and a key that is absent (9063) gives "".
        EXPECT_EQ(LanguageText(program, english, key), text) << key;
    }
    // The temporary directory has no language/english.ini, so every key gives "".
    EXPECT_EQ(LanguageText(dir.path(), english, 9062), "");
}

TEST_F(SettingsFilesTest, ChineseLanguageFileIsReadFromGbk) {
    std::string gbk = FromUtf8("[Msg]\r\n9062=是否启动该版本的程序？\r\n", CodePage::Gbk936);
    // Guards the test itself: if FromUtf8 had left the text as UTF-8, reading it back would pass
    // without any conversion.
    ASSERT_EQ(gbk.find("是"), std::string::npos) << "stored as GBK, not UTF-8";
    WriteText(program + "/language/chinese.ini", gbk);
    LanguageState chinese{UiLanguage::Chinese, UiLanguage::Chinese};

    // LanguageText converts the GBK file to UTF-8 before returning.
    EXPECT_EQ(LanguageText(program, chinese, 9062), "是否启动该版本的程序？");
}

TEST_F(SettingsFilesTest, CodePageConversionSurvivesBadInput) {
    // A lead byte cut off at the end of the input is dropped instead of failing the whole
    // conversion.
    EXPECT_EQ(ToUtf8("ab\xC4", CodePage::Gbk936), "ab");  // a cut double-byte character
    // The literal is split because "\x80b" would be read as one hex escape that swallows the b.
    EXPECT_EQ(FromUtf8("a€b", CodePage::Gbk936),
              "a\x80"
              "b");
    // A character GBK cannot hold, here a four-byte UTF-8 emoji, becomes '?'.
    EXPECT_EQ(FromUtf8("a\xF0\x9F\x98\x80z", CodePage::Gbk936), "a?z");
    EXPECT_EQ(ToUtf8("caf\xE9", CodePage::Western1252), "café");
}

// A missing BatchFun.ini is created with 20 default bytes, and the returned set equals what was
// written.
TEST_F(SettingsFilesTest, BatchFunctionSetIsCreatedWithTheDefaults) {
    BatchFunctionSet set = LoadBatchFunctionSet(program);

    Bytes expected{1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0};
    EXPECT_EQ(ReadBytes(program + "/BatchFun.ini"), expected);
    EXPECT_EQ(Bytes(set.begin(), set.end()), expected);
}

// Byte 11 is read as 0 although stored as 1, while byte 9 keeps its 1; the file on disk changes
// only once the set is saved.
TEST_F(SettingsFilesTest, ReservedBatchBytesAreClearedInMemoryOnly) {
    Bytes stored(20, 1);
    WriteBytes(program + "/BatchFun.ini", stored);

    BatchFunctionSet set = LoadBatchFunctionSet(program);

    EXPECT_EQ(set[11], 0);
    EXPECT_EQ(set[9], 1);
    EXPECT_EQ(ReadBytes(program + "/BatchFun.ini"), stored);
    ASSERT_TRUE(SaveBatchFunctionSet(program, set));
    EXPECT_EQ(ReadBytes(program + "/BatchFun.ini")[11], 0);
}

// Without a TestData.ini the marker is off.
TEST_F(SettingsFilesTest, MarkerFileSwitchesTestDataOn) {
    std::string marker = program + "/TestData.ini";
    EXPECT_FALSE(EvaluateTestDataMarker(program));
    struct Case {
        std::string content;
        bool enabled;
    };
    // The file must start with kTestDataMarker; trailing spaces or a NUL followed by anything are
    // accepted, but CR LF, another character, or an empty file are not.
    for (const Case& c : std::vector<Case>{
             {kTestDataMarker, true},
             {std::string(kTestDataMarker) + "   ", true},
             {std::string(kTestDataMarker) + std::string(1, '\0') + "junk", true},
             {std::string(kTestDataMarker) + "\r\n", false},
             {std::string(kTestDataMarker) + "x", false},
             {"", false},
         }) {
        WriteText(marker, c.content);
        EXPECT_EQ(EvaluateTestDataMarker(program), c.enabled) << c.content;
    }
}

// A table file is 16 two-byte little-endian entries, 32 bytes, so -1 in the last entry makes byte
// 31 0xFF.
TEST_F(SettingsFilesTest, TestDataFileIsSixteenLittleEndianEntries) {
    TestDataTable table{};
    table[0] = 1;
    table[15] = -1;
    ASSERT_TRUE(WriteTestDataFile(dir.file("t.ted"), table));
    Bytes bytes = ReadBytes(dir.file("t.ted"));
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[31], 0xFF);

    TestDataTable read{};
    read[4] = 4;
    // A failed read leaves the caller's table untouched.
    EXPECT_FALSE(ReadTestDataFile(dir.file("none.ted"), read));
    EXPECT_EQ(read[4], 4);
    WriteBytes(dir.file("short.ted"), {7, 0, 8});
    // A successful read clears the table first (entry 4 goes from 4 to 0); from the three bytes 7,
    // 0, 8 entry 0 is 7, and entry 1 is 8, taken from its lone low byte.
    ASSERT_TRUE(ReadTestDataFile(dir.file("short.ted"), read));
    EXPECT_EQ(read[0], 7);
    EXPECT_EQ(read[1], 8);
    EXPECT_EQ(read[4], 0);
}

TEST_F(SettingsFilesTest, ProcessKilledBeforeCommitLeavesThePreviousFile) {
    std::string target = dir.file("radio.dat");
    WriteText(target, "previous");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child stages but never commits, then dies by SIGKILL, so no destructor or exit handler
    // runs, just as in a crash.
    if (child == 0) {
        StagedWrites writes;
        writes.stage(target, Bytes(2019, 1));
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(ReadText(target), "previous");
    {
        StagedWrites writes;
        ASSERT_TRUE(writes.stage(target, Bytes{'n', 'e', 'w'}));
        // Staging alone leaves the target alone; only commit replaces it.
        EXPECT_EQ(ReadText(target), "previous");
        ASSERT_TRUE(writes.commit());
    }
    EXPECT_EQ(ReadText(target), "new");
}

// Three files a, b and c holding "old a", "old b" and "old c", replaced together.
class StagedSetTest : public ::testing::Test {
protected:
    // Every test starts with a, b and c holding "old a", "old b" and "old c".
    StagedSetTest() {
        for (const char* name : kNames) WriteText(dir.file(name), std::string("old ") + name);
    }
    // afterRename is static, so a hook set in one test must not fire in later ones.
    ~StagedSetTest() override { StagedWrites::afterRename = nullptr; }

    // Stages a, b and c in that order and stops at the first stage that fails.
    bool StageAll(StagedWrites& writes) {
        for (const char* name : kNames) {
            std::string text = std::string("new ") + name;
            if (!writes.stage(dir.file(name), Bytes(text.begin(), text.end()))) return false;
        }
        return true;
    }
    // The folder's entries, hidden temporaries and journals included.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Also checks that no hidden temporary or journal is left beside a, b and c.
    void ExpectAll(const std::string& age) {
        for (const char* name : kNames) EXPECT_EQ(ReadText(dir.file(name)), age + " " + name);
        EXPECT_EQ(Entries(), (std::vector<std::string>{"a", "b", "c"}));
    }

    static constexpr const char* kNames[] = {"a", "b", "c"};
    test::TempDir dir;
};

TEST_F(StagedSetTest, FailedRenamePutsBackTheFilesAlreadyReplaced) {
    StagedWrites writes;
    ASSERT_TRUE(StageAll(writes));
    // c turns into a folder that no file can replace.
    std::filesystem::remove(dir.file("c"));
    // c becomes a non-empty folder, so renaming its staged file over it fails after a and b have
    // already been replaced.
    std::filesystem::create_directories(dir.file("c/keep"));

    // commit reports the failure, restores a and b, and removes its temporaries.
    EXPECT_FALSE(writes.commit());

    EXPECT_EQ(ReadText(dir.file("a")), "old a");
    EXPECT_EQ(ReadText(dir.file("b")), "old b");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(StagedSetTest, SetKilledWhileRenamingIsCompletedByTheNextStart) {
    // The hook receives the number of files renamed so far, so the child dies after 1, 2 or 3 of
    // the three renames.
    for (std::size_t killedAfter : {1u, 2u, 3u}) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            StagedWrites::afterRename = [killedAfter](std::size_t renamed) {
                if (renamed == killedAfter) ::raise(SIGKILL);
            };
            StagedWrites writes;
            // _exit skips the test framework's teardown in the child; the parent's WIFSIGNALED
            // check shows that the hook fired before it.
            if (StageAll(writes)) writes.commit();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << killedAfter;

        // Given the path of any member, FinishInterrupted completes the set, leaving all three new
        // and no journal behind.
        StagedWrites::FinishInterrupted(dir.file("a"));
        ExpectAll("new");
        // Resets the files so the next round starts from old content.
        for (const char* name : kNames) WriteText(dir.file(name), std::string("old ") + name);
    }
}

TEST_F(StagedSetTest, HiddenFilesOfASetKilledEarlierGoOnceTheyAreOld) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        StagedWrites writes;
        StageAll(writes);
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Six entries: a, b, c and one hidden staged file for each.
    ASSERT_EQ(Entries().size(), 6u);

    StagedWrites::FinishInterrupted(dir.file("a"));
    // Fresh leftovers are kept because another process may still be saving that set.
    EXPECT_EQ(Entries().size(), 6u) << "may belong to a save still running";
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        // Ages every entry by two minutes, past the point where FinishInterrupted treats the
        // leftovers as abandoned.
        std::filesystem::last_write_time(
            entry.path(), std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2));
    }
    StagedWrites::FinishInterrupted(dir.file("a"));
    // A set killed before any rename is dropped: the old files remain and the temporaries are
    // gone.
    ExpectAll("old");
}

TEST_F(StagedSetTest, TwoNamesOfOneFileAreRefused) {
    std::filesystem::remove(dir.file("c"));
    // c now names the same file as a, so two staged writes would land on one file.
    std::filesystem::create_symlink("a", dir.file("c"));
    StagedWrites writes;
    ASSERT_TRUE(StageAll(writes));
    // commit refuses the set and changes neither a nor b.
    EXPECT_FALSE(writes.commit());
    EXPECT_EQ(ReadText(dir.file("a")), "old a");
    EXPECT_EQ(ReadText(dir.file("b")), "old b");
}

TEST(StagedWritesTest, WritesThroughLinksAndKeepsTheMode) {
    test::TempDir dir;
    namespace fs = std::filesystem;
    WriteText(dir.file("store/mysetup.ini"), "old");
    // The target's mode is narrowed to owner read and write so the test can check that it is kept.
    fs::permissions(dir.file("store/mysetup.ini"), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directories(dir.file("language"));
    fs::create_symlink("../store/mysetup.ini", dir.file("language/mysetup.ini"));
    fs::create_symlink(dir.file("store/later.ini"), dir.file("language/later.ini"));

    // The relative link is written through: it stays a link, and its target gets the new bytes and
    // keeps its mode.
    ASSERT_TRUE(WriteFileReplacing(dir.file("language/mysetup.ini"), Bytes{'n', 'e', 'w'}));
    // An absolute link to a file that does not exist yet gets that file created and stays a link.
    ASSERT_TRUE(WriteFileReplacing(dir.file("language/later.ini"), Bytes{'x'}));

    EXPECT_TRUE(fs::is_symlink(dir.file("language/mysetup.ini")));
    EXPECT_EQ(ReadText(dir.file("store/mysetup.ini")), "new");
    EXPECT_EQ(fs::status(dir.file("store/mysetup.ini")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(fs::is_symlink(dir.file("language/later.ini"))) << "a link to no file yet";
    EXPECT_EQ(ReadText(dir.file("store/later.ini")), "x");
}

TEST_F(SettingsFilesTest, AWritableProgramFolderKeepsTheSettingsAndTouchesNoConfigFolder) {
    EXPECT_TRUE(IsProgramFolderWritable(program));
    // A writable program folder is returned as is, whatever config folder is passed, even an empty
    // one.
    EXPECT_EQ(SettingsFolder(program, dir.file("config")), program);
    EXPECT_EQ(SettingsFolder(program, ""), program);
    EXPECT_FALSE(std::filesystem::exists(dir.file("config")));
    // The probe leaves nothing behind.
    EXPECT_TRUE(std::filesystem::is_empty(program));
}

TEST_F(SettingsFilesTest, AReadOnlyProgramFolderSeedsTheUsersCopiesOnceAndTheyAreUsed) {
    WriteText(program + "/language/mysetup.ini", "[language]\r\nIsFirstRun=1\r\ncomPort=3\r\n");
    WriteBytes(program + "/Setting.ini", Bytes(16, 0));
    std::string config = dir.file("home/.config/TVR_7");

    // With false as the third argument the config folder is used: the installed mysetup.ini and
    // Setting.ini are copied into it once, byte for byte.
    ASSERT_EQ(SettingsFolder(program, config, false), config);
    EXPECT_EQ(ReadText(config + "/language/mysetup.ini"),
              ReadText(program + "/language/mysetup.ini"));
    EXPECT_EQ(ReadBytes(config + "/Setting.ini"), Bytes(16, 0));
    // Only files that exist in the program folder are copied.
    EXPECT_FALSE(std::filesystem::exists(config + "/BatchFun.ini"));  // none installed

    // The user's copies are written, same formats; the installed ones stay as they were.
    ClearFirstRun(config);
    WriteComPort(config, 7);
    SaveInfoFlags(config, InfoFlags{{1, 0, 1}});
    // Loading creates the default BatchFun.ini in the config folder, not in the program folder.
    LoadBatchFunctionSet(config);
    StartupSettings settings = ReadStartupSettings(config);
    EXPECT_FALSE(settings.isFirstRun);
    EXPECT_EQ(settings.comPort, 7);
    // The installed files still hold port 3 and zero flags.
    EXPECT_EQ(ReadStartupSettings(program).comPort, 3);
    EXPECT_EQ(ReadBytes(program + "/Setting.ini"), Bytes(16, 0));
    EXPECT_EQ(ReadBytes(config + "/BatchFun.ini").size(), 20u);

    // A later start keeps what the user has.
    ASSERT_EQ(SettingsFolder(program, config, false), config);
    EXPECT_EQ(ReadStartupSettings(config).comPort, 7);
}

TEST_F(SettingsFilesTest, ProgramFolderWritableProbeSeesARefusal) {
    // Root passes permission checks, so the refusal could not be seen.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write everywhere";
    std::filesystem::create_directories(program + "/language");
    // The probe writes inside language/, so taking away write permission there alone makes it
    // fail.
    std::filesystem::permissions(program + "/language", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_FALSE(IsProgramFolderWritable(program));
    std::filesystem::permissions(program + "/language", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_TRUE(IsProgramFolderWritable(program));
}

// UserConfigFolder appends TVR_7 to XDG_CONFIG_HOME when that is an absolute path, and otherwise
// to HOME/.config; the variables are put back at the end.
TEST(UserConfigFolder, FollowsXdgConfigHomeThenHome) {
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    std::string savedXdg = oldXdg ? oldXdg : "";
    ::setenv("HOME", "/home/dealer", 1);
    ::setenv("XDG_CONFIG_HOME", "/srv/conf", 1);
    EXPECT_EQ(UserConfigFolder(), "/srv/conf/TVR_7");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(UserConfigFolder(), "/home/dealer/.config/TVR_7");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(UserConfigFolder(), "/home/dealer/.config/TVR_7");
    ::setenv("HOME", oldHome.c_str(), 1);
    // If XDG_CONFIG_HOME was unset before the test, it stays unset from the unsetenv above.
    if (oldXdg) ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
}

}  // namespace
}  // namespace tvr7::core
