/*
 * Tests the channel detail window opened from the grid's "Channel Edit" button. It shares the
 * document and the edit state with the grid. Its position selector moves the shared edit row until
 * the next grid click. It enables or blanks its lists for empty positions, and it stores each edit
 * back into the channel record so the grid row follows. Other cases cover values the lists cannot
 * offer: a stored value must be shown and kept until the user picks something else. A separate
 * test checks that an out-of-range entry warns only once in the grid and once in the detail
 * window, even when the warning box takes the focus.
 */
#include <gtest/gtest.h>

#include <QCheckBox>

#include "ChannelWindowFixture.h"
#include "ExpectedTexts.h"

using namespace tvr7;
namespace text = tvr7::test::text;
using core::ChannelFieldCode;

namespace {

// The grid with the detail window opened from its "Channel Edit" button.
class ChannelDetailTest : public test::ChannelWindowFixture {
protected:
    // Each test starts with the detail window open and shown. The assertion stops a test early if
    // the button did not create the window.
    void SetUp() override {
        ChannelWindowFixture::SetUp();
        grid->findChild<QPushButton*>("CommandCHInfoEdit")->click();
        detail = grid->findChild<gui::FrmCHInfoEdit*>();
        ASSERT_NE(detail, nullptr);
        show(*detail);
    }

