/*
 * Runs the built tvr7-cli through the shell and checks its csv import and export by the messages
 * it writes to stderr and the files it leaves. Each test gets its own TempDir. Cli sends stdout
 * and stderr to files there and reads both back into `out` and `err`, so each call replaces what
 * the previous one left. Import is tested with and without an --into base and with --renumber. An
 * export is then imported and exported again, and the two CSV texts are compared byte for byte.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TempDir.h"

namespace {

using tvr7::test::ReadText;
using tvr7::test::WriteText;

// A path with spaces must stay one word in the command line built by Cli.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

class CsvCommandTest : public ::testing::Test {
protected:
    // Runs tvr7-cli from the build tree; returns its exit status and keeps stderr in `err`.
    int Cli(const std::string& arguments) {
        // LC_ALL=C keeps the messages and numbers the tests search for independent of the user's
        // locale.
        std::string command = "LC_ALL=C " + Quoted(std::string(TVR7_PROGRAM_DIR) + "/tvr7-cli") +
                              " " + arguments + " >" + Quoted(dir.file("out")) + " 2>" +
                              Quoted(dir.file("err"));
        int raw = std::system(command.c_str());
        err = ReadText(dir.file("err"));
        out = ReadText(dir.file("out"));
        // The result is an exit code only when the program exited normally; a kill by a signal
        // gives -1, which matches no status the tests expect.
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    // File gives a quoted path for use inside a command, while Exists takes the bare name and
    // checks the file system directly.
    std::string File(const std::string& name) { return Quoted(dir.file(name)); }
    bool Exists(const std::string& name) { return std::filesystem::exists(dir.file(name)); }

    tvr7::test::TempDir dir;
    std::string err;
    std::string out;
};

const char* const kPlan =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode,Skip\n"
    "1,CALL,146.520000,,0.000000,,88.5,FM,\n"
    "2,PMR,446.006250,,0.000000,Tone,88.5,NFM,S\n"
    "20,RPT,442.100000,+,5.000000,,88.5,FM,\n";

// The same plan lands in a VHF document without a base and in a UHF one with a base, and a UHF
// export survives a second import unchanged.
TEST_F(CsvCommandTest, ImportPicksTheBandOrTheBaseAndExportGivesTheSameChannelsBack) {
    WriteText(dir.file("plan.csv"), kPlan);

    // No base: a new document of the band of the first row that can be taken.
    ASSERT_EQ(Cli("csv import " + File("plan.csv") + " -o " + File("vhf.dat")), 0) << err;
    EXPECT_NE(err.find("line 2: channel 1\n"), std::string::npos) << err;
    EXPECT_NE(err.find("line 3: skipped, out of band: receive 446.006250 MHz is outside 136 - "
                       "174 MHz\n"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("line 4: skipped, location: location \"20\" is not 1..16\n"),
              std::string::npos)
        << err;
    ASSERT_EQ(Cli("dump " + File("vhf.dat")), 0) << err;
    // Band 0 is the band whose range the line-3 message quotes, and only the line-2 row went in.
    EXPECT_NE(out.find("\"bandIndex\": 0"), std::string::npos);
    EXPECT_NE(out.find("\"channelCount\": 1"), std::string::npos);

    ASSERT_EQ(Cli("new -o " + File("uhf.dat")), 0) << err;
    ASSERT_EQ(Cli("csv import " + File("plan.csv") + " --renumber --into " + File("uhf.dat") +
                  " -o " + File("b.dat")),
              0)
        << err;
    EXPECT_NE(err.find("line 3: channel 1\nline 4: channel 2\n2 rows taken, 1 skipped\n"),
              std::string::npos)
        << err;
    ASSERT_EQ(Cli("csv export " + File("b.dat") + " -o " + File("b.csv")), 0) << err;
    std::string csv = ReadText(dir.file("b.csv"));
    // Each expected row is matched together with the CRLF before it, so it must begin a line of
    // the exported file.
    EXPECT_NE(csv.find("\r\n1,,446.006250,,0.000000,Tone,88.5,88.5,023,NN,NFM,5.00,S,"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\r\n2,,442.100000,+,5.000000,,88.5,88.5,023,NN,FM,5.00,,"),
              std::string::npos)
        << csv;

    // Importing the export into the same base and exporting again must give identical text, so
    // every column the export writes is read back as written.
    ASSERT_EQ(
        Cli("csv import " + File("b.csv") + " --into " + File("uhf.dat") + " -o " + File("c.dat")),
        0)
        << err;
    ASSERT_EQ(Cli("csv export " + File("c.dat") + " -o " + File("c.csv")), 0) << err;
    EXPECT_EQ(ReadText(dir.file("c.csv")), csv);
}

TEST_F(CsvCommandTest, NothingTakenWritesNothingAndFails) {
    // Both rows are VHF frequencies, which the band-2 base from `new` does not take, so no row is
    // taken.
    WriteText(dir.file("vhf.csv"), "Location,Frequency\n1,146.52\n2,147.0\n");
    ASSERT_EQ(Cli("new -o " + File("uhf.dat")), 0) << err;
    EXPECT_EQ(Cli("csv import " + File("vhf.csv") + " --into " + File("uhf.dat") + " -o " +
                  File("out.dat")),
              1);
    EXPECT_NE(err.find("0 rows taken, 2 skipped"), std::string::npos) << err;
    EXPECT_NE(err.find("not written"), std::string::npos) << err;
    // A failed import must not leave a partial output file behind.
    EXPECT_FALSE(Exists("out.dat"));

    EXPECT_EQ(Cli("csv import " + File("missing.csv") + " -o " + File("out.dat")), 1);
    EXPECT_NE(err.find("cannot read"), std::string::npos) << err;
    // An export with no -o fails with status 1.
    EXPECT_EQ(Cli("csv export " + File("uhf.dat")), 1);
    // An unknown option is refused rather than ignored.
    EXPECT_EQ(Cli("csv import " + File("vhf.csv") + " --frobnicate -o " + File("out.dat")), 1);
}

}  // namespace
