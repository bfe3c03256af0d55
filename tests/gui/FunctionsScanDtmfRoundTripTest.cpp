// Scan and DTMF settings typed in their windows come back after a save, a reopen, and a write
// to the radio's memory image that is read back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include "ScanDtmfWindowFixture.h"
#include "TempDir.h"
#include "core/link/ImageCodec.h"
#include "core/platform/ProcessLauncher.h"
#include "core/storage/DataFile.h"
#include "gui/editors/functions/FrmDTMF.h"
#include "gui/editors/functions/FrmScanInfo.h"

using namespace tvr7;

namespace {

// Starts nothing: startDetached reports failure and endThisProgram does nothing. It is handed to
// OpenDataFile below in place of a launcher that starts programs.
class NoLauncher : public core::ProcessLauncher {
public:
    bool startDetached(const std::string&) override { return false; }
    void endThisProgram() override {}
};

// Everything a window shows, control by control.
QStringList Shown(QWidget& window) {
    // Each entry reads "objectName=value", and Text4 is left out. Sorting makes the list
    // independent of findChildren order, so windows on two documents compare equal whenever each
    // control shows the same value.
    QStringList shown;
    for (auto* list : window.findChildren<QComboBox*>()) {
        shown << list->objectName() + "=" + list->currentText();
    }
    for (auto* box : window.findChildren<QLineEdit*>()) {
        if (box->objectName() != "Text4") shown << box->objectName() + "=" + box->text();
    }
    for (auto* check : window.findChildren<QCheckBox*>()) {
        shown << check->objectName() + "=" + (check->isChecked() ? "1" : "0");
    }
    if (auto* grid = window.findChild<QTableWidget*>("Grid")) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            // Only column 1 is read, and labels count rows from 1, so table row 0 gives
            // "Grid1=...".
            shown << QStringLiteral("Grid%1=").arg(row + 1) + grid->item(row, 1)->text();
        }
    }
    shown.sort();
    return shown;
}

class ScanDtmfRoundTripTest : public test::ScanDtmfWindowFixture {
protected:
    QComboBox& list(QWidget& window, const char* name) {
        return *window.findChild<QComboBox*>(name);
    }
    QLineEdit& box(QWidget& window, const char* name) {
        return *window.findChild<QLineEdit*>(name);
    }
    // Selecting everything first makes the keys replace the old text instead of adding to it.
    void typeInto(QLineEdit& target, const QString& text) {
        target.setFocus();
        target.selectAll();
        QTest::keyClicks(&target, text);
    }
    // The row is counted from 1. Clicking the cell's centre opens its editor, which becomes the
    // focus widget that receives the keys.
    void typeCell(QTableWidget& grid, int row, const QString& text) {
        QRect cell = grid.visualItemRect(grid.item(row - 1, 1));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    // Combo1 is set first because the mode choice rebuilds the Combo4 list and enables the other
    // lists. Under None, Combo2_0 and Combo3_0 are disabled and the talk-back choice offered is a
    // different one.
    void typeScanSettings(QWidget& scan) {
        choose(list(scan, "Combo1"), "Fixd");
        choose(list(scan, "Combo2_0"), "3");
        choose(list(scan, "Combo3_0"), "3.5");
        choose(list(scan, "Combo3_1"), "1.5");
        choose(list(scan, "Combo4"), "Priority+Talk Back");
        choose(list(scan, "Combo3_2"), "1.0");
        choose(list(scan, "Combo3_3"), "5.0");
    }

    // The tab is switched before its controls are typed into, so those controls are shown and can
    // take focus and keys.
    void typeDtmfSettings(gui::FrmDTMF& dtmf) {
        auto* tabs = dtmf.findChild<QTabWidget*>("SSTab1");
        choose(list(dtmf, "Combo1_0"), "250");
        choose(list(dtmf, "Combo1_1"), "500");
        choose(list(dtmf, "Combo1_2"), "1500");
        choose(list(dtmf, "Combo1_3"), "1000");
        choose(list(dtmf, "Combo1_4"), "4s");
        dtmf.findChild<QCheckBox*>("Check1_0")->click();
        typeInto(box(dtmf, "Text1_0"), "1a*");
        typeInto(box(dtmf, "Text1_1"), "#9");
        tabs->setCurrentIndex(1);
        typeInto(box(dtmf, "Text2"), "98765");
        choose(list(dtmf, "Combo1_6"), "B");
        choose(list(dtmf, "Combo1_7"), "5");
        choose(list(dtmf, "Combo1_9"), "Shock");
        typeInto(box(dtmf, "Text1_2"), "123");
        typeInto(box(dtmf, "Text1_3"), "d*#");
        tabs->setCurrentIndex(2);
        auto* grid = dtmf.findChild<QTableWidget*>("Grid");
        typeCell(*grid, 3, "555");
        typeCell(*grid, 1, "*0#");
        // The editor for the last cell typed is still open. Committing it stores that text before
        // the window is destroyed at the end of its block.
        dtmf.CommitOpenEditor();
    }

    // What both windows show on the document.
    QStringList ShownOn(core::Document& shownDocument) {
        gui::FrmScanInfo scan(shownDocument, captions);
        gui::FrmDTMF dtmf(shownDocument, captions);
        return Shown(scan) + Shown(dtmf);
    }
};

TEST_F(ScanDtmfRoundTripTest, TypedSettingsSurviveSaveReopenWriteAndRead) {
    addChannel(1, "440");
    addChannel(3, "441");
    addChannel(2, "442");
    {
        gui::FrmScanInfo scan(document, captions);
        show(scan);
        typeScanSettings(scan);
    }
    {
        gui::FrmDTMF dtmf(document, captions);
        show(dtmf);
        typeDtmfSettings(dtmf);
    }
    QStringList typed = ShownOn(document);
    EXPECT_TRUE(typed.contains("Combo4=Priority+Talk Back"));
    // "d*#" was typed and "D*#" is expected, so the box stores its letters in upper case. "*0#"
    // went into row 1 after row 3 was filled, yet it shows as Grid1.
    EXPECT_TRUE(typed.contains("Text1_3=D*#"));
    EXPECT_TRUE(typed.contains("Grid1=*0#"));
    EXPECT_TRUE(typed.contains("Text2=98765"));

    test::TempDir dir;
    document.fileName = dir.file("scan-dtmf.dat");
    ASSERT_TRUE(core::SaveDataFile(document));
    test::ScriptedPrompts reopenedPrompts;
    core::Document reopened(reopenedPrompts, language, clock);
    core::ResetToDefaults(reopened);
    core::ProgramSite site{dir.path(), "tvr7", {{{"V300", "V300"}}}};
    NoLauncher launcher;
    // The reopened document starts from defaults, so every value it shows must come from the saved
    // file.
    ASSERT_TRUE(core::OpenDataFile(reopened, document.fileName, site, launcher));
    EXPECT_EQ(ShownOn(reopened), typed);

    core::RadioImage image{};
    image.fill(0xFF);
    // The reopened document, not the typed one, is encoded, so the whole chain is checked: typed,
    // saved, opened, encoded and decoded.
    core::EncodeDocument(reopened, image);
    test::ScriptedPrompts readPrompts;
    core::Document read(readPrompts, language, clock);
    core::ResetToDefaults(read);
    core::InfoFlags infoFlags;
    core::DecodeDocument(read, image, infoFlags);
    // Two grid rows were typed, 3 and 1, so two DTMF memory entries come back.
    EXPECT_EQ(read.WorkingRecord.dtmfMemoryCount, 2);
    EXPECT_EQ(ShownOn(read), typed);
}

}  // namespace
