/*
 * Runs the built tvr7-cli through the shell, with its output and errors sent to files in a
 * temporary folder. The tests check exit statuses, messages and the bytes of the documents it
 * writes for new, dump and convert, and the refusals of each command. Several tests edit document
 * bytes at fixed offsets and feed the files back. UseProgramWithTestData swaps in a copy of the
 * program whose folder switches the factory test data on.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "TempDir.h"

namespace {

using tvr7::test::ReadBytes;
using tvr7::test::ReadText;
using tvr7::test::WriteBytes;

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Single quotes keep spaces and shell characters in paths literal.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

class CliTest : public ::testing::Test {
protected:
    // Runs tvr7-cli from the build tree with the arguments (already quoted where needed).
    CliRun Cli(const std::string& arguments, const std::string& locale = "C") {
        // LC_ALL and LC_MESSAGES are emptied so LANG alone picks the language of the program's
        // messages, as in the zh_CN.UTF-8 case below.
        std::string command = "LC_ALL= LC_MESSAGES= LANG=" + locale + " " +
                              Quoted(program + "/tvr7-cli") + " " + arguments + " >" +
                              Quoted(dir.file("out")) + " 2>" + Quoted(dir.file("err"));
        int raw = std::system(command.c_str());
        // WEXITSTATUS is read only for a normal exit; a program ended by a signal gives -1.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(dir.file("out")),
                ReadText(dir.file("err"))};
    }

    std::string File(const std::string& name) { return Quoted(dir.file(name)); }

    // Runs a copy of the program whose folder switches the factory test data on.
    void UseProgramWithTestData() {
        namespace fs = std::filesystem;
        // The copy lives in the temporary folder, so the build tree's folder never gets the test
        // data file.
        program = dir.file("program");
        fs::create_directories(program);
        fs::copy_file(std::string(TVR7_PROGRAM_DIR) + "/tvr7-cli", program + "/tvr7-cli");
        fs::copy(std::string(TVR7_PROGRAM_DIR) + "/Init", program + "/Init",
                 fs::copy_options::recursive);
        tvr7::test::WriteText(program + "/TestData.ini", "TVR7-FACTORY-TEST-DATA");
    }

    std::vector<std::string> Entries(const std::string& folder) {
        std::vector<std::string> names;
        // Directory order is unspecified, so names are sorted before comparing.
        for (const auto& entry : std::filesystem::directory_iterator(dir.file(folder))) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    tvr7::test::TempDir dir;
    // Cli runs the program in this folder: the build tree's, unless UseProgramWithTestData
    // replaced it.
    std::string program = TVR7_PROGRAM_DIR;
};

TEST_F(CliTest, NewSavesTheStartupDocumentOfTheBand) {
    CliRun uhf = Cli("new -o " + File("uhf.dat"));
    ASSERT_EQ(uhf.status, 0) << uhf.err;
    // A new document is 2019 bytes, with a 6-byte .NVD partner named after it.
    EXPECT_EQ(ReadBytes(dir.file("uhf.dat")).size(), 2019u);
    EXPECT_EQ(ReadBytes(dir.file("uhf.NVD")).size(), 6u);

    CliRun dumped = Cli("dump " + File("uhf.dat"));
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    EXPECT_NE(dumped.out.find("\"modelCode\": \"MX7KA\""), std::string::npos);
    // Without --band the document is of band index 2.
    EXPECT_NE(dumped.out.find("\"bandIndex\": 2"), std::string::npos);
    // Text fields are dumped whole, the NUL and the padding after it included.
    EXPECT_NE(dumped.out.find("\"botCode\": \"12345\\u0000          \""), std::string::npos);
    EXPECT_NE(dumped.out.find("\"flags\": {\n    \"alertEnabled\": 0"), std::string::npos);

    ASSERT_EQ(Cli("new --band 0 -o " + File("vhf.dat")).status, 0);
    CliRun vhf = Cli("dump " + File("vhf.dat"));
    EXPECT_NE(vhf.out.find("\"bandIndex\": 0"), std::string::npos);
    EXPECT_NE(vhf.out.find("\"rxFrequency\": \"150"), std::string::npos);
}

TEST_F(CliTest, EveryDocumentGetsPartnerFilesOfItsOwn) {
    // With the test data switched on, every saved document gets .NVD and .ted partners named by
    // its stem; a name without an extension gets them by appending.
    UseProgramWithTestData();
    std::filesystem::create_directories(dir.file("docs"));
    for (const char* name : {"site1", "site2", "radio.dat"}) {
        CliRun run = Cli("new -o " + File(std::string("docs/") + name));
        ASSERT_EQ(run.status, 0) << name << run.err;
    }
    std::vector<std::string> saved{"radio.NVD", "radio.dat", "radio.ted", "site1",    "site1.NVD",
                                   "site1.ted", "site2",     "site2.NVD", "site2.ted"};
    EXPECT_EQ(Entries("docs"), saved);
    EXPECT_EQ(ReadBytes(dir.file("docs/site1.NVD")).size(), 6u);
    EXPECT_EQ(ReadBytes(dir.file("docs/site1.ted")).size(), 32u);

    // Names ending in a partner's extension are refused with the program's file error and write
    // nothing.
    for (const char* name : {"doc.NVD", "x.ted"}) {
        CliRun run = Cli("new -o " + File(std::string("docs/") + name));
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_EQ(run.err, "file error.\n") << name;
    }
    EXPECT_EQ(Entries("docs"), saved);
}

TEST_F(CliTest, DumpGivesEveryByteOfTheTextFields) {
    ASSERT_EQ(Cli("new -o " + File("a.dat")).status, 0);
    std::vector<std::uint8_t> bytes = ReadBytes(dir.file("a.dat"));
    bytes[1889] = 0xE9;  // embedded message line 1
    bytes[1890] = '"';
    bytes[1891] = 0x01;
    bytes[0] = 40;  // a count out of range is shown as stored
    WriteBytes(dir.file("a.dat"), bytes);

    CliRun dumped = Cli("dump " + File("a.dat"));

    ASSERT_EQ(dumped.status, 0) << dumped.err;
    EXPECT_NE(dumped.out.find("\"line1\": \"\\u00e9\\\"\\u0001"), std::string::npos);
    EXPECT_NE(dumped.out.find("\"channelCount\": 40"), std::string::npos);
    std::size_t slots = 0;
    for (std::size_t at = 0; (at = dumped.out.find("\"channelNumber\"", at)) != std::string::npos;
         ++at) {
        ++slots;
    }
    // Every channel slot is dumped, 16 of them, whatever the count says.
    EXPECT_EQ(slots, 16u);
}

TEST_F(CliTest, RefusalsPrintTheProgramsMessageAndFail) {
    // One byte short of a document's 2019 bytes.
    WriteBytes(dir.file("short.dat"), std::vector<std::uint8_t>(2018, 0));
    struct Case {
        std::string arguments;
        std::string locale;
        std::string message;
    };
    // The refusal's text follows the locale: the same short file gives the English or the Chinese
    // version error.
    for (const Case& c : std::vector<Case>{
             {"dump " + File("short.dat"), "C", "file version error.\n"},
             {"dump " + File("short.dat"), "zh_CN.UTF-8", "文件版本错误。\n"},
             {"dump " + File("missing.dat"), "C", "file error.\n"},
             {"convert " + File("short.dat") + " -o " + File("out.dat"), "en_US.UTF-8",
              "file version error.\n"},
         }) {
        CliRun run = Cli(c.arguments, c.locale);
        EXPECT_EQ(run.status, 1) << c.arguments;
        EXPECT_EQ(run.err, c.message) << c.arguments;
    }
    // The refused convert leaves no bytes in its output file.
    EXPECT_EQ(ReadBytes(dir.file("out.dat")).size(), 0u);
}

TEST_F(CliTest, ConvertTurnsAnOlderFileIntoTheCurrentModel) {
    ASSERT_EQ(Cli("new -o " + File("new.dat")).status, 0);
    std::vector<std::uint8_t> bytes = ReadBytes(dir.file("new.dat"));
    bytes[994 + 4] = 'B';  // MX7KB
    bytes[2 + 40] = 3;     // channel 1 PTT ID
    bytes[1089] = 2;       // scan priority mode
    WriteBytes(dir.file("old.dat"), bytes);

    CliRun run = Cli("convert " + File("old.dat") + " -o " + File("converted.dat"));

    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::uint8_t> converted = ReadBytes(dir.file("converted.dat"));
    ASSERT_EQ(converted.size(), 2019u);
    // Conversion puts the model back to MX7KA and clears channel 1's PTT ID and the scan priority
    // mode, leaving bytes equal to a new document.
    EXPECT_EQ(converted[998], 'A');
    EXPECT_EQ(converted[2 + 40], 0);
    EXPECT_EQ(converted[1089], 0);
    EXPECT_EQ(converted, ReadBytes(dir.file("new.dat")));
}

TEST_F(CliTest, UnknownModelIsRefused) {
    ASSERT_EQ(Cli("new -o " + File("new.dat")).status, 0);
    std::vector<std::uint8_t> bytes = ReadBytes(dir.file("new.dat"));
    // The first letter of the model code, whose fifth letter sits at 998, makes a model the
    // program does not know.
    bytes[994] = 'Z';
    WriteBytes(dir.file("odd.dat"), bytes);

    CliRun run = Cli("convert " + File("odd.dat") + " -o " + File("out.dat"));

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Model Error!\n");
}

TEST_F(CliTest, EveryCommandHasHelpAndRefusesBadArguments) {
    for (const char* command : {"dump", "new", "convert", "diff", "clone"}) {
        CliRun help = Cli(std::string(command) + " --help");
        EXPECT_EQ(help.status, 0) << command;
        // rfind at position 0 tests that the help output starts with the command's usage line.
        EXPECT_EQ(help.out.rfind(std::string("usage: tvr7-cli ") + command, 0), 0u) << help.out;
    }
    // Bad arguments end with status 1, except diff's, which end with 2.
    EXPECT_EQ(Cli("new --band 3 -o " + File("x.dat")).status, 1);
    EXPECT_EQ(Cli("new").status, 1);
    EXPECT_EQ(Cli("convert " + File("x.dat")).status, 1);
    EXPECT_EQ(Cli("dump --bogus " + File("x.dat")).status, 1);
    EXPECT_EQ(Cli("diff " + File("x.dat")).status, 2);
    EXPECT_EQ(Cli("diff --band 5 " + File("x.dat") + " " + File("y.dat")).status, 2);
    EXPECT_EQ(Cli("clone " + File("x.dat") + " --port COM3 --count 0").status, 1);
    ASSERT_EQ(Cli("new -o " + File("t.dat")).status, 0);
    // A trace file in a folder that does not exist stops write with status 1 and the trace
    // message.
    CliRun traced = Cli("write --port COM3 --trace " + File("no/such/dir/t") + " " + File("t.dat"));
    EXPECT_EQ(traced.status, 1);
    EXPECT_NE(traced.err.find("cannot write the trace"), std::string::npos) << traced.err;
}

}  // namespace
