/*
 * Tests the channel grid window. Each row is a channel position, and its visible columns hold
 * receive and transmit frequency, tones, power, scan and spacing. A floating text box or a list
 * opens over a cell for editing. Entries are stored into the shared document through the core
 * channel-field operations, and the cursor then moves to the next visible column or row. Other
 * cases cover receive-only channels, tone codes outside the lists, language switching,
 * keyboard-only input, the text-box guard, view registration, and behaviour inside an MDI area,
 * where activation drives the channel-edit commands.
 */
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>

#include "ChannelWindowFixture.h"
#include "ExpectedTexts.h"
#include "gui/common/TextBoxGuard.h"

using namespace tvr7;
namespace text = tvr7::test::text;
using core::ChannelRecord;

namespace {

class ChannelGridTest : public test::ChannelWindowFixture {};

// One receive entry on an empty row fills in all the defaults. Transmit copies receive but is
// flagged as not entered, and the cursor moves to the transmit column with the editor closed.
TEST_F(ChannelGridTest, RxEntryOnEmptyRowCreatesChannelWithDefaultsAndMovesToTx) {
    openEditor(1, 1);
    ASSERT_TRUE(text1().isVisible());
    type("435.125");
    press(Qt::Key_Return);

    ChannelRecord* c = channel(1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->rxFrequency.fieldText(), "43512500");
    EXPECT_EQ(c->txFrequency.fieldText(), "43512500");
    EXPECT_EQ(c->txNotEntered, 1);
    EXPECT_EQ(c->FreDataOK, 1);
    EXPECT_FALSE(text1().isVisible());
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 2);
    QStringList row;
    for (int column = 1; column <= 9; ++column) row << cell(1, column);
    EXPECT_EQ(row, (QStringList{"435.12500", "435.12500", "None", "None", "High", "Add", "None",
                                "Off", "25K(Wide)"}));
}

// Receive 500 is accepted, but transmit is clamped to 480.00000 without a warning.
TEST_F(ChannelGridTest, RxAboveTransmitBandKeepsReceiveAndClampsTransmit) {
    openEditor(1, 1);
    type("500");
    press(Qt::Key_Return);
    EXPECT_EQ(cell(1, 1), "500.00000");
    EXPECT_EQ(cell(1, 2), "480.00000");
}

TEST_F(ChannelGridTest, OutOfRangeEntryWarnsAndShowsTheLimit) {
    prompts.expect(text::kOutOfRange);
    openEditor(1, 1);
    type("600");
    press(Qt::Key_Return);
    EXPECT_EQ(cell(1, 1), "520.00000");
}

// Deleting position 2 removes its record, so the remaining two records fill slots 0 and 1. They
// keep their channel numbers, so row 3 still shows 442.
TEST_F(ChannelGridTest, ClearingRxDeletesChannelAndLaterSlotsMoveUp) {
    addChannel(1, "440");
    addChannel(2, "441");
    addChannel(3, "442");
    openEditor(2, 1);
    clearAndType("");
    press(Qt::Key_Tab);  // leave the cell

    EXPECT_EQ(document.WorkingRecord.channelCount, 2);
    EXPECT_EQ(document.WorkingRecord.channels[0].channelNumber, 1);
    EXPECT_EQ(document.WorkingRecord.channels[1].channelNumber, 3);
    for (int column = 1; column <= 9; ++column) EXPECT_EQ(cell(2, column), "") << column;
    EXPECT_EQ(cell(3, 1), "442.00000");
}

// Return on an empty receive editor moves down a row without creating a channel or touching the
// next channel.
TEST_F(ChannelGridTest, EnterInEmptyRxEditorGoesDownAndLeavesNextRowAlone) {
    addChannel(4, "440");
    ChannelRecord before = *channel(4);
    openEditor(3, 1);
    press(Qt::Key_Return);

    EXPECT_EQ(grid->currentRow(), 4);
    EXPECT_EQ(grid->currentColumn(), 1);
    EXPECT_FALSE(text1().isVisible());
    EXPECT_EQ(*channel(4), before);
    EXPECT_EQ(channel(3), nullptr);
}

