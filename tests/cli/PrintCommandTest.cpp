// tvr7-cli print: the report as a PDF without a display, read back with pdftotext.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TempDir.h"

namespace {

using tvr7::test::ReadText;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Exit status, and the stderr text of one run.
struct CliRun {
    int status = -1;
    std::string err;
};

class PrintCommandTest : public ::testing::Test {
protected:
    // Every test starts from a fresh radio.dat; if `new` fails, the test stops here.
    void SetUp() override { ASSERT_EQ(Cli("new -o " + File("radio.dat")).status, 0); }

    // Runs tvr7-cli without a display, in the locale given.
    CliRun Cli(const std::string& arguments, const std::string& locale = "C") {
        // env -u removes every display variable so that the PDF is made without a display. LC_ALL
        // and LC_MESSAGES are set empty so that LANG alone picks the locale, which the language
        // test relies on.
        std::string command =
            "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL= "
            "LC_MESSAGES= LANG=" +
            locale + " " + Quoted(std::string(TVR7_PROGRAM_DIR) + "/tvr7-cli") + " " + arguments +
            " >/dev/null 2>" + Quoted(dir.file("err"));
        int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(dir.file("err"))};
    }
    std::string File(const std::string& name) { return Quoted(dir.file(name)); }

    // The PDF's pages as text.
    std::vector<std::string> Pages(const std::string& name) {
        std::string command = "pdftotext " + File(name) + " " + File("pages.txt");
        // If pdftotext fails, this returns no pages, so the page-count assertions fail instead of
        // reading a stale pages.txt.
        if (std::system(command.c_str()) != 0) return {};
        std::string text = ReadText(dir.file("pages.txt"));
        std::vector<std::string> pages;
        std::size_t start = 0;
        // Pages are split at form feeds, which pdftotext writes after each page; any text after
        // the last form feed is not counted as a page.
        for (std::size_t end; (end = text.find('\f', start)) != std::string::npos;
             start = end + 1) {
            pages.push_back(text.substr(start, end - start));
        }
        return pages;
    }

    tvr7::test::TempDir dir;
};

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The list names dtmf before channels, yet the channel pages come first and DTMF follows.
TEST_F(PrintCommandTest, SectionsListChoosesThePagesInTheFixedOrder) {
    // The start-up document holds 16 channels: two channel pages.
    ASSERT_EQ(Cli("print " + File("radio.dat") + " -o " + File("out.pdf") +
                  " --sections dtmf,channels --language en")
                  .status,
              0);
    std::vector<std::string> pages = Pages("out.pdf");
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_TRUE(Contains(pages[0], "TVR_7 Radio Programming Information"));
    EXPECT_TRUE(Contains(pages[0], "RX Frequency"));
    EXPECT_TRUE(Contains(pages[1], "Channel 16"));
    EXPECT_TRUE(Contains(pages[2], "DTMF Speed[ms]"));

    ASSERT_EQ(Cli("print " + File("radio.dat") + " -o " + File("all.pdf")).status, 0);
    // Without --sections, every section is printed: nine pages for the start-up document.
    EXPECT_EQ(Pages("all.pdf").size(), 9u);
}

TEST_F(PrintCommandTest, LanguageFollowsTheOptionElseTheLocale) {
    ASSERT_EQ(Cli("print " + File("radio.dat") + " -o " + File("zh.pdf") +
                  " --sections keys --language zh")
                  .status,
              0);
    std::vector<std::string> pages = Pages("zh.pdf");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(Contains(pages[0], "TVR_7 对讲机编程信息"));
    EXPECT_TRUE(Contains(pages[0], "键设定"));

    // With no --language, the locale passed through LANG picks Chinese.
    ASSERT_EQ(Cli("print " + File("radio.dat") + " -o " + File("locale.pdf") + " --sections keys",
                  "zh_CN.UTF-8")
                  .status,
              0);
    std::vector<std::string> byLocale = Pages("locale.pdf");
    ASSERT_EQ(byLocale.size(), 1u);
    EXPECT_TRUE(Contains(byLocale[0], "键设定"));
}

TEST_F(PrintCommandTest, RefusalsAndFailures) {
    // Each case pairs its arguments with a part of the stderr message it must produce: an unknown
    // section, an unsupported language, a missing -o, and an output folder that does not exist.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"print " + File("radio.dat") + " -o " + File("x.pdf") + " --sections channels,fax",
         "unknown or empty --sections list"},
        {"print " + File("radio.dat") + " -o " + File("x.pdf") + " --language fr",
         "--language takes en or zh"},
        {"print " + File("radio.dat"), "print takes FILE.dat -o OUT.pdf"},
        {"print " + File("radio.dat") + " -o " + File("missing/x.pdf"), "cannot write"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(arguments);
        CliRun run = Cli(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(Contains(run.err, message)) << run.err;
    }
    // A missing input document also exits 1.
    EXPECT_EQ(Cli("print " + File("nothing.dat") + " -o " + File("x.pdf")).status, 1);
}

}  // namespace
