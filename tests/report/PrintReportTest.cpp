// The print report on paper, read back from its PDF: pages, their order and numbers, the
// interface language, and the page texts the editor windows' own texts give.
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "ReportDocument.h"
#include "ReportPages.h"
#include "core/model/Defaults.h"
#include "core/model/RecordOperations.h"

namespace tvr7::test {
namespace {

using report::PrintSection;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The number of the page's footer "- n -"; 0 when it has none.
int PageNumber(const std::string& page) {
    QRegularExpression footer(R"((?:^|\n) ?- ?(\d+) ?- ?(?:\n|$))");
    QRegularExpressionMatch match = footer.match(QString::fromStdString(page));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

std::string ReadExpected(const std::string& name) {
    std::ifstream file(std::string(TVR7_REPORT_EXPECTED_DIR) + "/" + name + ".txt",
                       std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class PrintReportTest : public ReportFixture {
protected:
    // Channels in the given slot order, each at a frequency naming its number.
    void AddChannels(const std::vector<int>& numbers) {
        core::RadioData& record = document.WorkingRecord;
        for (std::size_t slot = 0; slot < numbers.size(); ++slot) {
            std::string frequency = "4351" + std::to_string(1000 + numbers[slot]);
            AddReportChannel(record, static_cast<int>(slot), numbers[slot], frequency.c_str(),
                             frequency.c_str(), "FFFF", "FFFF");
        }
        record.channelCount = static_cast<std::int16_t>(numbers.size());
        core::CopyWorkingToSaved(document);
    }
};

// Texts recorded from the report as it was drawn from the editor windows themselves.
TEST_F(PrintReportTest, PagesCarryTheTextsTheEditorWindowsShow) {
    struct Case {
        const char* expected;
        std::function<void(core::Document&, core::LanguageState&)> prepare;
        report::PrintSelection selection;
    };
    const std::vector<Case> cases = {
        {"defaults-en", [](core::Document&, core::LanguageState&) {}, AllSections()},
        {"nine-en",
         [](core::Document& nine, core::LanguageState&) {
             for (int slot = 0; slot < 9; ++slot) {
                 AddReportChannel(nine.WorkingRecord, slot, slot == 0 ? 16 : 9 - slot, "43511000",
                                  "43521000", "0105", "0206");
             }
             nine.WorkingRecord.channelCount = 9;
         },
         Only({PrintSection::Channels})},
        {"rich-en", [](core::Document& rich, core::LanguageState&) { FillReportDocument(rich); },
         AllSections()},
        {"rich-zh",
         [](core::Document& rich, core::LanguageState& chosen) {
             FillReportDocument(rich);
             chosen.current = core::UiLanguage::Chinese;
         },
         AllSections()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        core::ResetToDefaults(document);
        core::CopyWorkingToSaved(document);
        document.fileName = "new.dat";
        language.current = core::UiLanguage::English;
        c.prepare(document, language);
        EXPECT_EQ(PrintText(c.selection), ReadExpected(c.expected));
    }
}

TEST_F(PrintReportTest, NineChannelsGiveTwoPagesInAscendingChannelNumber) {
    AddChannels({9, 3, 1, 16, 5, 2, 7, 4, 6});
    std::vector<std::string> pages = PrintPages(Only({PrintSection::Channels}));
    ASSERT_EQ(pages.size(), 2u);
    std::vector<int> order;
    for (const std::string& page : pages) {
        for (std::size_t at = 0; (at = page.find("Group 1 Channel ", at)) != std::string::npos;) {
            at += std::strlen("Group 1 Channel ");
            order.push_back(std::stoi(page.substr(at)));
        }
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 16}));
    EXPECT_EQ(PageNumber(pages[0]), 1);
    EXPECT_EQ(PageNumber(pages[1]), 2);
    EXPECT_TRUE(Contains(pages[1], "Channel 16"));
    EXPECT_FALSE(Contains(pages[1], "Channel 9\n"));
    EXPECT_TRUE(Contains(pages[0], "435.11001"));
    EXPECT_TRUE(Contains(pages[1], "TVR_7 Radio Programming Information"));
    EXPECT_TRUE(Contains(pages[1], "radio.dat"));
}

TEST_F(PrintReportTest, NoChannelsGiveOnePageWithHeaderAndFooter) {
    std::vector<std::string> pages = PrintPages(Only({PrintSection::Channels}));
    ASSERT_EQ(pages.size(), 1u);

    EXPECT_TRUE(Contains(pages[0], "TVR_7 Radio Programming Information"));
    EXPECT_TRUE(Contains(pages[0], "File Name"));
    EXPECT_EQ(PageNumber(pages[0]), 1);
    EXPECT_FALSE(Contains(pages[0], "Channel"));
}

TEST_F(PrintReportTest, DtmfAloneGivesSettingsAndAutodialPages) {
    std::vector<std::string> pages = PrintPages(Only({PrintSection::DTMF}));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(Contains(pages[0], "DTMF Speed[ms]"));
    EXPECT_TRUE(Contains(pages[0], "End of TX code"));
    EXPECT_FALSE(Contains(pages[1], "TVR_7 Radio Programming Information"));
    EXPECT_TRUE(Contains(pages[1], "16"));
    EXPECT_EQ(PageNumber(pages[1]), 2);
}

TEST_F(PrintReportTest, PageNumbersContinueAcrossSectionsInTheFixedOrder) {
    AddChannels({1});
    std::vector<std::string> pages = PrintPages(AllSections());
    // channels, function setup, keys, scan, DTMF and its memory, embedded, local message
    ASSERT_EQ(pages.size(), 8u);
    const std::vector<std::string> firstLines = {"Channel 1",        "Time Out Timer(TOT)[s]",
                                                 "PF1_1s",           "Look Back Time A[s]",
                                                 "DTMF Speed[ms]",   "",
                                                 "Embedded Message", "Serial Number"};
    for (std::size_t page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE(page + 1);
        EXPECT_EQ(PageNumber(pages[page]), page + 1);
        EXPECT_TRUE(Contains(pages[page], firstLines[page]));
    }
    EXPECT_TRUE(Contains(pages[1], "VOX Proceed Tone"));
    EXPECT_TRUE(Contains(pages[3], "Priority Channel 8"));
}

TEST_F(PrintReportTest, PrintingLeavesTheDocumentAsItWas) {
    FillReportDocument(document);
    // Values the windows would set right when they show them.
    document.WorkingRecord.scan.priorityChannel[0] = 9;
    document.WorkingRecord.options.callResponse = 9;
    document.WorkingRecord.keys.pf1 = 15;
    core::CopyWorkingToSaved(document);
    core::RadioFlags flags = document.workingFlags;
    PrintText(AllSections());
    EXPECT_TRUE(core::RecordsEqual(document));
    EXPECT_EQ(document.workingFlags, flags);
}

TEST_F(PrintReportTest, ChineseInterfacePrintsChineseCaptionsAndListTexts) {
    language.current = core::UiLanguage::Chinese;
    AddChannels({1});
    std::vector<std::string> pages = PrintPages(AllSections());
    ASSERT_EQ(pages.size(), 8u);
    EXPECT_TRUE(Contains(pages[0], "TVR_7 对讲机编程信息"));
    EXPECT_TRUE(Contains(pages[0], "文件名"));
    EXPECT_TRUE(Contains(pages[0], "组 1 信道 1"));
    EXPECT_TRUE(Contains(pages[1], "功能设定"));
    EXPECT_TRUE(Contains(pages[1], "静噪等级"));
    EXPECT_TRUE(Contains(pages[1], "关"));
    EXPECT_FALSE(Contains(pages[1], "Squelch Level"));
    EXPECT_TRUE(Contains(pages[7], "序列号"));
}

TEST_F(PrintReportTest, AnUnwritableFileFailsThePrint) {
    QPdfWriter pdf(QStringLiteral("/nonexistent-folder/report.pdf"));
    report::PrintReport report(document, captions);
    EXPECT_FALSE(report.Print(pdf, AllSections()));
}

}  // namespace
}  // namespace tvr7::test