// The transmit editor opens with its text selected, so Delete empties it. An empty transmit is
// stored as "FFFFFFFF". It also drops the encode tone and reverse, while the decode tone stays.
TEST_F(ChannelGridTest, ClearingTxMakesChannelReceiveOnly) {
    addChannel(1, "440");
    core::SetChannelField(document, 1, 1, core::ChannelFieldCode::DecodeTone, "67.0", true);
    core::SetChannelField(document, 1, 1, core::ChannelFieldCode::Reverse, 1, true);
    openEditor(1, 2);
    EXPECT_EQ(text1().selectedText(), "440.00000");
    press(Qt::Key_Delete);
    press(Qt::Key_Return);

    ChannelRecord* c = channel(1);
    EXPECT_EQ(c->txFrequency.fieldText(), "FFFFFFFF");
    EXPECT_EQ(c->encodeTone.fieldText(), "FFFF");
    EXPECT_EQ(c->reverse, 0);
    EXPECT_EQ(c->txNotEntered, 1);
    EXPECT_EQ(cell(1, 2), "");
    EXPECT_EQ(cell(1, 4), "");
    EXPECT_EQ(cell(1, 3), "67.0");
}

// Encode has no meaning without transmit, so the double-click is redirected to column 2. The
// editor must sit over that cell, in grid coordinates.
TEST_F(ChannelGridTest, DoubleClickOnReceiveOnlyEncodeOpensTxEditor) {
    addChannel(1, "440");
    core::SetChannelField(document, 1, 1, core::ChannelFieldCode::TxFrequency, "", true);
    doubleClickCell(1, 4);
    EXPECT_EQ(grid->currentColumn(), 2);
    EXPECT_EQ(state.editColumn, 2);
    ASSERT_TRUE(text1().isVisible());
    EXPECT_EQ(text1().geometry().topLeft(),
              table().viewport()->mapTo(grid.get(),
                                        table().visualItemRect(table().item(0, 2)).topLeft()));
    type("445");
    press(Qt::Key_Return);
    EXPECT_EQ(channel(1)->txFrequency.fieldText(), "44500000");
    EXPECT_EQ(channel(1)->txNotEntered, 0);
}

// Shrinking the window makes row 16 scroll into view when its editor opens. Scrolling back to the
// top must move the editor with the cell, not leave it where it was drawn.
TEST_F(ChannelGridTest, OpenEditorStaysOverItsCellWhenTheGridScrolls) {
    grid->resize(grid->width() - 100, grid->height() - 200);
    QApplication::processEvents();
    openEditor(16, 2);
    table().verticalScrollBar()->setValue(0);
    QRect cell = table().visualItemRect(table().item(15, 2));
    EXPECT_EQ(text1().geometry().topLeft(), table().viewport()->mapTo(grid.get(), cell.topLeft()));
}

// On an empty row, a double-click on any other column only moves to the receive cell, and no
// editor opens until receive itself is double-clicked.
TEST_F(ChannelGridTest, DoubleClickOnEmptyRowGoesToRxWithoutEditor) {
    for (int column : {2, 3, 5, 9}) {
        doubleClickCell(6, column);
        EXPECT_EQ(grid->currentRow(), 6) << column;
        EXPECT_EQ(grid->currentColumn(), 1) << column;
        EXPECT_FALSE(text1().isVisible()) << column;
        EXPECT_FALSE(list("Combo1_0").isVisible()) << column;
    }
    doubleClickCell(6, 1);
    EXPECT_TRUE(text1().isVisible());
}

// Opening receive and escaping leaves nothing stored. The transmit editor of the receive-only row
// then starts from the receive value.
TEST_F(ChannelGridTest, DoubleClickedTxOfReceiveOnlyRowStartsFromRx) {
    addChannel(1, "440");
    core::SetChannelField(document, 1, 1, core::ChannelFieldCode::TxFrequency, "", true);
    doubleClickCell(1, 1);
    press(Qt::Key_Escape);
    doubleClickCell(1, 2);
    EXPECT_EQ(text1().text(), "440.00000");
}