    QComboBox& combo(const char* name) { return *detail->findChild<QComboBox*>(name); }
    QLineEdit& box(const char* name) { return *detail->findChild<QLineEdit*>(name); }
    QCheckBox& check(const char* name) { return *detail->findChild<QCheckBox*>(name); }
    // Processing events after setting the focus lets the focus-in handlers run before the test
    // reads the box. For example, the transmit box fills in the receive frequency on entry.
    void focus(QWidget& widget) {
        widget.setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    QStringList items(const char* name) {
        QStringList texts;
        for (int i = 0; i < combo(name).count(); ++i) texts << combo(name).itemText(i);
        return texts;
    }
    // The selector lists positions from 1, so position 5 is index 4.
    void selectPosition(int position) { combo("Combo1").setCurrentIndex(position - 1); }
    // Writes into the channel at position 1, the one the detail window shows right after opening.
    void set(ChannelFieldCode code, const char* text) {
        core::SetChannelField(document, 1, 1, code, text, true);
    }

    gui::FrmCHInfoEdit* detail = nullptr;
};

// A second click on the grid button must reuse the open window. Closing it must clear both the
// open flag and the document's view pointer.
TEST_F(ChannelDetailTest, OpensOnceAndRegisters) {
    EXPECT_TRUE(state.detailOpen);
    EXPECT_NE(document.views.detail, nullptr);
    EXPECT_EQ(detail->windowTitle(), "Channel Edit");
    grid->findChild<QPushButton*>("CommandCHInfoEdit")->click();
    EXPECT_EQ(grid->findChildren<gui::FrmCHInfoEdit*>().size(), 1);
    detail->findChild<QPushButton*>("CommandClose")->click();
    EXPECT_FALSE(state.detailOpen);
    EXPECT_EQ(document.views.detail, nullptr);
}

// Picking position 5 in the selector moves the shared edit row. A later grid click on row 2 wins
// again and pulls the selector back.
TEST_F(ChannelDetailTest, SelectorMovesTheSharedRowUntilTheNextGridClick) {
    clickCell(2, 1);
    EXPECT_EQ(combo("Combo1").currentText(), "2");
    selectPosition(5);
    EXPECT_EQ(state.editRow, 5);
    clickCell(2, 3);
    EXPECT_EQ(state.editRow, 2);
    EXPECT_EQ(combo("Combo1").currentText(), "2");
}

// Every list except the receive box is disabled and holds a single blank item. Only a receive
// frequency can create the channel, and after that the lists fill with their choices and defaults.
TEST_F(ChannelDetailTest, EmptyPositionShowsBlankDisabledListsAndRxCreatesTheChannel) {
    selectPosition(4);
    for (const char* name : {"Combo2_0", "Combo2_1", "Combo2_2", "Combo2_4", "Combo2_5", "Combo2_6",
                             "Combo2_7", "Combo2_9", "Combo2_10", "Combo2_11"}) {
        EXPECT_EQ(items(name), QStringList{" "}) << name;
        EXPECT_FALSE(combo(name).isEnabled()) << name;
    }
    EXPECT_FALSE(box("Text2").isEnabled());
    EXPECT_FALSE(check("Check1_0").isEnabled());
    EXPECT_TRUE(box("Text1").isEnabled());

    focus(box("Text1"));
    type("446.00625");
    press(Qt::Key_Tab);

    ASSERT_NE(channel(4), nullptr);
    EXPECT_EQ(box("Text2").text(), "446.00625");
    EXPECT_TRUE(box("Text2").isEnabled());
    EXPECT_EQ(combo("Combo2_0").count(), 283);
    EXPECT_EQ(combo("Combo2_4").currentText(), "High");
    EXPECT_EQ(combo("Combo2_10").currentText(), "Off");
    EXPECT_TRUE(combo("Combo2_11").isEnabled());
    EXPECT_TRUE(check("Check1_0").isChecked());
    EXPECT_EQ(cell(4, 1), "446.00625");  // the grid follows
}

// Focusing the empty transmit box of a receive-only channel offers the receive value. Return then
// stores it, which clears the not-entered flag.
TEST_F(ChannelDetailTest, EnteringEmptyTxOfReceiveOnlyChannelTakesRx) {
    addChannel(1, "440");
    set(ChannelFieldCode::TxFrequency, "");
    EXPECT_EQ(box("Text2").text(), "");
    focus(box("Text2"));
    EXPECT_EQ(box("Text2").text(), "440.00000");
    press(Qt::Key_Return);
    EXPECT_EQ(channel(1)->txFrequency.fieldText(), "44000000");
    EXPECT_EQ(channel(1)->txNotEntered, 0);
}

// Busy lock-out 2 has no item while the list offers only Off and Carrier. The box shows Off, but
// the stored 2 is not overwritten.
TEST_F(ChannelDetailTest, BusyLockoutFollowsDecodeToneAndOptionSignalling) {
    addChannel(1, "440");
    EXPECT_EQ(items("Combo2_6"), (QStringList{"Off", "Carrier"}));
    channel(1)->busyLockout = 2;  // as read from a radio
    detail->SetGridEditData(true);
    EXPECT_EQ(combo("Combo2_6").currentText(), "Off");
    EXPECT_EQ(channel(1)->busyLockout, 2);

    channel(1)->optSignal = 1;  // DTMF, as read from a radio
    detail->SetGridEditData(true);
    // With option signalling set, the index is -1 and the placeholder names the value. Showing the
    // channel does not change the stored value.
    EXPECT_EQ(combo("Combo2_6").currentIndex(), -1);
    EXPECT_EQ(combo("Combo2_6").placeholderText(), "Repeater");
    EXPECT_EQ(channel(1)->busyLockout, 2);

    // Choosing a decode tone adds Repeater to the list, so the stored 2 now shows as a real item.
    combo("Combo2_0").setCurrentIndex(combo("Combo2_0").findText("67.0"));
    EXPECT_EQ(items("Combo2_6"), (QStringList{"Off", "Carrier", "Repeater"}));
    EXPECT_EQ(combo("Combo2_6").currentText(), "Repeater");
}

// Repeater needs a decode tone. Setting decode to None stores "FFFF", steps lock-out 2 down to
// Carrier (1) and removes the Repeater item.
TEST_F(ChannelDetailTest, RemovingDecodeToneTurnsRepeaterIntoCarrier) {
    addChannel(1, "440");
    set(ChannelFieldCode::DecodeTone, "67.0");
    combo("Combo2_6").setCurrentIndex(2);
    EXPECT_EQ(channel(1)->busyLockout, 2);
    combo("Combo2_0").setCurrentIndex(0);  // None
    EXPECT_EQ(channel(1)->decodeTone.fieldText(), "FFFF");
    EXPECT_EQ(channel(1)->busyLockout, 1);
    EXPECT_EQ(combo("Combo2_6").currentText(), "Carrier");
    EXPECT_EQ(items("Combo2_6"), (QStringList{"Off", "Carrier"}));
}

// The edit box shows exactly what is typed, but only leaving the list stores it. After Tab, both
// tone fields read "82B2" and the decode list shows "69.0".
TEST_F(ChannelDetailTest, TypedToneIsStoredOnLeavingTheList) {
    addChannel(1, "440");
    focus(combo("Combo2_1"));
    clearAndType("69.05");
    EXPECT_EQ(combo("Combo2_1").currentText(), "69.05");
    clearAndType("69.0");
    press(Qt::Key_Tab);
    EXPECT_EQ(channel(1)->encodeTone.fieldText(), "82B2");
    EXPECT_EQ(channel(1)->decodeTone.fieldText(), "82B2");
    EXPECT_EQ(combo("Combo2_0").currentText(), "69.0");
}

// Checking one of reverse and talk-around clears the other, both in the record and on the other
// box.
TEST_F(ChannelDetailTest, ReverseAndTalkAroundExcludeEachOther) {
    addChannel(1, "440");
    check("Check1_2").click();
    EXPECT_EQ(channel(1)->talkAround, 1);
    check("Check1_1").click();
    EXPECT_EQ(channel(1)->reverse, 1);
    EXPECT_EQ(channel(1)->talkAround, 0);
    EXPECT_FALSE(check("Check1_2").isChecked());
    check("Check1_2").click();
    EXPECT_EQ(channel(1)->reverse, 0);
    EXPECT_EQ(channel(1)->talkAround, 1);
}

// Reverse is turned off and its box disabled once the transmit frequency is emptied.
TEST_F(ChannelDetailTest, EmptyTxDisablesReverse) {
    addChannel(1, "440");
    check("Check1_1").click();
    focus(box("Text2"));
    press(Qt::Key_Delete);  // the box selected its text on entry
    press(Qt::Key_Return);
    EXPECT_EQ(channel(1)->reverse, 0);
    EXPECT_FALSE(check("Check1_1").isEnabled());
    EXPECT_FALSE(check("Check1_1").isChecked());
}

// Option signalling 2 and lock-out 3 have no list items, so they show only as placeholders.
// Tabbing through the lists must not store the blank selection over them.
TEST_F(ChannelDetailTest, ValuesTheListsCannotOfferAreShownAndKept) {
    addChannel(1, "440");
    set(ChannelFieldCode::DecodeTone, "67.0");
    channel(1)->optSignal = 2;
    channel(1)->busyLockout = 3;
    detail->SetGridEditData(true);
    EXPECT_EQ(combo("Combo2_2").placeholderText(), "FleetSync");
    EXPECT_EQ(combo("Combo2_2").currentIndex(), -1);
    EXPECT_EQ(combo("Combo2_6").placeholderText(), "Option Signalling");

    for (const char* name : {"Combo2_2", "Combo2_6"}) {
        focus(combo(name));
        press(Qt::Key_Tab);  // leaving a list stores its text again
    }
    EXPECT_EQ(channel(1)->optSignal, 2);
    EXPECT_EQ(channel(1)->busyLockout, 3);

    // Picking None for option signalling also resets lock-out 3 to 0 and removes the placeholder
    // text.
    combo("Combo2_2").setCurrentIndex(0);  // None drops the option-signalling lock-out
    EXPECT_EQ(channel(1)->optSignal, 0);
    EXPECT_EQ(channel(1)->busyLockout, 0);
    EXPECT_TRUE(combo("Combo2_2").placeholderText().isEmpty());
}

// Codes outside both tone tables show as empty text but stay stored through a Tab. Picking a real
// tone replaces only the field it was picked for.
TEST_F(ChannelDetailTest, ToneCodesInNeitherListShowEmptyAndStayUntilAToneIsPicked) {
    addChannel(1, "440");
    channel(1)->decodeTone.assign("0132");  // beyond the CTCSS table
    channel(1)->encodeTone.assign("0274");  // beyond the DCS table
    detail->SetGridEditData(true);
    EXPECT_EQ(combo("Combo2_0").currentText(), "");
    EXPECT_EQ(combo("Combo2_1").currentText(), "");

    for (const char* name : {"Combo2_0", "Combo2_1"}) {
        focus(combo(name));
        press(Qt::Key_Tab);
    }
    EXPECT_EQ(channel(1)->decodeTone.fieldText(), "0132");
    EXPECT_EQ(channel(1)->encodeTone.fieldText(), "0274");

    combo("Combo2_0").setCurrentIndex(combo("Combo2_0").findText("D023N"));
    EXPECT_EQ(channel(1)->decodeTone.fieldText(), "0201");
    EXPECT_EQ(channel(1)->encodeTone.fieldText(), "0274");
}

// List indexes are stored as they are: index 5 gives call code 5, and index 1 gives relation 1. A
// stored 40 has no item, so the first item shows while 40 stays in the record.
TEST_F(ChannelDetailTest, ListPositionsStoreCallCodesAndRelation) {
    addChannel(1, "440");
    combo("Combo2_10").setCurrentIndex(5);
    combo("Combo2_9").setCurrentIndex(1);
    EXPECT_EQ(channel(1)->callCode1, 5);
    EXPECT_EQ(channel(1)->signalRelation, 1);
    channel(1)->callCode2 = 40;  // outside the list: the first item
    detail->SetGridEditData(true);
    EXPECT_EQ(combo("Combo2_11").currentText(), "Off");
    EXPECT_EQ(channel(1)->callCode2, 40);
}

// Clicking into the detail window must first commit the grid's open editor. That way the new
// channel exists and the detail box shows it with five decimals.
TEST_F(ChannelDetailTest, GridEditorIsStoredWhenTheDetailWindowIsClicked) {
    show(*grid);
    openEditor(3, 1);
    type("447.5");
    show(*detail);  // the click activates the other window first
    QTest::mouseClick(&box("Text1"), Qt::LeftButton);
    ASSERT_NE(channel(3), nullptr);
    EXPECT_EQ(channel(3)->rxFrequency.fieldText(), "44750000");
    EXPECT_EQ(box("Text1").text(), "447.50000");
}

// Grid column 5 is power and column 9 is spacing. A store from the detail window redraws that grid
// row.
TEST_F(ChannelDetailTest, DetailStoresRefreshTheGridRow) {
    addChannel(1, "440");
    combo("Combo2_4").setCurrentIndex(0);
    combo("Combo2_5").setCurrentIndex(0);
    EXPECT_EQ(cell(1, 5), "Low");
    EXPECT_EQ(cell(1, 9), "12.5K(Narrow)");
}

TEST_F(ChannelDetailTest, ChineseCaptionsAndLists) {
    addChannel(1, "440");
    language.current = core::UiLanguage::Chinese;
    detail->ReShowByLanguage();
    EXPECT_EQ(detail->windowTitle(), "信道编辑");
    EXPECT_EQ(check("Check1_1").text(), "倒频");
    EXPECT_EQ(items("Combo2_9"), (QStringList{"与", "或"}));
    EXPECT_EQ(combo("Combo2_4").currentText(), "高");
    EXPECT_EQ(combo("Combo2_0").currentText(), "无");
}

// Double-clicking the More column brings the hidden window back instead of creating a second one.
TEST_F(ChannelDetailTest, MoreColumnBringsTheOpenWindowBack) {
    detail->hide();
    doubleClickCell(1, 10);
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(grid->findChildren<gui::FrmCHInfoEdit*>().size(), 1);
}

}  // namespace

namespace {

// Prompts whose message box takes the focus while it is open, as a real modal box does.
class FocusTakingPrompts : public test::ScriptedPrompts {
public:
    // Shows and activates a widget whose button takes the focus, as a modal box would, so the
    // editor loses focus while the message is up. The window that was active before is restored
    // afterwards. A commit on focus-out would then try to warn again during the prompt.
    core::Answer ask(const core::Message& message) override {
        QWidget* before = QApplication::activeWindow();
        QWidget box;
        QPushButton ok("OK", &box);
        box.show();
        QApplication::setActiveWindow(&box);
        EXPECT_EQ(QApplication::focusWidget(), &ok);
        core::Answer answer = ScriptedPrompts::ask(message);
        if (before) QApplication::setActiveWindow(before);
        return answer;
    }
};

// Builds the document, grid and detail window by hand so the prompts above replace the fixture's.
// Each entry expects one out-of-range message, and both clamp to 520.00000, so two shown messages
// in total prove there was no second warning.
TEST(ChannelWarningTest, OutOfRangeEntryWarnsOnceEvenWhenTheWarningTakesTheFocus) {
    FocusTakingPrompts prompts;
    core::LanguageState language;
    test::FixedClock clock;
    core::Document document(prompts, language, clock);
    core::ResetToDefaults(document);
    gui::ChannelEditState state;
    gui::frmCommChInfo grid(document, state);
    grid.show();
    QApplication::setActiveWindow(&grid);

    prompts.expect(text::kOutOfRange);
    // Return on the table opens the receive editor of the current cell, and the typed text then
    // goes to whatever widget holds the focus, which is that editor.
    QTest::keyClick(grid.findChild<QTableWidget*>("Grid"), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "600");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid.cellText(1, 1), "520.00000");

    prompts.expect(text::kOutOfRange);
    gui::FrmCHInfoEdit detail(document, state);
    detail.show();
    QApplication::setActiveWindow(&detail);
    auto* rx = detail.findChild<QLineEdit*>("Text1");
    rx->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(rx, "999");
    QTest::keyClick(rx, Qt::Key_Return);
    EXPECT_EQ(rx->text(), "520.00000");
    EXPECT_EQ(prompts.shown.size(), 2u);
}

}  // namespace
