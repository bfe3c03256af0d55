// The DTMF window: its three pages, the code boxes and their keys, Self ID and the autodial grid.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "AppFixture.h"
#include "ScanDtmfWindowFixture.h"
#include "gui/editors/functions/FrmDTMF.h"

using namespace tvr7;

namespace {

// Opens the DTMF window on the fixture's document and reaches its controls by object name. The
// lists are named Combo1_ followed by a ListIndex value.
class DtmfTest : public test::ScanDtmfWindowFixture {
protected:
    void open() {
        window = std::make_unique<gui::FrmDTMF>(document, captions);
        show(*window);
    }
    QComboBox& list(int index) {
        return *window->findChild<QComboBox*>(QStringLiteral("Combo1_%1").arg(index));
    }
    QLineEdit& box(const QString& name) { return *window->findChild<QLineEdit*>(name); }
    QCheckBox& check(int index) {
        return *window->findChild<QCheckBox*>(QStringLiteral("Check1_%1").arg(index));
    }
    QTabWidget& tabs() { return *window->findChild<QTabWidget*>("SSTab1"); }
    QTableWidget& grid() { return *window->findChild<QTableWidget*>("Grid"); }
    // Switching the tab and handling events makes the page's controls visible, so they can be
    // focused and clicked.
    void page(int index) {
        tabs().setCurrentIndex(index);
        QApplication::processEvents();
    }
    void clickIn(QWidget& widget) {
        // The click lands four pixels in from the left at mid-height, inside the box.
        QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(4, widget.height() / 2));
    }
    void clickCell(int row) {
        // Rows count from one; column 1 holds the memory digits, column 0 the number.
        QRect cell = grid().visualItemRect(grid().item(row - 1, 1));
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell.center());
    }
    void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    void clearFocused() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    }
    core::DtmfSettings& dtmf() { return document.WorkingRecord.dtmf; }
    // Lists the stored memory entries in storage order, as pairs of entry number and raw digit
    // bytes, so a test sees both the order and the padding.
    std::vector<std::pair<int, std::string>> memory() {
        std::vector<std::pair<int, std::string>> entries;
        for (int i = 0; i < document.WorkingRecord.dtmfMemoryCount; ++i) {
            const core::DtmfMemoryEntry& e = document.WorkingRecord.dtmfMemory[size_t(i)];
            entries.emplace_back(e.number, e.digits.raw());
        }
        return entries;
    }

    std::unique_ptr<gui::FrmDTMF> window;
};

using L = gui::FrmDTMF::ListIndex;

TEST_F(DtmfTest, NewDocumentShowsItsValuesOnAllThreePages) {
    open();
    EXPECT_EQ(window->windowTitle(), "DTMF");
    EXPECT_EQ(tabs().count(), 3);
    EXPECT_EQ(tabs().tabText(0), "Encode");
    EXPECT_EQ(tabs().tabText(1), "Decode");
    EXPECT_EQ(tabs().tabText(2), "Autodial Memory");

    // The defaults of a new document, as each list shows them.
    EXPECT_EQ(list(L::kSpeed).currentText(), "100");
    EXPECT_EQ(list(L::kFirstDigitTime).currentText(), "Off");
    EXPECT_EQ(list(L::kFirstDigitDelay).currentText(), "1000");
    EXPECT_EQ(list(L::kStarHashTone).currentText(), "Off");
    EXPECT_EQ(list(L::kDCode).currentText(), "D Code");
    EXPECT_EQ(list(L::kDCode).itemText(16), "16s");
    EXPECT_TRUE(check(0).isChecked());
    EXPECT_EQ(box("Text1_0").text(), "");
    EXPECT_EQ(box("Text1_1").text(), "");

    page(1);
    EXPECT_EQ(box("Text2").text(), "000");
    EXPECT_EQ(list(L::kGroupCode).currentText(), "Off");
    EXPECT_EQ(list(L::kAutoReset).currentText(), "10");
    EXPECT_EQ(list(L::kDecodingResponse).currentText(), "Off");
    EXPECT_EQ(box("Text1_2").text(), "");
    EXPECT_EQ(box("Text1_3").text(), "");
    // Present but never shown.
    EXPECT_FALSE(list(L::kCallAlert).isVisible());
    EXPECT_FALSE(list(L::kStunType).isVisible());
    EXPECT_FALSE(list(L::kPttId).isVisible());
    EXPECT_FALSE(check(1).isVisible());
    EXPECT_FALSE(box("Text3").isVisible());
    // The hidden lists still carry their values.
    EXPECT_EQ(list(L::kCallAlert).currentText(), "Off");
    EXPECT_EQ(list(L::kStunType).currentText(), "TX Inhibit");

    page(2);
    EXPECT_EQ(grid().horizontalHeaderItem(0)->text(), "No.");
    EXPECT_EQ(grid().horizontalHeaderItem(1)->text(), "Autodial Memory");
    // The memory page has sixteen numbered rows, all empty on a new document.
    for (int row = 0; row < 16; ++row) {
        EXPECT_EQ(grid().item(row, 0)->text(), QString::number(row + 1));
        EXPECT_EQ(grid().item(row, 1)->text(), "");
    }
    // Opening the window and paging through it leaves the records equal, so showing stored
    // nothing.
    EXPECT_TRUE(core::RecordsEqual(document));
}