// When both tones are None, a decode choice also fills encode. Return then moves on to the encode
// column.
TEST_F(ChannelGridTest, DecodeToneChosenWithBothNoneIsCopiedToEncode) {
    addChannel(1, "440");
    openEditor(1, 3);
    QComboBox& tones = list("Combo1_0");
    ASSERT_TRUE(tones.isVisible());
    EXPECT_EQ(tones.currentText(), "None");
    tones.setCurrentIndex(tones.findText("D023N"));
    press(Qt::Key_Return);

    EXPECT_EQ(channel(1)->decodeTone.fieldText(), "0201");
    EXPECT_EQ(channel(1)->encodeTone.fieldText(), "0201");
    EXPECT_EQ(cell(1, 4), "D023N");
    EXPECT_EQ(grid->currentColumn(), 4);
}

struct TypedTone {
    const char* typed;
    const char* code;
    const char* shown;
};

// Each pass resets decode to 67.0 so cases do not depend on each other. "100.05" is cut to
// "100.0", which matches a list entry, and "abc" is no tone, so "0100" stays.
TEST_F(ChannelGridTest, TypedToneTexts) {
    const TypedTone cases[] = {
        {"69.0", "82B2", "69.0"},     // custom tone
        {"100.05", "010C", "100.0"},  // cut to five characters: the list entry
        {"abc", "0100", "67.0"},      // no tone: the old one stays
    };
    addChannel(1, "440");
    core::SetChannelField(document, 1, 1, core::ChannelFieldCode::DecodeTone, "67.0", true);
    for (const TypedTone& c : cases) {
        core::SetChannelField(document, 1, 1, core::ChannelFieldCode::DecodeTone, "67.0", true);
        openEditor(1, 3);
        clearAndType(c.typed);
        press(Qt::Key_Tab);  // leaving the list stores it
        EXPECT_EQ(channel(1)->decodeTone.fieldText(), c.code) << c.typed;
        EXPECT_EQ(cell(1, 3), c.shown) << c.typed;
    }
}

// Code "01FF" is in neither tone list, so the cell is empty. Leaving the list without typing keeps
// the code, and only a real tone replaces it.
TEST_F(ChannelGridTest, ToneCodeInNeitherListShowsEmptyAndStaysUntilAToneIsPicked) {
    addChannel(1, "440");
    channel(1)->decodeTone.assign("01FF");
    openGrid();
    EXPECT_EQ(cell(1, 3), "");

    openEditor(1, 3);
    press(Qt::Key_Tab);
    EXPECT_EQ(channel(1)->decodeTone.fieldText(), "01FF");

    openEditor(1, 3);
    clearAndType("D023N");
    press(Qt::Key_Tab);
    EXPECT_EQ(channel(1)->decodeTone.fieldText(), "0201");
}

// Arrow keys in an open list store at once and redraw the cell, while the list stays open.
TEST_F(ChannelGridTest, ListChoiceStoresAtOnceAndListStaysOpen) {
    addChannel(1, "440");
    openEditor(1, 5);
    QComboBox& power = list("Combo2_0");
    ASSERT_TRUE(power.isVisible());
    EXPECT_EQ(power.currentText(), "High");
    press(Qt::Key_Up);  // Low
    EXPECT_EQ(channel(1)->txPower, 0);
    EXPECT_TRUE(power.isVisible());
    EXPECT_EQ(cell(1, 5), "Low");
}

struct EnterMove {
    int row, column;
    int toRow, toColumn;
};

// Moves run in order on rows 1 and 16. Row 16 column 9 wraps to row 1 column 1. Enter alone never
// changes a value, so power stays at its default 1.
TEST_F(ChannelGridTest, EnterInListMovesToNextVisibleColumnOrRow) {
    const EnterMove moves[] = {
        {1, 5, 1, 6},
        {1, 6, 1, 9},  // the hidden columns 7 and 8 are skipped
        {1, 9, 2, 1},
        {16, 9, 1, 1},
    };
    addChannel(1, "440");
    addChannel(16, "441");
    for (const EnterMove& m : moves) {
        openEditor(m.row, m.column);
        press(Qt::Key_Return);
        EXPECT_EQ(grid->currentRow(), m.toRow) << m.row << "," << m.column;
        EXPECT_EQ(grid->currentColumn(), m.toColumn) << m.row << "," << m.column;
    }
    EXPECT_EQ(channel(1)->txPower, 1);
}

