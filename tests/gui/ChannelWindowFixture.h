/*
 * Builds the channel grid on the document and a channel edit state, and routes every user action
 * through it. Clicks go to the table's viewport at the centre of a cell. Keys go to whichever
 * widget has the focus, so a key helper reaches an editor only after a click or Enter has focused
 * it. Channels are written through the core field setter and read back from the working record by
 * position. Lookups dereference the found child, so each object name used must exist.
 */
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <string>

#include "DocumentFixture.h"
#include "core/model/RecordOperations.h"
#include "gui/editors/channels/ChannelEditState.h"
#include "gui/editors/channels/FrmCHInfoEdit.h"
#include "gui/editors/channels/frmCommChInfo.h"

namespace tvr7::test {

// A shown, active channel grid on a new UHF document, with helpers that type and click the way
// a user does.
class ChannelWindowFixture : public DocumentFixture {
protected:
    void SetUp() override { openGrid(); }

    void openGrid() {
        grid = std::make_unique<gui::frmCommChInfo>(document, state);
        show(*grid);
    }

    // Activation makes the window the one that takes keys, so helpers sending to the focus widget
    // reach it; processEvents lets the show and activation finish first.
    static void show(QWidget& window) {
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }

    QTableWidget& table() { return *grid->findChild<QTableWidget*>("Grid"); }
    QLineEdit& text1() { return *grid->findChild<QLineEdit*>("Text1"); }
    QComboBox& list(const char* name) { return *grid->findChild<QComboBox*>(name); }

    // The row counts from one and is turned into the table's zero-based row; the column is passed
    // as it is.
    QPoint cellCentre(int row, int column) {
        return table().visualItemRect(table().item(row - 1, column)).center();
    }
    void clickCell(int row, int column) {
        QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, cellCentre(row, column));
    }
    void doubleClickCell(int row, int column) {
        // A single click first selects the cell, then the double click follows on the same point.
        QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, cellCentre(row, column));
        QTest::mouseDClick(table().viewport(), Qt::LeftButton, {}, cellCentre(row, column));
    }
    // Click on a cell, Enter to open its editor.
    void openEditor(int row, int column) {
        clickCell(row, column);
        QTest::keyClick(&table(), Qt::Key_Return);
    }
    // Types into whatever has the focus.
    void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    void clearAndType(const QString& text) {
        // Ctrl+A selects all and Delete empties the box, so the typed text replaces what was there
        // instead of adding to it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
        type(text);
    }

    void addChannel(int position, const char* rx) {
        core::SetChannelField(document, 1, position, core::ChannelFieldCode::RxFrequency, rx, true);
    }
    core::ChannelRecord* channel(int position) {
        // FindChannel gives the index of the position's record in the working record, or nothing
        // when the position holds no channel, which yields nullptr.
        std::optional<int> slot = core::FindChannel(document.WorkingRecord, 1, position);
        return slot ? &document.WorkingRecord.channels[static_cast<size_t>(*slot)] : nullptr;
    }
    QString cell(int row, int column) { return grid->cellText(row, column); }

    // state is declared before grid, so grid is destroyed first and does not outlive the state it
    // was built with.
    gui::ChannelEditState state;
    std::unique_ptr<gui::frmCommChInfo> grid;
};

}  // namespace tvr7::test