TEST_F(DtmfTest, CodeBoxesTakeDtmfKeysAndStoreStarAndHashAsEAndF) {
    open();
    box("Text1_0").setFocus();
    // Letters come out in upper case. The stored code keeps * as E and # as F and fills the rest
    // of its sixteen characters with blanks, and it is stored as soon as a key is typed.
    type("a1*#");
    EXPECT_EQ(box("Text1_0").text(), "A1*#");
    EXPECT_EQ(dtmf().dtmfBotCode.raw(), "A1EF            ");
    // x, e, a space, a paste and an accented letter are all refused, so only 9 gets in: the box
    // takes digits, A to D, * and #.
    type("xe9 ");
    QTest::keyClick(&box("Text1_0"), Qt::Key_V, Qt::ControlModifier);
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, {}, QStringLiteral("é"));
    QApplication::sendEvent(&box("Text1_0"), &accented);
    EXPECT_EQ(box("Text1_0").text(), "A1*#9");
    // Five characters plus fourteen digits would be nineteen; the box stops at sixteen.
    type("12345678901234");
    EXPECT_EQ(box("Text1_0").text().size(), 16);
    // Enter moves on to the next box.
    QTest::keyClick(&box("Text1_0"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &box("Text1_1"));

    page(1);
    box("Text1_3").setFocus();
    // The decode page's boxes follow the same rule: d#0 is stored as DF0.
    type("d#0");
    EXPECT_EQ(dtmf().remoteKillCode.fieldText(), "DF0");
}

TEST_F(DtmfTest, StoredCodesShowStarAndHashAndShowingKeepsTheirBytes) {
    dtmf().remoteStunCode.assignValueThenNul("12EF");
    // The whole settings are copied, so the check after opening covers every byte, the NUL after
    // 12EF included.
    const core::DtmfSettings before = dtmf();
    open();
    // Stored E and F show as * and #.
    EXPECT_EQ(box("Text1_2").text(), "12*#");
    EXPECT_EQ(dtmf(), before);
}

TEST_F(DtmfTest, GroupCodeStoresItsHexValue) {
    dtmf().groupCode = 12;
    open();
    page(1);
    // Stored 12 shows as the hex digit C. Choosing * stores 14 and # stores 15, the values of E
    // and F, and Off stores 255.
    EXPECT_EQ(list(L::kGroupCode).currentText(), "C");
    choose(list(L::kGroupCode), "*");
    EXPECT_EQ(dtmf().groupCode, 14);
    choose(list(L::kGroupCode), "#");
    EXPECT_EQ(dtmf().groupCode, 15);
    choose(list(L::kGroupCode), "Off");
    EXPECT_EQ(dtmf().groupCode, 255);
}

TEST_F(DtmfTest, SelfIdShorterThanThreeDigitsIsRefused) {
    open();
    page(1);
    QLineEdit& selfId = box("Text2");
    selfId.setFocus();
    clearFocused();
    // Only digits get in, so 12a4x5 becomes 1245; leaving the box stores it, padded with blanks to
    // ten characters.
    type("12a4x5");
    EXPECT_EQ(selfId.text(), "1245");
    clickIn(box("Text1_2"));
    EXPECT_EQ(dtmf().selfId.raw(), "1245      ");

    selfId.setFocus();
    clearFocused();
    // Two digits are too few. Leaving the box shows a critical Invalid Data prompt and puts 000 in
    // the box, not the earlier 1245, which stays stored.
    type("12");
    prompts.expect("Invalid Data");
    clickIn(box("Text1_2"));
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().icon, core::Icon::Critical);
    EXPECT_EQ(selfId.text(), "000");
    EXPECT_EQ(dtmf().selfId.raw(), "1245      ");
}

