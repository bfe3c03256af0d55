// File > Import Channels (CSV) and Export Channels (CSV) from the main window.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "AppFixture.h"
#include "core/model/ChannelCsv.h"
#include "core/model/RecordOperations.h"
#include "gui/editors/channels/frmCommChInfo.h"

namespace tvr7::test {
namespace {

// Header row of the channel CSV with CRLF line ends; every test file here starts with it.
constexpr const char* kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment\r\n";

// Rows a UHF document takes (locations 2, 5, 9) among rows it must skip.
const std::string kMixedCsv = std::string(kHeader) +
                              "9,A,446.006250,,0,Tone,88.5,,,,,,NFM,,S,Low,\r\n"
                              "1,VHF,146.520000,,0,,,,,,,,FM,,,,\r\n"
                              "2,B,442.100000,+,5.0,TSQL,,100.0,,,,,FM,,,High,\r\n"
                              "3,AIR,446.100000,,0,,,,,,,,AM,,,,\r\n"
                              "40,FAR,447.000000,,0,,,,,,,,FM,,,,\r\n"
                              "5,C,444.200000,-,5.0,DTCS,,,023,NR,,,NFM,,,,\r\n";

// Answers the program's modal windows as they come, one step each, in order; a window no step
// expects fails the test and is closed rather than left waiting for a click.
class ModalScript : public QObject {
public:
    using Step = std::function<void(QDialog&)>;
    // The 5 ms timer keeps firing inside a modal dialog's own event loop, so steps run while the
    // program is blocked in that dialog.
    ModalScript() {
        connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
        poll_.start(5);
    }
    ~ModalScript() override {
        // A step still queued when the script is destroyed means its window never appeared.
        for (const auto& step : steps_) ADD_FAILURE() << "window never shown: " << step.first;
    }
    void expect(const char* objectName, Step step) {
        steps_.emplace_back(objectName, std::move(step));
    }

private:
    void Poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A poll that finds no visible modal dialog does nothing, so the script waits quietly
        // between windows.
        if (!dialog || !dialog->isVisible()) return;
        if (!steps_.empty() && dialog->objectName() == steps_.front().first) {
            Step step = std::move(steps_.front().second);
            steps_.pop_front();
            step(*dialog);
        } else if (++strayPolls_ > 100) {
            ADD_FAILURE() << "unexpected window " << dialog->objectName().toStdString();
            strayPolls_ = 0;
            dialog->reject();
        }
    }
    QTimer poll_;
    std::deque<std::pair<const char*, Step>> steps_;
    int strayPolls_ = 0;
};

class AppChannelCsvTest : public MainWindowWithGridFixture {
protected:
    void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& name) {
        std::ifstream in(PathOf(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Imports the file as the user does and returns the report window's text.
    QString Import(const std::string& name, bool renumber) {
        // Both steps are queued before the menu item fires, because triggering blocks in the modal
        // dialogs until they close. The report is filled by reference from inside the second step.
        QString report;
        dialogs.expectOpen(PathOf(name));
        modals.expect("FrmCsvImport", [renumber](QDialog& options) {
            options.findChild<QCheckBox*>("chkRenumber")->setChecked(renumber);
            QTest::mouseClick(options.findChild<QWidget*>("CommandOK"), Qt::LeftButton);
        });
        modals.expect("FrmCsvReport", [&report](QDialog& shown) {
            report = shown.findChild<QPlainTextEdit*>("txtReport")->toPlainText();
            shown.accept();
        });
        Item("mnuFileImportCsv")->trigger();
        return report;
    }
    void Export(const std::string& name) {
        dialogs.expectSave(PathOf(name));
        Item("mnuFileExportCsv")->trigger();
    }
    // True only when the working record equals the snapshot, RecordsEqual holds, the window shows
    // no unsaved change and Undo is disabled, so no undo step was recorded.
    bool Unchanged(const core::RadioData& before) {
        return document.WorkingRecord == before && core::RecordsEqual(document) &&
               !window->isWindowModified() && !Item("mnuUndo")->isEnabled();
    }

    ModalScript modals;
};

}  // namespace

TEST_F(AppChannelCsvTest, ExportThenImportGivesBackTheSameChannels) {
    WriteFile("plan.csv", kMixedCsv);
    // Renumbering takes four of the six rows, one more than the three at locations 2, 5 and 9 that
    // are taken by location.
    Import("plan.csv", true);
    const core::RadioData imported = document.WorkingRecord;
    ASSERT_EQ(imported.channelCount, 4);

    Export("out.csv");
    ASSERT_EQ(dialogs.calls.back().filter, "CSV files (*.csv)");
    EXPECT_EQ(dialogs.calls.back().preset, "new.csv");  // never the data file's own name
    EXPECT_EQ(document.WorkingRecord, imported);        // export changes nothing

    // Undo removes the whole import, leaving no channels, so the second import starts from
    // nothing.
    Item("mnuUndo")->trigger();
    ASSERT_EQ(document.WorkingRecord.channelCount, 0);
    QString report = Import("out.csv", false);
    // Export wrote the four channels at locations 1 to 4, so re-importing without renumbering puts
    // each row on its own channel.
    EXPECT_EQ(report.toStdString(),
              "line 2: channel 1\nline 3: channel 2\nline 4: channel 3\nline 5: channel 4\n"
              "4 rows taken, 0 skipped\n");
    EXPECT_EQ(document.WorkingRecord.channelCount, imported.channelCount);
    EXPECT_EQ(document.WorkingRecord.channels, imported.channels);
    EXPECT_EQ(grid().cellText(2, 1), "442.10000");  // the open grid shows the new channels
}

// The window takes what the core takes from the same file, and shows the core's report.
TEST_F(AppChannelCsvTest, MixedFileTakesWhatTheCoreTakesWithAndWithoutRenumber) {
    WriteFile("mixed.csv", kMixedCsv);
    for (bool renumber : {false, true}) {
        SCOPED_TRACE(renumber ? "renumber" : "by location");
        ScriptedPrompts quiet;
        // A separate document with no scripted prompts runs the core import on the same band and
        // record. It gives the expected report and channels without the window.
        core::Document expected(quiet, language, clock);
        expected.band = document.band;
        expected.WorkingRecord = document.WorkingRecord;
        core::CsvImportReport report = core::ImportChannelsCsv(expected, kMixedCsv, {renumber});

        EXPECT_EQ(Import("mixed.csv", renumber).toStdString(), core::CsvReportText(report));
        EXPECT_EQ(document.WorkingRecord, expected.WorkingRecord);
        EXPECT_EQ(Item("mnuUndo")->text(), "&Undo Import Channels");
        // Undo restores the starting record, so the second pass begins from the same state as the
        // first.
        Item("mnuUndo")->trigger();
    }
}

TEST_F(AppChannelCsvTest, ImportIsOneUndoStepAfterTheTypedEditOfItsOwn) {
    // The saved record is made equal to the working one, so after both undos the window must
    // report no modification.
    core::AddChannel(document, 1, 4, "435.12500");
    document.SavedRecord = document.WorkingRecord;
    const core::RadioData saved = document.WorkingRecord;
    auto& table = *grid().findChild<QTableWidget*>("Grid");
    // Clicking the cell and pressing Return opens its editor; the typed text is still uncommitted
    // when the import starts.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                      table.visualItemRect(table.item(0, 1)).center());
    QTest::keyClick(&table, Qt::Key_Return);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), "446.5");  // still being typed

