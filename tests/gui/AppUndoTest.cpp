// Undo and redo from the main window: each user event that changed the document is one step.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "AppFixture.h"
#include "ExpectedTexts.h"
#include "core/model/AlertKeys.h"
#include "core/model/RecordOperations.h"
#include "gui/editors/channels/FrmCHBatch.h"
#include "gui/editors/channels/FrmCHInfoEdit.h"
#include "gui/editors/channels/frmCommChInfo.h"

namespace tvr7::test {
namespace {

// The helpers act through mouse and key events, so edits take the same route as a user's. Results
// are read back from document.WorkingRecord.
class AppUndoTest : public MainWindowWithGridFixture {
protected:
    QTableWidget& table() { return *grid().findChild<QTableWidget*>("Grid"); }
    void selectRxCell(int row) {
        // Rows given to the helpers start at 1 like channel positions, while table items start at
        // 0, hence row - 1. Column 1 is the RX cell.
        QRect cell = table().visualItemRect(table().item(row - 1, 1));
        QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Opens the RX cell's editor, types and stores with Enter, as a user does.
    void typeRx(int row, const QString& text) {
        selectRxCell(row);
        QTest::keyClick(&table(), Qt::Key_Return);
        // Return on the table opens the cell's editor, which takes the focus, so the editor is
        // reached through focusWidget without knowing its type.
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    const core::ChannelRecord* channel(int position) {
        // Returns null when no channel stands at that position, which is how the tests tell a
        // deleted or undone channel.
        std::optional<int> slot = core::FindChannel(document.WorkingRecord, 1, position);
        return slot ? &document.WorkingRecord.channels[static_cast<std::size_t>(*slot)] : nullptr;
    }
    // Channels added behind the windows' back, then shown as after an undo.
    void addChannels(std::initializer_list<int> positions) {
        for (int position : positions) {
            // Each channel gets the RX text 440 plus its position, so position 12 reads 452 and
            // the grid shows 452.00000.
            core::AddChannel(document, 1, position, std::to_string(440 + position));
        }
        document.views.AnnounceDocumentChanged();
    }
    // The window is looked up by name on every call, so tests can compare addresses and tell
    // whether the same widget survived an undo.
    QWidget& detail() { return *window->FindChildWindow("FrmCHInfoEdit")->widget(); }
    QString detailChannel() { return detail().findChild<QComboBox*>("Combo1")->currentText(); }
    QString detailRx() { return detail().findChild<QLineEdit*>("Text1")->text(); }

    // A data file whose values the windows used to store back while showing them.
    void writeOddFile(const std::string& name, int priorityChannel) {
        // The file is built in a separate document with its own silent prompts, so nothing it
        // raises reaches the fixture's scripted answers.
        ScriptedPrompts quiet;
        core::Document odd(quiet, language, clock);
        core::ResetToDefaults(odd);
        core::AddChannel(odd, 1, 3, "446.1");
        core::AddChannel(odd, 1, 5, "446.2");
        odd.WorkingRecord.channels[0].optSignal = 3;
        odd.WorkingRecord.options.totWarningTime = 3;
        odd.WorkingRecord.options.voxLevel = 0;
        odd.WorkingRecord.options.callResponse = 9;
        odd.WorkingRecord.keys.pf1 = core::kKeyFunctionAlert;  // while the alert is locked
        odd.WorkingRecord.dtmf.dtmfSpeed = 12;
        odd.WorkingRecord.dtmf.groupCode = 7;
        odd.WorkingRecord.dtmf.remoteStunCode.assignValueThenNul("12EF");
        // The parameter decides the case. 3 names a channel added above, while 9 names none, which
        // only the scan window corrects on opening.
        odd.WorkingRecord.scan.priorityChannel[0] = static_cast<std::int16_t>(priorityChannel);
        odd.fileName = PathOf(name);
        ASSERT_TRUE(core::SaveDataFile(odd));
    }
    void openFile(const std::string& name) {
        // The scripted dialog answers the next open dialog with this path before the menu item
        // runs.
        dialogs.expectOpen(PathOf(name));
        Item("mnuFileOpen")->trigger();
        ASSERT_EQ(document.fileName, PathOf(name));
    }
};

}  // namespace

TEST_F(AppUndoTest, GridEditIsUndoneAndRedoneAndUndoReachesTheSavedState) {
    const core::RadioData saved = document.WorkingRecord;
    EXPECT_FALSE(Item("mnuUndo")->isEnabled());
    typeRx(2, "446.5");
    ASSERT_NE(channel(2), nullptr);
    const core::RadioData edited = document.WorkingRecord;
    EXPECT_EQ(Item("mnuUndo")->text(), "&Undo Edit Channel 2");
    EXPECT_TRUE(window->isWindowModified());  // the title's mark

    // The record before the edit was also the saved one, so after undo RecordsEqual holds and the
    // modified mark is gone.
    Item("mnuUndo")->trigger();
    EXPECT_EQ(document.WorkingRecord, saved);
    EXPECT_TRUE(core::RecordsEqual(document));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(grid().cellText(2, 1), "");  // the grid shows the document again
    EXPECT_EQ(Item("mnuRedo")->text(), "&Redo Edit Channel 2");

    Item("mnuRedo")->trigger();
    EXPECT_EQ(document.WorkingRecord, edited);
    // Redo brings back the typed 446.5, which the grid shows with five decimals.
    EXPECT_EQ(grid().cellText(2, 1), "446.50000");
}

TEST_F(AppUndoTest, PasteIsOneStepNamedAfterIt) {
    core::AddChannel(document, 1, 3, "435.12500");
    const core::RadioData before = document.WorkingRecord;
    selectRxCell(3);
    Item("MnuCHCopy")->trigger();
    selectRxCell(7);
    // Copy and paste act on the selected cell. The undo through QKeySequence::Undo shows that the
    // shortcut reaches the same history as the menu.
    Item("MnuCHPaste")->trigger();
    ASSERT_NE(channel(7), nullptr);
    EXPECT_EQ(Item("mnuUndo")->text(), "&Undo Paste Channel 7");
    QTest::keySequence(window.get(), QKeySequence::Undo);
    EXPECT_EQ(document.WorkingRecord, before);
}

TEST_F(AppUndoTest, DetailEditIsOneStepAndTheDetailWindowShowsTheUndoneValue) {
    // The first edit creates channel 1, and the snapshot taken after it lets the check show that
    // undo takes back only the power change.
    typeRx(1, "446.00625");
    const core::RadioData before = document.WorkingRecord;
    window->OpenEditor(gui::EditorId::ChannelDetail);
    auto* detail = window->FindChildWindow("FrmCHInfoEdit")->widget();
    auto* power = detail->findChild<QComboBox*>("Combo2_4");
    ASSERT_EQ(power->currentText(), "High");
    power->setFocus();
    QTest::keyClick(power, Qt::Key_Up);  // to "Low"
    ASSERT_NE(document.WorkingRecord, before);
    EXPECT_EQ(Item("mnuUndo")->text(), "&Undo Edit Channel 1");

    Item("mnuUndo")->trigger();
    EXPECT_EQ(document.WorkingRecord, before);
    // The detail window is looked up again so the check reads whatever widget shows the channel
    // after undo.
    detail = window->FindChildWindow("FrmCHInfoEdit")->widget();
    EXPECT_EQ(detail->findChild<QComboBox*>("Combo2_4")->currentText(), "High");
}

TEST_F(AppUndoTest, BatchApplyIsOneStepThatUndoTakesBackWhole) {
    const core::RadioData before = document.WorkingRecord;
    // The batch dialog is modal, so trigger does not return until it closes. The zero-delay timer
    // runs inside the dialog's event loop, clicks Apply and then Close. A failed ASSERT there only
    // leaves the lambda.
    QTimer::singleShot(0, [] {
        auto* batch = qobject_cast<gui::FrmCHBatch*>(QApplication::activeModalWidget());
        ASSERT_NE(batch, nullptr);
        batch->findChild<QPushButton*>("CommandApply")->click();
        batch->findChild<QPushButton*>("CommandClose")->click();
    });
    Item("MnuBatch")->trigger();
    ASSERT_EQ(document.WorkingRecord.channelCount, 16);
    // Applying the batch with its defaults fills channels 1 to 16 in one step, named after the
    // range.
    EXPECT_EQ(Item("mnuUndo")->text(), "&Undo Apply Batch Channels 1-16");

    Item("mnuUndo")->trigger();
    EXPECT_EQ(document.WorkingRecord, before);
    EXPECT_TRUE(core::RecordsEqual(document));
    EXPECT_EQ(grid().cellText(16, 1), "");
    // Undo is disabled afterwards, so the batch was the only step on the history.
    EXPECT_FALSE(Item("mnuUndo")->isEnabled());
}

TEST_F(AppUndoTest, NewStartsAFreshHistory) {
    typeRx(1, "446");
    ASSERT_TRUE(Item("mnuUndo")->isEnabled());
    // New asks whether to save. The scripted No discards the edit and the history starts empty.
    prompts.expect(text::kSaveQuestion, core::Answer::No);
    window->ToolbarButton("新建")->trigger();
    EXPECT_FALSE(Item("mnuUndo")->isEnabled());
    EXPECT_FALSE(Item("mnuRedo")->isEnabled());
}

TEST_F(AppUndoTest, DeleteUndoAndRedoShowTheDocumentWhereTheWindowsStand) {
    // Sixteen channels, with the grid window halved so it scrolls, and row 12 selected. Both undo
    // and redo of the delete must keep the same two widgets, the row, the title, the scroll
    // position and the detail window's channel.
    addChannels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    QMdiSubWindow* gridFrame = window->FindChildWindow("frmCommChInfo");
    window->OpenEditor(gui::EditorId::ChannelDetail);
    window->mdiArea()->setActiveSubWindow(gridFrame);
    gridFrame->resize(gridFrame->width(), gridFrame->height() / 2);  // so that the grid scrolls
    QApplication::processEvents();
    table().scrollToItem(table().item(11, 1));
    selectRxCell(12);
    const int scroll = table().verticalScrollBar()->value();
    ASSERT_GT(scroll, 0);
    const gui::frmCommChInfo* shownGrid = &grid();
    const QWidget* shownDetail = &detail();
    ASSERT_EQ(detailChannel(), "12");

    Item("MnuCHDelete")->trigger();
    ASSERT_EQ(channel(12), nullptr);
    // The first pass undoes the delete, so channel 12 is back. The second redoes it, so the
    // channel is gone again.
    for (bool undo : {true, false}) {
        SCOPED_TRACE(undo ? "undo" : "redo");
        Item(undo ? "mnuUndo" : "mnuRedo")->trigger();
        EXPECT_EQ(channel(12) != nullptr, undo);
        EXPECT_EQ(&grid(), shownGrid) << "no window is closed and opened again";
        EXPECT_EQ(&detail(), shownDetail);
        EXPECT_EQ(grid().cellText(12, 1), undo ? "452.00000" : "");
        EXPECT_EQ(grid().currentRow(), 12);
        EXPECT_EQ(grid().windowTitle(), "Channel Information[Channel - 12]");
        EXPECT_EQ(table().verticalScrollBar()->value(), scroll);
        EXPECT_EQ(detailChannel(), "12");
        EXPECT_EQ(detailRx(), undo ? "452.00000" : "");
    }
    // The next command still acts on the row the user chose.
    Item("mnuUndo")->trigger();
    // After a last undo, deleting removes channel 12 and leaves channel 1, so the current row
    // survived the undo and redo.
    Item("MnuCHDelete")->trigger();
    EXPECT_EQ(channel(12), nullptr);
    EXPECT_NE(channel(1), nullptr);
}

TEST_F(AppUndoTest, DeleteFromTheMenuTheToolbarAndTheKeyboardMakesTheSameStep) {
    const std::vector<std::pair<const char*, std::function<void()>>> routes{
        {"menu", [this] { Item("MnuCHDelete")->trigger(); }},
        {"toolbar", [this] { window->ToolbarButton("CHDelete")->trigger(); }},
        {"keyboard", [this] { QTest::keyClick(&table(), Qt::Key_Delete); }},
    };
    // Each route re-adds channel 12, because the previous route deleted it.
    for (const auto& [route, run] : routes) {
        SCOPED_TRACE(route);
        addChannels({12});
        selectRxCell(12);
        run();
        EXPECT_EQ(channel(12), nullptr);
        EXPECT_EQ(Item("mnuUndo")->text(), "&Undo Delete Channel 12");
    }
}

TEST_F(AppUndoTest, EditsInTheFunctionWindowsAreNamedAndUndoneInPlace) {
    struct Case {
        gui::EditorId editor;
        const char* windowName;
        const char* list;
        const char* step;
    };
    const Case cases[] = {
        {gui::EditorId::OptFeatures, "FrmOptFeatures", "squelchLevel", "Edit Function Setup"},
        {gui::EditorId::KeyAssignm, "FrmKeyAssignm", "Combo1_0", "Edit Key Setting"},
        {gui::EditorId::ScanInfo, "FrmScanInfo", "Combo3_2", "Edit Scan Information"},
        {gui::EditorId::DTMF, "FrmDTMF", "Combo1_0", "Edit DTMF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowName);
        window->OpenEditor(c.editor);
        QWidget* shown = window->FindChildWindow(c.windowName)->widget();
        auto* list = shown->findChild<QComboBox*>(c.list);
        const core::RadioData before = document.WorkingRecord;
        const QString text = list->currentText();
        // Picks 2 when the list shows 1 and 1 otherwise, so the new value always differs from the
        // shown one.
        list->setCurrentIndex(list->currentIndex() == 1 ? 2 : 1);
        ASSERT_NE(document.WorkingRecord, before);
        EXPECT_EQ(Item("mnuUndo")->text(), QString("&Undo ") + c.step);

        Item("mnuUndo")->trigger();
        EXPECT_EQ(document.WorkingRecord, before);
        EXPECT_EQ(window->FindChildWindow(c.windowName)->widget(), shown);
        EXPECT_EQ(list->currentText(), text);
        // Undo must be disabled after the one undo: refilling the list with the old value must not
        // record a step of its own.
        EXPECT_FALSE(Item("mnuUndo")->isEnabled()) << "showing again stored nothing";
    }
}

// The windows used to store values they could not show while they filled their controls.
TEST_F(AppUndoTest, OpeningAWindowOnAnOpenedFileLeavesItUnmodified) {
    writeOddFile("odd.dat", 3);
    // This file names channel 3 as the priority channel, which exists, so no window has anything
    // to correct.
    openFile("odd.dat");
    ASSERT_TRUE(core::RecordsEqual(document));
    for (gui::EditorId editor :
         {gui::EditorId::ChannelGrid, gui::EditorId::ChannelDetail, gui::EditorId::OptFeatures,
          gui::EditorId::KeyAssignm, gui::EditorId::DTMF, gui::EditorId::EmbeddedMsg}) {
        SCOPED_TRACE(gui::EditorRowOf(editor).windowName);
        // Each editor is opened on its own after the others are closed. The record must stay equal
        // to the file, with no undo step and no modified mark.
        window->CloseCurAllWindows();
        window->OpenEditor(editor);
        QApplication::processEvents();
        EXPECT_TRUE(core::RecordsEqual(document));
        EXPECT_FALSE(Item("mnuUndo")->isEnabled());
        EXPECT_FALSE(window->isWindowModified());
    }
}

// The one window that stores on opening: a priority channel that no longer exists.
TEST_F(AppUndoTest, TheScanWindowsCorrectionOnOpeningIsAStepThatUndoTakesBack) {
    // Priority channel 9 names no channel. Opening the scan window replaces it with 3 and records
    // that as a step.
    writeOddFile("gone.dat", 9);
    openFile("gone.dat");
    window->OpenEditor(gui::EditorId::ScanInfo);
    EXPECT_EQ(document.WorkingRecord.scan.priorityChannel[0], 3);
    EXPECT_EQ(Item("mnuUndo")->text(), "&Undo Edit Scan Information");

    QWidget* scan = window->FindChildWindow("FrmScanInfo")->widget();
    Item("mnuUndo")->trigger();
    EXPECT_EQ(document.WorkingRecord.scan.priorityChannel[0], 9);
    EXPECT_TRUE(core::RecordsEqual(document)) << "showing it again corrects nothing";
    EXPECT_EQ(window->FindChildWindow("FrmScanInfo")->widget(), scan);
    // After undo the list shows no selection, since 9 is not among its entries. Redo stays
    // available to apply the correction again.
    EXPECT_EQ(scan->findChild<QComboBox*>("Combo2_0")->currentIndex(), -1);
    EXPECT_FALSE(Item("mnuUndo")->isEnabled());
    EXPECT_TRUE(Item("mnuRedo")->isEnabled());
}

}  // namespace tvr7::test
