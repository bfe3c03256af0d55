// The print list window: the sections it offers and the commands that print them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DocumentFixture.h"
#include "core/model/Defaults.h"
#include "gui/common/Captions.h"
#include "gui/print/FrmPrintList.h"
#include "gui/print/PrintDialogs.h"

namespace tvr7::test {
namespace {

// The pages of a PDF as text, blanks collapsed and ligatures spelt out; nothing when the file
// cannot be read.
std::vector<std::string> PdfPages(const QString& path) {
    // pdftotext with -layout keeps each page's column layout, and "-" sends the text to standard
    // output instead of to a file.
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    // Waiting with -1 blocks with no timeout. A tool that cannot start, an unreadable file or a
    // non-zero exit all give an empty vector, so the tests' page-count checks fail instead of
    // indexing into nothing.
    if (!process.waitForFinished(-1) || process.exitCode() != 0) return {};
    QString layout = QString::fromUtf8(process.readAllStandardOutput());
    // Turns the Unicode ligature characters U+FB00 to U+FB02 back into letter pairs, so a
    // substring search through Contains matches words the PDF set with ligatures.
    layout.replace(QChar(0xFB00), "ff").replace(QChar(0xFB01), "fi").replace(QChar(0xFB02), "fl");
    // Collapses runs of spaces to one, so comparisons do not depend on the padding that layout
    // mode adds.
    layout.replace(QRegularExpression(" +"), " ");
    std::string text = layout.toStdString();
    std::vector<std::string> pages;
    std::size_t start = 0;
    // Cuts the text at each form feed, which pdftotext puts after every page. Text after the last
    // form feed is not kept, so the page count equals the number of form feeds.
    for (std::size_t end; (end = text.find('\f', start)) != std::string::npos; start = end + 1) {
        pages.push_back(text.substr(start, end - start));
    }
    return pages;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Adds the caption tables and a temporary folder to the document fixture. The document starts with
// a bare file name, which a test replaces with a full path when it needs derived paths inside the
// folder.
class PrintFixture : public DocumentFixture {
protected:
    PrintFixture() : captions(gui::FillCaptionTables()) { document.fileName = "radio.dat"; }

    // Channels in the given slot order, each at a frequency naming its number.
    void AddChannels(const std::vector<int>& numbers) {
        // Edits the working record and then copies it to the saved record, so both records agree
        // afterwards. For example, numbers {1} puts channel number 1 in slot 0 with frequency
        // "4351" + "1001" = "43511001".
        core::RadioData& record = document.WorkingRecord;
        for (std::size_t slot = 0; slot < numbers.size(); ++slot) {
            core::ChannelRecord& channel = record.channels[slot];
            channel.channelNumber = static_cast<std::int16_t>(numbers[slot]);
            channel.FreDataOK = 1;
            // Adding 1000 keeps the suffix at four digits for numbers 0 to 8999, so every
            // frequency has the same length.
            std::string frequency = "4351" + std::to_string(1000 + numbers[slot]);
            channel.rxFrequency.assign(frequency);
            channel.txFrequency.assign(frequency);
        }
        // The count is the list length. Slots beyond it keep whatever they held.
        record.channelCount = static_cast<std::int16_t>(numbers.size());
        core::CopyWorkingToSaved(document);
    }
    QString PdfPath(const char* name = "report.pdf") const { return folder.filePath(name); }

    gui::CaptionTables captions;
    QTemporaryDir folder;
};

// Print dialogs answered from a script; the printer, when chosen, writes a PDF.
class ScriptedPrintDialogs : public gui::PrintDialogs {
public:
    // print is what choosePrinter returns. pdf is the path pdfPath answers, and nullopt stands for
    // a cancelled save. printerFile is where printer and preview output go. calls keeps the order
    // in which dialogs were asked, and pdfFilter and pdfPreset keep the last arguments given to
    // pdfPath.
    struct Script {
        bool print = true;
        std::optional<std::string> pdf;
        QString printerFile;
        std::vector<std::string> calls;
        std::string pdfFilter;
        std::string pdfPreset;
    };
    // Holds a reference, so the script must outlive these dialogs. The test class declares its
    // script before the window that owns the dialogs, so the window is destroyed first.
    explicit ScriptedPrintDialogs(Script& script) : script_(script) {}

    // Points the printer at a PDF file before returning the scripted answer, so even a refused
    // print has an output file set. The cancel test relies on that file never being created.
    bool choosePrinter(QPrinter& printer, QWidget*) override {
        script_.calls.push_back("print");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(script_.printerFile);
        return script_.print;
    }
    void setUpPrinter(QPrinter&, QWidget*) override { script_.calls.push_back("setup"); }
    // Paints straight into the PDF file instead of showing a preview, so the previewed pages can
    // be compared with the written PDF.
    void preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint,
                 QWidget*) override {
        script_.calls.push_back("preview");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(script_.printerFile);
        paint(printer);
    }
    // Records the arguments and returns the scripted path without touching the file system.
    std::optional<std::string> pdfPath(const std::string& filter, const std::string& preset,
                                       QWidget*) override {
        script_.calls.push_back("pdf");
        script_.pdfFilter = filter;
        script_.pdfPreset = preset;
        return script_.pdf;
    }

private:
    Script& script_;
};

class PrintListTest : public PrintFixture {
protected:
    // The window takes ownership of new scripted dialogs, and each call replaces any earlier
    // window.
    gui::FrmPrintList& open() {
        script.printerFile = PdfPath("printer.pdf");
        window = std::make_unique<gui::FrmPrintList>(
            document, captions, std::make_unique<ScriptedPrintDialogs>(script));
        return *window;
    }
    // A button with this object name must exist, because the result of findChild is used without a
    // check.
    void press(const char* name) { window->findChild<QPushButton*>(name)->click(); }
    QCheckBox& box(int index) {
        // The boxes are named Check1_0 up to Check1_<kPrintSectionCount - 1>.
        return *window->findChild<QCheckBox*>(QStringLiteral("Check1_%1").arg(index));
    }