TEST_F(DtmfTest, AutodialEntriesKeepTheOrderTheyWereFilledIn) {
    open();
    page(2);
    // Row 9 is filled first and row 2 second; each is stored when another cell is entered.
    clickCell(9);
    type("12*");
    clickCell(2);
    type("#0a");
    clickCell(5);  // entering another cell stores row 2
    // Entries follow the filling order, not the row order. Each holds sixteen bytes: the digits
    // with * as E and # as F, a NUL, then blanks.
    EXPECT_EQ(memory(), (std::vector<std::pair<int, std::string>>{
                            {9, std::string("12E\0            ", 16)},
                            {2, std::string("F0A\0            ", 16)}}));
    EXPECT_EQ(grid().item(1, 1)->text(), "#0A");

    clickCell(9);
    // Typing on row 9 again adds 9 after its digits. Emptying row 2 removes its entry, and
    // entering the empty row 3 adds none, leaving one entry.
    type("9");
    clickCell(2);
    clearFocused();
    clickCell(3);  // row 3 stays empty and gets no entry
    clickCell(4);
    ASSERT_EQ(document.WorkingRecord.dtmfMemoryCount, 1);
    EXPECT_EQ(memory()[0].first, 9);
    EXPECT_EQ(document.WorkingRecord.dtmfMemory[0].digits.fieldText(), "12E9");

    // Reopened, the grid shows each entry on its row.
    window->close();
    // A new window shows each entry on the row of its number.
    open();
    EXPECT_EQ(grid().item(8, 1)->text(), "12*9");
    EXPECT_EQ(grid().item(1, 1)->text(), "");
}

TEST_F(DtmfTest, CommitStoresTheAutodialCellBeingTyped) {
    open();
    page(2);
    clickCell(5);
    type("77");
    EXPECT_EQ(document.WorkingRecord.dtmfMemoryCount, 0);
    // Nothing is stored while the cell is still being typed; CommitOpenEditor stores it as entry
    // number 5.
    window->CommitOpenEditor();
    EXPECT_EQ(memory().size(), 1u);
    EXPECT_EQ(document.WorkingRecord.dtmfMemory[0].number, 5);
}

// A stored first-digit delay and the text its list should show.
struct DelayCase {
    std::int16_t stored;
    const char* shown;
};

class FirstDigitDelayTest : public DtmfTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(FirstDigitDelayTest, ShowsHundredsOfMillisecondsOrOff) {
    dtmf().firstDigitDelay = GetParam().stored;
    open();
    // Stored values count hundreds of milliseconds, so 7 shows 700 and 25 shows 2500; 0, 30 and -1
    // all show Off.
    EXPECT_EQ(list(L::kFirstDigitDelay).currentText(), GetParam().shown);
    EXPECT_EQ(dtmf().firstDigitDelay, GetParam().stored);  // showing stores nothing
}

INSTANTIATE_TEST_SUITE_P(Delays, FirstDigitDelayTest,
                         ::testing::Values(DelayCase{7, "700"}, DelayCase{30, "Off"},
                                           DelayCase{0, "Off"}, DelayCase{25, "2500"},
                                           DelayCase{-1, "Off"}),
                         [](const auto& param) {
                             // Test names may hold only letters, digits and underscores, so -1 is
                             // named Minus1.
                             int v = param.param.stored;
                             return v < 0 ? "Minus" + std::to_string(-v) : std::to_string(v);
                         });

// Loading settles the values with a fallback; showing stores none of them.
TEST_F(DtmfTest, ListValuesOutsideTheirListsShowTheirFallbackOrNothing) {
    // Speed, auto reset and group code then show a fallback entry, and the hidden call alert and
    // stun type lists select nothing. The copy taken before opening shows that no value was
    // rewritten.
    dtmf().dtmfSpeed = 10;
    dtmf().autoResetTimer = 16;
    dtmf().callAlert = 3;
    dtmf().stunType = -1;
    dtmf().groupCode = 5;
    const core::DtmfSettings before = dtmf();
    open();
    EXPECT_EQ(list(L::kSpeed).currentText(), "50");
    EXPECT_EQ(list(L::kAutoReset).currentText(), "Off");
    EXPECT_EQ(list(L::kGroupCode).currentText(), "Off");
    EXPECT_EQ(list(L::kCallAlert).currentIndex(), -1);
    EXPECT_EQ(list(L::kStunType).currentIndex(), -1);
    EXPECT_EQ(dtmf(), before);
}