// Each value is opened with Return and stored with Return, which also moves on. The encode column
// already shows the decode tone, so it is only passed over. The up-arrow picks lower items.
TEST_F(ChannelGridTest, KeyboardAloneEntersAChannelRow) {
    openEditor(1, 1);
    type("446.00625");
    press(Qt::Key_Return);  // to TX
    press(Qt::Key_Return);  // open TX
    type("446.1");
    press(Qt::Key_Return);  // to decode
    press(Qt::Key_Return);  // open decode
    type("88.5");
    press(Qt::Key_Return);  // to encode, which now shows the same tone
    press(Qt::Key_Return);  // open encode
    press(Qt::Key_Return);  // to power
    press(Qt::Key_Return);
    press(Qt::Key_Up);      // Low
    press(Qt::Key_Return);  // to scan
    press(Qt::Key_Return);
    press(Qt::Key_Return);  // to spacing
    press(Qt::Key_Return);
    press(Qt::Key_Up);      // 12.5K(Narrow)
    press(Qt::Key_Return);  // to row 2

    ChannelRecord* c = channel(1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->rxFrequency.fieldText(), "44600625");
    EXPECT_EQ(c->txFrequency.fieldText(), "44610000");
    EXPECT_EQ(c->decodeTone.fieldText(), "0108");
    EXPECT_EQ(c->encodeTone.fieldText(), "0108");
    EXPECT_EQ(c->txPower, 0);
    EXPECT_EQ(c->scanAdd, 1);
    EXPECT_EQ(c->channelSpacing, 0);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), 1);
}

// Loading drops an option signalling the radio cannot hold; showing leaves the record alone.
TEST_F(ChannelGridTest, ShowingAChannelNeverChangesIt) {
    addChannel(1, "440");
    channel(1)->optSignal = 3;
    const core::ChannelRecord before = *channel(1);
    grid->SetGridData();
    EXPECT_EQ(*channel(1), before);
}

// The caption carries the clicked row's number and is rebuilt in the other language.
TEST_F(ChannelGridTest, CaptionFollowsTheRow) {
    clickCell(12, 3);
    EXPECT_EQ(grid->windowTitle(), "Channel Information[Channel - 12]");
    EXPECT_EQ(state.editRow, 12);
    language.current = core::UiLanguage::Chinese;
    grid->ReShowChInfoByLanguage();
    EXPECT_EQ(grid->windowTitle(), "信道信息[信道 - 12]");
}

// Switching language rewrites headers, cell texts, list items and buttons. A list choice made in
// Chinese must still store the same index.
TEST_F(ChannelGridTest, LanguageChangeRewritesHeadersCellsAndLists) {
    addChannel(1, "440");
    language.current = core::UiLanguage::Chinese;
    grid->ReShowChInfoByLanguage();
    EXPECT_EQ(table().horizontalHeaderItem(1)->text(), "接收频率");
    EXPECT_EQ(cell(1, 5), "高");
    EXPECT_EQ(cell(1, 3), "无");
    EXPECT_EQ(list("Combo1_0").itemText(0), "无");
    EXPECT_EQ(list("Combo4_0").itemText(0), "添加");
    EXPECT_EQ(grid->findChild<QPushButton*>("CommandCHInfoEdit")->text(), "信道编辑");
    EXPECT_EQ(grid->findChild<QPushButton*>("CommandClose")->text(), "关闭(&C)");

    openEditor(1, 5);
    press(Qt::Key_Up);  // 低
    EXPECT_EQ(channel(1)->txPower, 0);
}

// Sixteen rows and eleven columns, with column 0 holding the position and column 10 the ">>" link.
// Column 3 is half again as wide as column 1.
TEST_F(ChannelGridTest, GridLayoutHidesColumnsSevenAndEight) {
    EXPECT_EQ(table().rowCount(), 16);
    EXPECT_EQ(table().columnCount(), 11);
    EXPECT_TRUE(table().isColumnHidden(7));
    EXPECT_TRUE(table().isColumnHidden(8));
    EXPECT_EQ(cell(16, 0), "16");
    EXPECT_EQ(cell(3, 10), ">>");
    EXPECT_EQ(table().horizontalHeaderItem(2)->text(), "TX FreQuency");
    EXPECT_EQ(table().columnWidth(3), table().columnWidth(1) * 3 / 2);
}

