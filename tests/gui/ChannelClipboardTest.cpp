/*
 * Drives channel cut, copy, paste and delete through the main window's menu items and toolbar
 * buttons. Each test checks the stored channel record, the grid cell that shows it and, where one
 * is open, the channel detail window. A listener hooked into the document's user-event callbacks
 * checks that each command makes one outermost event. A copied channel must also outlive opening
 * another data file.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "ExpectedTexts.h"
#include "core/model/RecordOperations.h"
#include "gui/editors/channels/FrmCHInfoEdit.h"
#include "gui/editors/channels/frmCommChInfo.h"

namespace tvr7::test {
namespace {

// Counts the outermost user events and hears the steps they name (the redisplay nests its own
// events, which name none).
class RecordingListener : public core::UserEventListener {
public:
    // The post-increment tests the depth before raising it, so only an event that starts at depth
    // zero is counted. Nested events raise the depth without counting, and unnamed steps add no
    // text.
    void BeforeUserEvent(const core::StepName& step) override {
        if (depth_++ == 0) ++outermost;
        if (!step.empty()) named.push_back(step.english);
    }
    // Dropping the depth here brings it back to zero once the outermost event ends, so the next
    // command counts again.
    void AfterUserEvent() override { --depth_; }
    int outermost = 0;
    std::vector<std::string> named;

private:
    int depth_ = 0;
};

// The main window with its grid open, driven through the channel-edit menu and toolbar.
class ChannelClipboardTest : public MainWindowWithGridFixture {
protected:
    // Rows are 1-based, as the grid numbers channels, so row 3 clicks table row 2. Column 1 is the
    // receive-frequency cell, and a real mouse click lets the grid's own selection handling run.
    void selectRow(int row) {
        QTableWidget& table = *grid().findChild<QTableWidget*>("Grid");
        QRect cell = table.visualItemRect(table.item(row - 1, 1));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Writing a receive frequency into an empty position creates the channel there, as typing it
    // into the grid does.
    void add(int position, const char* rx) {
        core::SetChannelField(document, 1, position, core::ChannelFieldCode::RxFrequency, rx, true);
    }
    // Gives the record stored at a position, or null when no channel holds it. Tests use the null
    // case to check that a cut or delete removed the channel.
    const core::ChannelRecord* channel(int position) {
        std::optional<int> slot = core::FindChannel(document.WorkingRecord, 1, position);
        return slot ? &document.WorkingRecord.channels[static_cast<std::size_t>(*slot)] : nullptr;
    }
    QString rxCell(int row) { return grid().cellText(row, 1); }
};

}  // namespace

// Copy goes through the toolbar and paste through the menu, so both entry points are covered. The
// record stores "435.125" as the eight digits 43512500, and the grid shows it with five decimals.
TEST_F(ChannelClipboardTest, CopyAndPasteThroughMenuAndToolbarRedisplayTheGrid) {
    add(3, "435.125");
    selectRow(3);
    window->ToolbarButton("CHCopy")->trigger();
    selectRow(7);
    Item("MnuCHPaste")->trigger();
    ASSERT_NE(channel(7), nullptr);
    EXPECT_EQ(channel(7)->rxFrequency.fieldText(), "43512500");
    EXPECT_EQ(rxCell(7), "435.12500");
    EXPECT_TRUE(prompts.shown.empty());  // no "not available" message any more
}

// The detail window opened on row 3 must blank its receive box when the toolbar cut removes that
// channel, not only the grid cell.
TEST_F(ChannelClipboardTest, CutRedisplaysGridAndOpenDetailWindow) {
    add(3, "440");
    add(5, "441");
    add(6, "442");
    selectRow(3);
    window->OpenEditor(gui::EditorId::ChannelDetail);
    auto* detail = window->FindChildWindow("FrmCHInfoEdit")->widget();
    auto* rx = detail->findChild<QLineEdit*>("Text1");
    EXPECT_EQ(rx->text(), "440.00000");

    window->ToolbarButton("CHCut")->trigger();
    EXPECT_EQ(channel(3), nullptr);
    EXPECT_EQ(rxCell(3), "");
    EXPECT_EQ(rx->text(), "");
    EXPECT_EQ(document.WorkingRecord.scan.priorityChannel[0], 6);

    // Opening the grid again gives paste and delete a selected grid row after the detail window
    // took the focus.
    window->OpenEditor(gui::EditorId::ChannelGrid);
    selectRow(5);
    Item("MnuCHPaste")->trigger();
    EXPECT_EQ(rxCell(5), "440.00000");
    Item("MnuCHDelete")->trigger();
    EXPECT_EQ(channel(5), nullptr);
    EXPECT_EQ(rxCell(5), "");
}

// The save question is answered No so the open goes ahead without writing the first document. The
// copied channel then pastes into the new document's empty position 9.
TEST_F(ChannelClipboardTest, CopiedChannelSurvivesOpeningAnotherDocument) {
    WriteDataFile("other.dat", 0);
    add(3, "450.5");
    selectRow(3);
    Item("MnuCHCopy")->trigger();

    prompts.expect(text::kSaveQuestion, core::Answer::No);
    dialogs.expectOpen(PathOf("other.dat"));
    Item("mnuFileOpen")->trigger();
    ASSERT_EQ(channel(3), nullptr);

    selectRow(9);
    Item("MnuCHPaste")->trigger();
    ASSERT_NE(channel(9), nullptr);
    EXPECT_EQ(channel(9)->rxFrequency.fieldText(), "45050000");
}

// Commands run with no row picked beforehand, so only the count of events and the step names are
// checked, not what was changed.
TEST_F(ChannelClipboardTest, EveryCommandIsOneUserEvent) {
    RecordingListener listener;
    document.userEvents = &listener;
    for (const char* item : {"MnuCHCut", "MnuCHCopy", "MnuCHPaste", "MnuCHDelete"}) {
        Item(item)->trigger();
    }
    document.userEvents = nullptr;
    EXPECT_EQ(listener.outermost, 4);
    // Copy still makes an outermost event but names no step, so four events give only three names.
    EXPECT_EQ(listener.named,
              (std::vector<std::string>{"Cut Channel 1", "Paste Channel 1", "Delete Channel 1"}));
}

}  // namespace tvr7::test