    WriteFile("plan.csv", kMixedCsv);
    Import("plan.csv", false);
    EXPECT_EQ(document.WorkingRecord.channelCount, 3);

    // The first undo removes only the import. The pending text was committed as its own earlier
    // step and shows with the grid's five decimals beside the original channel.
    Item("mnuUndo")->trigger();
    EXPECT_EQ(grid().cellText(1, 1), "446.50000");  // the typed value was kept as its own step
    EXPECT_EQ(grid().cellText(4, 1), "435.12500");
    Item("mnuUndo")->trigger();
    EXPECT_EQ(document.WorkingRecord, saved);
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(AppChannelCsvTest, FileWithNothingToTakeLeavesTheDocumentAndSaysWhy) {
    const core::RadioData before = document.WorkingRecord;
    // The only data row is VHF, outside this document's band, so nothing is taken.
    WriteFile("vhf.csv", std::string(kHeader) + "1,VHF,146.520000,,0,,,,,,,,FM,,,,\r\n");
    QString report = Import("vhf.csv", true);
    EXPECT_TRUE(report.contains("line 2: skipped, out of band")) << report.toStdString();
    EXPECT_TRUE(report.endsWith("0 rows taken, 1 skipped; the channels are unchanged\n"));
    EXPECT_TRUE(Unchanged(before));
}

TEST_F(AppChannelCsvTest, CancelAtAnyDialogChangesNothing) {
    WriteFile("plan.csv", kMixedCsv);
    WriteFile("old.csv", "old");
    const core::RadioData before = document.WorkingRecord;

    // Four exits are tried in turn: cancelling the open dialog, the import options, the save
    // dialog and the overwrite question. None may change the document or the existing file.
    dialogs.expectOpen(std::nullopt);
    Item("mnuFileImportCsv")->trigger();

    dialogs.expectOpen(PathOf("plan.csv"));
    modals.expect("FrmCsvImport", [](QDialog& options) {
        QTest::mouseClick(options.findChild<QWidget*>("CommandCancel"), Qt::LeftButton);
    });
    Item("mnuFileImportCsv")->trigger();

    dialogs.expectSave(std::nullopt);
    Item("mnuFileExportCsv")->trigger();

    // old.csv exists, so export asks before overwriting; Cancel must leave its bytes as they were.
    prompts.expect("\"old.csv\"file will be Overwrite,Continue?", core::Answer::Cancel);
    Export("old.csv");

    EXPECT_TRUE(Unchanged(before));
    EXPECT_EQ(ReadFile("old.csv"), "old");
}

TEST_F(AppChannelCsvTest, ExportRefusesATargetItCannotOrMustNotWrite) {
    core::AddChannel(document, 1, 1, "446.00625");
    // With the document saved as radio.dat, the suggested export name becomes radio.csv in the
    // same folder.
    document.fileName = PathOf("radio.dat");
    document.neverSaved = false;
    ASSERT_TRUE(files.SaveDataFile(document));
    const std::string dataFile = ReadFile("radio.dat");
    WriteFile("notAFolder", "x");

    struct Case {
        const char* target;
        const char* message;
    };
    // radio.dat and radio.NVD both count as files of the open document. notAFolder/out.csv cannot
    // be written because notAFolder is an ordinary file, not a folder.
    for (const Case& c : {
             Case{"radio.dat",
                  "\"radio.dat\" belongs to the open document. Choose another name for the "
                  "channel list."},
             Case{"radio.NVD",
                  "\"radio.NVD\" belongs to the open document. Choose another name for the "
                  "channel list."},
             Case{"notAFolder/out.csv",
                  "\"out.csv\" cannot be written. Check that the folder is writable and the disk "
                  "is not full; nothing was changed."},
         }) {
        SCOPED_TRACE(c.target);
        prompts.expect(c.message);
        Export(c.target);
        EXPECT_EQ(dialogs.calls.back().preset, PathOf("radio.csv"));
    }
    // None of the refused targets changed the data file's bytes.
    EXPECT_EQ(ReadFile("radio.dat"), dataFile);
}

TEST_F(AppChannelCsvTest, UnreadableFileGivesAMessageBeforeAnyOption) {
    // The length 27 keeps the NUL and the 0x01 byte that end this row; without it the string would
    // stop at the NUL.
    WriteFile("binary.csv", std::string("Location,Frequency\r\n1,446\0\x01", 27));
    // The header plus 2 MiB of blank lines passes the 1 MB limit named in the message.
    WriteFile("huge.csv", std::string(kHeader) + std::string(2 * 1024 * 1024, '\n'));
    struct Case {
        const char* file;
        const char* message;
    };
    for (const Case& c : {
             Case{"missing.csv", "\"missing.csv\" cannot be read."},
             Case{"binary.csv",
                  "\"binary.csv\" is not a CSV text file. Save it from the spreadsheet as CSV "
                  "(UTF-8)."},
             Case{"huge.csv", "\"huge.csv\" is larger than 1 MB and is no channel list."},
         }) {
        SCOPED_TRACE(c.file);
        // No options window is scripted, so the message must come before it; ModalScript fails on
        // any dialog it does not expect.
        prompts.expect(c.message);
        dialogs.expectOpen(PathOf(c.file));
        Item("mnuFileImportCsv")->trigger();
    }
    // None of the failed reads left an undo step.
    EXPECT_FALSE(Item("mnuUndo")->isEnabled());
}

}  // namespace tvr7::test
