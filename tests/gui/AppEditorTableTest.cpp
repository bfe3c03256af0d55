// The editor table: every row is reachable and captioned; the guard of every user event.
#include <set>
#include <stdexcept>
#include <string>

#include "AppFixture.h"
#include "DocumentFixture.h"
#include "gui/app/EditorTable.h"
#include "gui/common/UserEventGuard.h"

namespace tvr7::test {
namespace {

// Walks the table once. Window names, menu items, tree keys and tree positions must each appear
// only once across all rows.
TEST(AppEditorTableTest, RowsHaveUniqueNamesNodesAndCaptionedItems) {
    gui::CaptionTables captions = gui::FillCaptionTables();
    std::set<std::string> windows, items, nodes;
    std::set<int> positions;
    for (const gui::EditorRow& row : gui::EditorTable()) {
        SCOPED_TRACE(row.windowName);
        EXPECT_TRUE(windows.insert(row.windowName).second);
        // EditorRowOf must hand back the very row in the table, compared by address.
        EXPECT_EQ(&gui::EditorRowOf(row.id), &row);
        // A row has a menu item exactly when its menu is not EditorMenu::None.
        EXPECT_EQ(row.menuItem == nullptr, row.menu == gui::EditorMenu::None);
        if (row.menuItem) {
            EXPECT_TRUE(items.insert(row.menuItem).second);
            EXPECT_STRNE(captions.window("frmMain").control(row.menuItem).english, "");
            EXPECT_STRNE(captions.window("frmMain").control(row.menuItem).chinese, "");
        }
        if (row.treeKey) {
            EXPECT_NE(row.menuItem, nullptr) << "a node takes its text from the menu item";
            EXPECT_TRUE(nodes.insert(row.treeKey).second);
            EXPECT_TRUE(positions.insert(row.treePosition).second);
        }
        // A window not in this build is stood in for by a placeholder with the window's title.
        if (!row.create) {
            EXPECT_STRNE(captions.window(row.windowName).title.english, "");
        }
    }
}

// The expected order puts N10 before N9, so the tree does not follow the keys' text order.
TEST(AppEditorTableTest, TreeListsTestDataBeforeLocalMessage) {
    std::vector<std::string> keys;
    for (const gui::EditorRow* row : gui::TreeRows()) keys.push_back(row->treeKey);
    EXPECT_EQ(keys, (std::vector<std::string>{"N1", "N2", "N3", "N4", "N5", "N8", "N10", "N9"}));
}

// Records the user events it hears about.
struct RecordingListener : core::UserEventListener {
    std::vector<std::string> heard;
    // Only the English step name is kept, which is enough to tell the two events apart.
    void BeforeUserEvent(const core::StepName& step) override {
        heard.push_back("before " + step.english);
    }
    void AfterUserEvent() override { heard.push_back("after"); }
};

class UserEventGuardTest : public DocumentFixture {};

// A call without a step reports an empty English name, hence "before " with a trailing space. A
// throwing action has its tag shown as a message, still reaches AfterUserEvent, and does not end
// the test.
TEST_F(UserEventGuardTest, ShowsTheTagOfAFailedEventAndTellsTheListenerAroundIt) {
    RecordingListener listener;
    document.userEvents = &listener;
    bool ran = false;
    gui::RunGuarded(document, "frmTest_OkError", [&] { ran = true; });
    prompts.expect("frmTest_FailError");
    gui::RunGuarded(document, "frmTest_FailError", core::steps::DeleteChannel(4),
                    [] { throw std::runtime_error("lost"); });
    EXPECT_TRUE(ran);
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"before ", "after", "before Delete Channel 4", "after"}));
    // Cleared before the listener on the stack goes away, so the document holds no pointer to it.
    document.userEvents = nullptr;
}

}  // namespace
}  // namespace tvr7::test
