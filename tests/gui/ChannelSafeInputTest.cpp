/*
 * Checks that keys, Escape and the mouse wheel change channel data in the channel grid and its
 * detail window only through a deliberate edit. Each test starts from the fixture's shown grid on
 * a new document and adds channels through the core field setter. It then drives the widgets with
 * user-like clicks and keys, and reads the result back from the working record or the cell text. A
 * second suite switches the interface language and checks that the spacing list's entries fit
 * their grid column with no horizontal scroll bar.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QScrollBar>
#include <QWheelEvent>

#include "ChannelWindowFixture.h"

using namespace tvr7;

namespace {

// Turns the mouse wheel one notch up over `widget`, as the pointer resting on it would.
void TurnWheel(QWidget& widget) {
    // The centre is taken in the widget's own coordinates and mapped to global ones for the event.
    // An angle delta of 120 eighths of a degree with positive y is one notch away from the user,
    // and the empty pixel delta leaves only the angle delta.
    QPointF centre = QRectF(widget.rect()).center();
    QWheelEvent wheel(centre, widget.mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers the event at once and returns after the widget has handled it, so the
    // caller can check its effect straight away.
    QApplication::sendEvent(&widget, &wheel);
}

// Adds lookups for the detail window that is opened from the grid.
class ChannelSafeInputTest : public test::ChannelWindowFixture {
protected:
    // Clicking the grid's detail button creates the detail window as a child of the grid, which is
    // why the lookup searches the grid. The window is then shown and made active so keys and focus
    // reach it.
    gui::FrmCHInfoEdit& openDetail() {
        grid->findChild<QPushButton*>("CommandCHInfoEdit")->click();
        auto* detail = grid->findChild<gui::FrmCHInfoEdit*>();
        show(*detail);
        return *detail;
    }
    template <typename T>
    T& in(QWidget& window, const char* name) {
        return *window.findChild<T*>(name);
    }
};

TEST_F(ChannelSafeInputTest, TypingOnAFrequencyCellOpensItsEditorWithTheCharacter) {
    // Rows count from one and columns from zero, as the fixture's cell helpers take them. The
    // first key both opens the editor and lands in it, so later keys extend it: 4 then 35 gives
    // 435, which is stored as the field text 43500000.
    clickCell(1, 1);
    type("4");
    ASSERT_TRUE(text1().isVisible());
    EXPECT_EQ(text1().text(), "4");
    type("35");
    press(Qt::Key_Return);
    // Position 1 held no channel on the new document; committing with Enter created it.
    ASSERT_NE(channel(1), nullptr);
    EXPECT_EQ(channel(1)->rxFrequency.fieldText(), "43500000");

    // A character the box refuses opens nothing.
    clickCell(2, 1);
    type("x");
    EXPECT_FALSE(text1().isVisible());
}

TEST_F(ChannelSafeInputTest, TypingOnAListCellNeitherSearchesNorMoves) {
    // With twelve filled rows, a type-ahead search would have rows to jump to, and a jump would
    // show as a change of current row.
    for (int position = 1; position <= 12; ++position) addChannel(position, "440");
    clickCell(1, 9);
    // Neither the grid's current cell, its list editor, nor channel 1's spacing may change;
    // channel 1's spacing still equals the untouched channel 2's.
    type("12.5");
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 9);
    EXPECT_FALSE(list("Combo3_0").isVisible());
    EXPECT_EQ(channel(1)->channelSpacing, channel(2)->channelSpacing);
}

TEST_F(ChannelSafeInputTest, TypingOnAToneCellOpensTheToneEditorWithTheCharacter) {
    addChannel(1, "440");
    clickCell(1, 3);
    // On a tone cell the typed digit opens the tone list with the digit as its text, even though 6
    // alone is no entry.
    type("6");
    ASSERT_TRUE(list("Combo1_0").isVisible());
    EXPECT_EQ(list("Combo1_0").currentText(), "6");
}

TEST_F(ChannelSafeInputTest, EscapeInACellEditorPutsBackTheStoredValue) {
    addChannel(1, "440");
    addChannel(2, "441");
    openEditor(1, 1);
    clearAndType("450");
    press(Qt::Key_Escape);
    // Escape closes the editor, shows the stored 440.00000 again and hands the focus back to the
    // table, so the next keys go to the grid.
    EXPECT_FALSE(text1().isVisible());
    EXPECT_EQ(cell(1, 1), "440.00000");
    EXPECT_EQ(channel(1)->rxFrequency.fieldText(), "44000000");
    EXPECT_TRUE(table().hasFocus());

    // Leaving the cell afterwards stores nothing either.
    clickCell(2, 1);
    EXPECT_EQ(channel(1)->rxFrequency.fieldText(), "44000000");

    // The same holds for the tone list on channel 2, whose stored tone is None.
    openEditor(2, 3);
    clearAndType("67.0");
    press(Qt::Key_Escape);
    EXPECT_FALSE(list("Combo1_0").isVisible());
    EXPECT_EQ(cell(2, 3), "None");
    clickCell(1, 1);
    EXPECT_EQ(cell(2, 3), "None");
}

TEST_F(ChannelSafeInputTest, TheWheelTurnsOnlyTheFocusedList) {
    addChannel(1, "440");
    gui::FrmCHInfoEdit& detail = openDetail();
    auto& spacing = in<QComboBox>(detail, "Combo2_5");
    auto& rx = in<QLineEdit>(detail, "Text1");
    rx.setFocus();
    const int before = channel(1)->channelSpacing;

    // The spacing list has strong focus, which it takes by click or Tab but not by the wheel. So a
    // wheel turn over it while another box has the focus changes neither the value nor the focus.
    TurnWheel(spacing);
    EXPECT_EQ(channel(1)->channelSpacing, before);
    EXPECT_TRUE(rx.hasFocus());
    EXPECT_EQ(spacing.focusPolicy(), Qt::StrongFocus);

    // Once the list has the focus, the same wheel turn picks another entry, and the channel holds
    // it right away.
    spacing.setFocus();
    TurnWheel(spacing);
    EXPECT_NE(channel(1)->channelSpacing, before);
}

TEST_F(ChannelSafeInputTest, EscapeInTheDetailWindowPutsBackTheStoredValue) {
    addChannel(1, "440");
    gui::FrmCHInfoEdit& detail = openDetail();
    auto& rx = in<QLineEdit>(detail, "Text1");
    rx.setFocus();
    clearAndType("450");
    // Escape brings back the stored frequency in the box; moving the focus on afterwards must not
    // store the 450 that was typed.
    press(Qt::Key_Escape);
    EXPECT_EQ(rx.text(), "440.00000");
    in<QLineEdit>(detail, "Text2").setFocus();
    EXPECT_EQ(channel(1)->rxFrequency.fieldText(), "44000000");
}

TEST_F(ChannelSafeInputTest, DetailWindowTabsDownEachColumnAndDisabledListsLookDisabled) {
    gui::FrmCHInfoEdit& detail = openDetail();
    QStringList order;
    // Walks the focus chain from the first list, skipping widgets that take no focus or have no
    // object name, and records the next seventeen names. The loop's increment steps past each
    // recorded widget.
    QWidget* widget = &in<QComboBox>(detail, "Combo1");
    for (int i = 0; i < 17; ++i, widget = widget->nextInFocusChain()) {
        while (widget->focusPolicy() == Qt::NoFocus || widget->objectName().isEmpty()) {
            widget = widget->nextInFocusChain();
        }
        order << widget->objectName();
    }
    EXPECT_EQ(order,
              (QStringList{"Combo1", "Text1", "Text2", "Combo2_0", "Combo2_1", "Combo2_4",
                           "Combo2_5", "Combo2_6", "Combo2_2", "Combo2_7", "Combo2_9", "Combo2_10",
                           "Combo2_11", "Check1_0", "Check1_1", "Check1_2", "CommandClose"}));

    // Position 1 is empty: its lists are disabled, the dark-blue ones as well.
    auto& optSignal = in<QComboBox>(detail, "Combo2_2");
    // With no channel at position 1 the lists are disabled. Their own text colour covers only the
    // active state: the disabled text colour differs from it and is the application's, so a
    // disabled list looks like any other disabled widget.
    ASSERT_FALSE(optSignal.isEnabled());
    const QPalette& palette = optSignal.palette();
    EXPECT_NE(palette.color(QPalette::Disabled, QPalette::ButtonText),
              palette.color(QPalette::Active, QPalette::ButtonText));
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::ButtonText),
              QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
}

}  // namespace

namespace {

// Uses the fixture as it is: a shown grid on a new document.
class ChannelColumnFitTest : public test::ChannelWindowFixture {};

TEST_F(ChannelColumnFitTest, EverySpacingEntryFitsItsGridColumnInBothLanguages) {
    // Each pass switches the language and re-shows the grid in it before anything is measured.
    for (core::UiLanguage chosen : {core::UiLanguage::English, core::UiLanguage::Chinese}) {
        language.current = chosen;
        grid->ReShowChInfoByLanguage();
        // Cell text is drawn in the table's font, so each entry is measured with it against column
        // 9, where the spacing list edits, and must be strictly narrower.
        const QFontMetrics metrics(table().font());
        QComboBox& spacing = list("Combo3_0");
        ASSERT_EQ(spacing.count(), 2);
        for (int i = 0; i < spacing.count(); ++i) {
            EXPECT_LT(metrics.horizontalAdvance(spacing.itemText(i)), table().columnWidth(9))
                << spacing.itemText(i).toStdString();
        }
        // The window grew with its columns: no column is pushed out of sight.
        EXPECT_FALSE(table().horizontalScrollBar()->isVisible());
    }
}

}  // namespace
