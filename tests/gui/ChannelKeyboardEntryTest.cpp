/*
 * Checks that channels typed with the keyboard alone are stored in a data file and read back the
 * same. Eight receive frequencies are entered row by row, with one row made receive-only with a
 * decode tone. The file is saved, opened into a second document with its own grid, and its first
 * three columns are compared with the original grid, cell by cell. A launcher that starts nothing
 * is passed to the open call.
 */
#include <gtest/gtest.h>

#include "ChannelWindowFixture.h"
#include "TempDir.h"
#include "core/storage/DataFile.h"

using namespace tvr7;

namespace {

// Starting a process always fails and ending the program does nothing, so opening the file cannot
// launch or quit anything.
class NoLauncher : public core::ProcessLauncher {
public:
    bool startDetached(const std::string&) override { return false; }
    void endThisProgram() override {}
};

class ChannelKeyboardEntryTest : public test::ChannelWindowFixture {};

// Eight channels typed with the keyboard alone survive a save and a reopen.
TEST_F(ChannelKeyboardEntryTest, EightChannelsTypedSavedAndReopened) {
    const QStringList rx{"435.125",  "435.1375", "436",      "437.5",
                         "438.0125", "439",      "440.6875", "446.00625"};
    for (int i = 0; i < rx.size(); ++i) {
        press(Qt::Key_Return);  // open RX
        type(rx[i]);
        press(Qt::Key_Return);  // store it, on to TX
        // Row 3 empties transmit and types a decode tone. The cursor then stands on encode (column
        // 4), so two Lefts take it back to transmit before the shared move below.
        if (i == 2) {
            press(Qt::Key_Return);  // open TX
            press(Qt::Key_Delete);  // receive-only
            press(Qt::Key_Return);  // on to decode
            press(Qt::Key_Return);  // open decode
            type("100.0");
            press(Qt::Key_Return);  // on to encode
            press(Qt::Key_Left);
            press(Qt::Key_Left);
        }
        // After storing receive the cursor is on transmit. Left returns to column 1, and Down goes
        // to the next row, so the next Return opens its receive editor.
        press(Qt::Key_Left);
        press(Qt::Key_Down);
    }
    EXPECT_EQ(document.WorkingRecord.channelCount, 8);
    EXPECT_EQ(grid->currentRow(), 9);

    test::TempDir dir;
    document.fileName = dir.file("eight.dat");
    ASSERT_TRUE(core::SaveDataFile(document));

    test::ScriptedPrompts otherPrompts;
    core::Document reopened(otherPrompts, language, clock);
    core::ResetToDefaults(reopened);
    // Gives the open call the temporary folder and a program entry to find.
    core::ProgramSite site{dir.path(), "tvr7", {{{"V300", "V300"}}}};
    NoLauncher launcher;
    ASSERT_TRUE(core::OpenDataFile(reopened, document.fileName, site, launcher));
    gui::ChannelEditState otherState;
    gui::frmCommChInfo otherGrid(reopened, otherState);
    for (int row = 1; row <= 8; ++row) {
        EXPECT_EQ(otherGrid.cellText(row, 1), cell(row, 1)) << row;
        EXPECT_EQ(otherGrid.cellText(row, 2), cell(row, 2)) << row;
        EXPECT_EQ(otherGrid.cellText(row, 3), cell(row, 3)) << row;
    }
    EXPECT_EQ(otherGrid.cellText(1, 1), "435.12500");
    EXPECT_EQ(otherGrid.cellText(3, 2), "");
    EXPECT_EQ(otherGrid.cellText(3, 3), "100.0");
    EXPECT_EQ(otherGrid.cellText(8, 1), "446.00625");
    EXPECT_EQ(otherGrid.cellText(9, 1), "");
}

}  // namespace