    ScriptedPrintDialogs::Script script;
    std::unique_ptr<gui::FrmPrintList> window;
};

TEST_F(PrintListTest, NothingCheckedWarnsAndPrintsNothing) {
    open();
    press("CommandSelAll");
    for (int i = 0; i < report::kPrintSectionCount; ++i) EXPECT_TRUE(box(i).isChecked());
    press("CommandClrAll");
    // The same warning is queued before each of the three presses, because each command warns on
    // its own.
    for (const char* command : {"Command1", "CommandPreview", "CommandPdf"}) {
        prompts.expect("Please select printing items.");
        press(command);
    }
    EXPECT_EQ(prompts.shown.at(0).icon, core::Icon::Warning);
    // No dialog calls at all shows that the warning stops each command before any printer or file
    // dialog opens.
    EXPECT_TRUE(script.calls.empty());
    EXPECT_EQ(window->result(), QDialog::Rejected);
}

TEST_F(PrintListTest, OkPrintsTheCheckedSectionsAndCloses) {
    open();
    // Box 6 is the DTMF section.
    EXPECT_EQ(box(6).text(), "DTMF");
    box(6).setChecked(true);
    press("Command1");
    EXPECT_EQ(script.calls, (std::vector<std::string>{"print"}));
    EXPECT_TRUE(window->PrintSucceeded());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    // A single checked DTMF section with no channels added still prints two pages, counted by form
    // feeds.
    EXPECT_EQ(PdfPages(script.printerFile).size(), 2u);
}

TEST_F(PrintListTest, CancelledPrintDialogKeepsTheWindowOpen) {
    // Makes choosePrinter answer as a cancelled dialog.
    script.print = false;
    open();
    // The window is shown so that the visibility check below can show it stayed open.
    window->show();
    box(2).setChecked(true);
    press("Command1");
    EXPECT_FALSE(window->PrintSucceeded());
    EXPECT_TRUE(window->isVisible());
    // choosePrinter set the output file, but nothing was painted, so the file was never created.
    EXPECT_FALSE(QFile::exists(script.printerFile));
    // CommandSet only asks for printer setup, which is appended after the refused print.
    press("CommandSet");
    EXPECT_EQ(script.calls, (std::vector<std::string>{"print", "setup"}));
}

TEST_F(PrintListTest, PreviewAndPdfShowTheSamePages) {
    // One channel numbered 1 gives the channel section content to print.
    AddChannels({1});
    script.pdf = PdfPath("chosen.pdf").toStdString();
    // A full path puts the derived preset in the temporary folder: radio.dat there becomes
    // radio.pdf there.
    document.fileName = folder.filePath("radio.dat").toStdString();
    open();
    box(0).setChecked(true);
    box(2).setChecked(true);
    press("CommandPreview");
    press("CommandPdf");
    EXPECT_EQ(script.calls, (std::vector<std::string>{"preview", "pdf"}));
    EXPECT_EQ(script.pdfFilter, "PDF File (*.pdf)");
    EXPECT_EQ(script.pdfPreset, PdfPath("radio.pdf").toStdString());
    std::vector<std::string> previewed = PdfPages(script.printerFile);
    std::vector<std::string> written = PdfPages(PdfPath("chosen.pdf"));
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(previewed.size(), written.size());
    // The second written page must carry the text PF2_1s.
    EXPECT_TRUE(Contains(written[1], "PF2_1s"));
    EXPECT_EQ(window->result(), QDialog::Rejected);  // still open for paper
}

TEST_F(PrintListTest, UnwritablePdfReportsAFileError) {
    // The folder does not exist, so the PDF cannot be written.
    script.pdf = "/nonexistent-folder/report.pdf";
    open();
    box(1).setChecked(true);
    prompts.expect("file error.");
    press("CommandPdf");
}

TEST_F(PrintListTest, ChineseCaptions) {
    // The language is chosen before open, because the window takes its captions when it is built.
    language.current = core::UiLanguage::Chinese;
    open();
    EXPECT_EQ(window->windowTitle(), "打印列表");
    EXPECT_EQ(box(0).text(), "信道信息");
    EXPECT_EQ(window->findChild<QPushButton*>("CommandSelAll")->text(), "选择所有(&A)");
    EXPECT_EQ(window->findChild<QPushButton*>("Command1")->text(), "确定(&O)");
}

}  // namespace
}  // namespace tvr7::test
