// Undo and redo from the main window: each user event that changed the document is one step.
#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "AppFixture.h"
#include "ExpectedTexts.h"
#include "core/model/RecordOperations.h"
#include "gui/editors/channels/FrmCHBatch.h"
#include "gui/editors/channels/FrmCHInfoEdit.h"
#include "gui/editors/channels/frmCommChInfo.h"

namespace tvr7::test {
namespace {

class AppUndoTest : public MainWindowWithGridFixture {
protected:
    QTableWidget& table() { return *grid().findChild<QTableWidget*>("Grid"); }
    void selectRxCell(int row) {
        QRect cell = table().visualItemRect(table().item(row - 1, 1));
        QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Opens the RX cell's editor, types and stores with Enter, as a user does.
    void typeRx(int row, const QString& text) {
        selectRxCell(row);
        QTest::keyClick(&table(), Qt::Key_Return);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    const core::ChannelRecord* channel(int position) {
        std::optional<int> slot = core::FindChannel(document.WorkingRecord, 1, position);
        return slot ? &document.WorkingRecord.channels[static_cast<std::size_t>(*slot)] : nullptr;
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

    Item("mnuUndo")->trigger();
    EXPECT_EQ(document.WorkingRecord, saved);
    EXPECT_TRUE(core::RecordsEqual(document));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(grid().cellText(2, 1), "");  // the grid shows the document again
    EXPECT_EQ(Item("mnuRedo")->text(), "&Redo Edit Channel 2");

    Item("mnuRedo")->trigger();
    EXPECT_EQ(document.WorkingRecord, edited);
    EXPECT_EQ(grid().cellText(2, 1), "446.50000");
}

TEST_F(AppUndoTest, PasteIsOneStepNamedAfterIt) {
    core::AddChannel(document, 1, 3, "435.12500");
    const core::RadioData before = document.WorkingRecord;
    selectRxCell(3);
    Item("MnuCHCopy")->trigger();
    selectRxCell(7);
    Item("MnuCHPaste")->trigger();
    ASSERT_NE(channel(7), nullptr);
    EXPECT_EQ(Item("mnuUndo")->text(), "&Undo Paste Channel 7");
    QTest::keySequence(window.get(), QKeySequence::Undo);
    EXPECT_EQ(document.WorkingRecord, before);
}

TEST_F(AppUndoTest, DetailEditIsOneStepAndTheDetailWindowShowsTheUndoneValue) {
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
    detail = window->FindChildWindow("FrmCHInfoEdit")->widget();
    EXPECT_EQ(detail->findChild<QComboBox*>("Combo2_4")->currentText(), "High");
}

TEST_F(AppUndoTest, BatchApplyIsOneStepThatUndoTakesBackWhole) {
    const core::RadioData before = document.WorkingRecord;
    QTimer::singleShot(0, [] {
        auto* batch = qobject_cast<gui::FrmCHBatch*>(QApplication::activeModalWidget());
        ASSERT_NE(batch, nullptr);
        batch->findChild<QPushButton*>("CommandApply")->click();
        batch->findChild<QPushButton*>("CommandClose")->click();
    });
    Item("MnuBatch")->trigger();
    ASSERT_EQ(document.WorkingRecord.channelCount, 16);
    EXPECT_TRUE(Item("mnuUndo")->text().startsWith("&Undo Batch Apply"))
        << Item("mnuUndo")->text().toStdString();

    Item("mnuUndo")->trigger();
    EXPECT_EQ(document.WorkingRecord, before);
    EXPECT_TRUE(core::RecordsEqual(document));
    EXPECT_EQ(grid().cellText(16, 1), "");
    EXPECT_FALSE(Item("mnuUndo")->isEnabled());
}

TEST_F(AppUndoTest, NewStartsAFreshHistory) {
    typeRx(1, "446");
    ASSERT_TRUE(Item("mnuUndo")->isEnabled());
    prompts.expect(text::kSaveQuestion, core::Answer::No);
    window->ToolbarButton("新建")->trigger();
    EXPECT_FALSE(Item("mnuUndo")->isEnabled());
    EXPECT_FALSE(Item("mnuRedo")->isEnabled());
}

}  // namespace tvr7::test
