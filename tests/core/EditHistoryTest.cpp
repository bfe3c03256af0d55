// The edit history: one step per changing user event, named after what it did.
#include "DocumentFixture.h"
#include "core/model/EditHistory.h"
#include "core/model/RecordOperations.h"

namespace tvr7::test {
namespace {

using core::EditHistory;

class EditHistoryTest : public DocumentFixture {
protected:
    EditHistoryTest() : history(document) {}

    template <typename Change>
    void Event(std::string_view routine, Change&& change) {
        history.BeforeUserEvent(routine);
        change();
        history.AfterUserEvent(routine);
    }
    void AddChannel(int position, const char* rx) { core::AddChannel(document, 1, position, rx); }

    EditHistory history;
};

TEST_F(EditHistoryTest, UnchangedEventsAddNoStep) {
    Event("frmCommChInfo_SaveShowGridData", [] {});
    EXPECT_FALSE(history.CanUndo());
}

TEST_F(EditHistoryTest, UndoAndRedoRestoreTheExactRecordAndTheSavedState) {
    const core::RadioData saved = document.WorkingRecord;
    Event("frmCommChInfo_SaveShowGridData", [&] { AddChannel(3, "446.00625"); });
    const core::RadioData edited = document.WorkingRecord;
    EXPECT_FALSE(core::RecordsEqual(document));
    EXPECT_EQ(history.UndoName(), "Edit Channel 3");

    history.Undo();
    EXPECT_EQ(document.WorkingRecord, saved);
    EXPECT_TRUE(core::RecordsEqual(document)) << "back at the saved state: unmodified";
    EXPECT_EQ(history.RedoName(), "Edit Channel 3");

    history.Redo();
    EXPECT_EQ(document.WorkingRecord, edited);
    EXPECT_FALSE(history.CanRedo());
}

TEST_F(EditHistoryTest, NestedEventsMakeOneStepNamedByTheOuterEvent) {
    Event("frmMain_MnuCHPaste_ClickError", [&] {
        Event("FrmCHInfoEdit_Combo2_Click", [&] { AddChannel(7, "446.10000"); });
        document.workingFlags.bandExtension = 1;
    });
    Event("FrmOptFeatures_Check_Click", [&] { document.workingFlags.alertEnabled = 1; });
    EXPECT_EQ(history.UndoName(), "Edit Function Setup");
    history.Undo();
    EXPECT_EQ(history.UndoName(), "Paste Channel 7");
    history.Undo();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(document.workingFlags, core::RadioFlags{});
}

TEST_F(EditHistoryTest, EventsInAModalDialogAreStepsOfTheirOwn) {
    Event("frmMain_MnuBatch_ClickError", [&] {
        AddChannel(1, "446.00625");  // before the dialog: a step of the opening event
        history.ModalDialogOpening();
        Event("FrmCHBatch_CommandApplyError", [&] { AddChannel(2, "446.01250"); });
        Event("FrmCHBatch_CommandApplyError", [&] { AddChannel(3, "446.01875"); });
        history.ModalDialogClosed();
    });
    EXPECT_EQ(history.UndoName(), "Batch Apply Channel 3");
    history.Undo();
    EXPECT_EQ(history.UndoName(), "Batch Apply Channel 2");
    history.Undo();
    EXPECT_EQ(history.UndoName(), "Edit Channel 1");
    history.Undo();
    EXPECT_FALSE(history.CanUndo());
}

TEST_F(EditHistoryTest, AnUndoInsideAnEventIsNoStepAndANewEditDropsTheRedo) {
    Event("frmCommChInfo_SaveShowGridData", [&] { AddChannel(1, "446.00625"); });
    Event("frmCommChInfo_SaveShowGridData", [&] { AddChannel(2, "446.01250"); });
    Event("frmMain_mnuUndo_ClickError", [&] { history.Undo(); });
    EXPECT_TRUE(history.CanRedo());
    EXPECT_EQ(history.UndoName(), "Edit Channel 1");
    Event("FrmCHBatch_CommandApplyError", [&] { AddChannel(5, "446.05000"); });
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoName(), "Batch Apply Channel 5");
}

TEST_F(EditHistoryTest, ClearStartsAFreshHistoryAndNamesFollowTheLanguage) {
    Event("frmMain_MnuCHCut_ClickError", [&] { AddChannel(1, "446.00625"); });
    language.current = core::UiLanguage::Chinese;
    EXPECT_EQ(history.UndoName(), "剪切 信道 1");
    Event("frmMain_mnuFileNew_ClickError", [&] {
        core::ResetToDefaults(document);
        history.Clear();
    });
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

}  // namespace
}  // namespace tvr7::test