TEST_F(DtmfTest, ListsAndSideToneStoreOnClick) {
    open();
    // Each click stores the entry's code: 500 stores speed 9, 300 stores delay 3, 3s stores 3,
    // unticking the default side tone stores 0, and the full decoding response stores 3.
    choose(list(L::kSpeed), "500");
    EXPECT_EQ(dtmf().dtmfSpeed, 9);
    choose(list(L::kFirstDigitDelay), "300");
    EXPECT_EQ(dtmf().firstDigitDelay, 3);
    choose(list(L::kDCode), "3s");
    EXPECT_EQ(dtmf().dCodeAssignment, 3);
    check(0).click();
    EXPECT_EQ(dtmf().sideTone, 0);
    page(1);
    choose(list(L::kDecodingResponse), "Beep Tone & Response");
    EXPECT_EQ(dtmf().decodingResponse, 3);
}

TEST_F(DtmfTest, TextBoxesSwallowTheContextMenu) {
    open();
    for (const char* name :
         {"Text1_0", "Text1_1", "Text1_2", "Text1_3", "Text2", "Text3", "Text4"}) {
        // sendEvent returns what the box's event handling returned; true shows each box took the
        // context menu event, the hidden ones included.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
        EXPECT_TRUE(QApplication::sendEvent(&box(name), &menu)) << name;
    }
}

TEST_F(DtmfTest, ChineseCaptions) {
    language.current = core::UiLanguage::Chinese;
    open();
    EXPECT_EQ(window->windowTitle(), "DTMF(双音多频)");
    EXPECT_EQ(tabs().tabText(2), "自动拨号存储器");
    EXPECT_EQ(list(L::kFirstDigitTime).currentText(), "关");
    EXPECT_EQ(list(L::kDCode).itemText(2), "2秒");
    EXPECT_EQ(grid().horizontalHeaderItem(0)->text(), "编号");
    page(1);
    // An emptied Self ID is refused here too, with the prompt in Chinese, and the box goes back to
    // 000.
    prompts.expect("无效数据");
    box("Text2").setFocus();
    clearFocused();
    clickIn(box("Text1_2"));
    EXPECT_EQ(box("Text2").text(), "000");
}

class FunctionWindowsMainWindowTest : public test::MainWindowFixture {};

TEST_F(FunctionWindowsMainWindowTest, OpenFromMenuAndTreeStoreBeforeAWriteAndCloseWithTheDocument) {
    Load();
    window->show();
    QApplication::setActiveWindow(window.get());
    // The scan window opens from its menu item and the DTMF window from the fifth child of the
    // tree's first item. The click is emitted directly as the tree's signal.
    Item("mnuScanInfo")->trigger();
    auto* tree = window->findChild<QTreeWidget*>("TreeView1");
    emit tree->itemClicked(tree->topLevelItem(0)->child(4), 0);
    EXPECT_EQ(OpenWindowNames(), (QStringList{"frmCommChInfo", "FrmScanInfo", "FrmDTMF"}));
    EXPECT_NE(document.views.scan, nullptr);

    auto* dtmfWindow = window->findChild<gui::FrmDTMF*>();
    auto* selfId = dtmfWindow->findChild<QLineEdit*>("Text2");
    dtmfWindow->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
    selfId->setFocus();
    selfId->selectAll();
    QTest::keyClicks(selfId, "4321");
    // The Self ID box still has the focus when ValidateOpenEditors runs, and it stores what the
    // box holds.
    window->ValidateOpenEditors();
    EXPECT_EQ(document.WorkingRecord.dtmf.selfId.fieldText(), "4321");

    // A new document closes every window but the grid, clears the scan view and brings back the
    // default Self ID.
    window->LoadNewDoc();
    QApplication::processEvents();
    EXPECT_EQ(OpenWindowNames(), (QStringList{"frmCommChInfo"}));
    EXPECT_EQ(document.views.scan, nullptr);
    EXPECT_EQ(document.WorkingRecord.dtmf.selfId.fieldText(), "000");
}

}  // namespace