// Letters, signs and spaces are dropped, and Ctrl+V inserts nothing. Input stops at nine
// characters, so "435.125" plus "123456" gives "435.12512".
TEST_F(ChannelGridTest, Text1AcceptsOnlyDigitsAndPoint) {
    openEditor(1, 1);
    type("4a3-5.,1x2 5");
    EXPECT_EQ(text1().text(), "435.125");
    QTest::keyClick(&text1(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text1().text(), "435.125");
    type("123456");
    EXPECT_EQ(text1().text(), "435.12512");  // nine characters at most
}

// While attached, the guard consumes the context menu and right-button press but lets typing
// through. After detach, a left press is accepted by the box itself.
TEST_F(ChannelGridTest, TextBoxGuardSwallowsRightButtonAndContextMenu) {
    QLineEdit box;
    gui::TextBoxGuard guard;
    guard.attach(box);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
    EXPECT_TRUE(QApplication::sendEvent(&box, &menu));
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::RightButton,
                      Qt::RightButton, {});
    EXPECT_TRUE(QApplication::sendEvent(&box, &right));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_1, {}, "1");
    QApplication::sendEvent(&box, &key);
    EXPECT_EQ(box.text(), "1");
    guard.detach(box);
    QMouseEvent left(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(&box, &left);
    EXPECT_TRUE(left.isAccepted());
}

// Committing without a key stores the typed text and hides the editor, as the detail window relies
// on.
TEST_F(ChannelGridTest, CommitOpenEditorStoresWhatIsTyped) {
    openEditor(2, 1);
    type("450");
    grid->CommitOpenEditor();
    ASSERT_NE(channel(2), nullptr);
    EXPECT_EQ(channel(2)->rxFrequency.fieldText(), "45000000");
    EXPECT_FALSE(text1().isVisible());
}

// The grid registers itself in the document and the edit state while open. Activation signals true
// and closing signals false.
TEST_F(ChannelGridTest, RegistersAsViewWhileOpen) {
    EXPECT_NE(document.views.grid, nullptr);
    EXPECT_TRUE(state.gridOpen);
    std::vector<bool> shown;
    QObject::connect(grid.get(), &gui::frmCommChInfo::showCHInfo,
                     [&](bool show) { shown.push_back(show); });
    grid->FormActivate();
    grid->findChild<QPushButton*>("CommandClose")->click();
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    EXPECT_FALSE(state.gridOpen);
    EXPECT_EQ(document.views.grid, nullptr);
}

}  // namespace

namespace {

// Resetting the fixture's grid first removes its registration, so only the grid inside the area is
// live. Switching sub-windows must end with a true then a false, since activation changes can emit
// more signals before these.
TEST_F(ChannelGridTest, InsideAnMdiAreaActivationDrivesTheChannelEditCommands) {
    grid.reset();
    QMdiArea area;
    area.resize(1200, 900);
    auto* inside = new gui::frmCommChInfo(document, state);
    std::vector<bool> shown;
    QObject::connect(inside, &gui::frmCommChInfo::showCHInfo,
                     [&](bool show) { shown.push_back(show); });
    QMdiSubWindow* gridFrame = area.addSubWindow(inside);
    QMdiSubWindow* otherFrame = area.addSubWindow(new QWidget);
    show(area);
    gridFrame->show();
    otherFrame->show();
    EXPECT_GE(inside->width(), inside->sizeHint().width());
    area.setActiveSubWindow(gridFrame);
    area.setActiveSubWindow(otherFrame);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], true);
    EXPECT_EQ(shown.back(), false);

    // Closing from inside the area hides the sub-window frame as well as clearing the open flag.
    inside->findChild<QPushButton*>("CommandClose")->click();
    EXPECT_FALSE(state.gridOpen);
    EXPECT_TRUE(gridFrame->isHidden());
}

}  // namespace
