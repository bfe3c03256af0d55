// The edit history: one step per changing user event, named by the command that made i
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "core/model/EditHistory.h"
#include "core/model/RecordOperations.h"

namespace tvr7::test {
namespace {

using core::EditHistory;
using core::StepName;
namespace steps = core::steps;

// Owns an EditHistory bound to the fixture document. Event brackets a change between
// BeforeUserEvent and AfterUserEvent, as the UI does for one user event. Nesting Event calls
// models an event that runs inside another, for example a button that triggers a command.
class EditHistoryTest : public DocumentFixture {
protected:
    EditHistoryTest() : history(document) {}

    template <typename Change>
    void Event(const StepName& step, Change&& change) {
        history.BeforeUserEvent(step);
        change();
        history.AfterUserEvent();
    }
    template <typename Change>
    void Unnamed(Change&& change) {
        // An empty StepName means the event itself gives the step no name.
        Event(StepName{}, std::forward<Change>(change));
    }
    // Adds a channel to group 1 at the given position, with the given receive frequency text.
    void AddChannel(int position, const char* rx) { core::AddChannel(document, 1, position, rx); }

    EditHistory history;
};

// Counts how often the document asks it to show everything again.
struct CountingView : core::DocumentView {
    int shown = 0;
    // Counts redisplays so the tests can check how often, and to which views, a change is
    // announced.
    void ShowDocumentAgain() override { ++shown; }
};

// Only a change to the document makes a step, whether or not the event is named.
TEST_F(EditHistoryTest, UnchangedEventsAddNoStep) {
    Event(steps::EditChannel(3), [] {});
    Unnamed([] {});
    EXPECT_FALSE(history.CanUndo());
}

// Undo returns the working record to the saved copy exactly, so RecordsEqual is true again. Redo
// brings back the edited copy and empties the redo list.
TEST_F(EditHistoryTest, UndoAndRedoRestoreTheExactRecordAndTheSavedState) {
    const core::RadioData saved = document.WorkingRecord;
    Event(steps::EditChannel(3), [&] { AddChannel(3, "446.00625"); });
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

// Whichever menu, button or key runs a command, the step takes the name the command gives.
TEST_F(EditHistoryTest, TheOutermostNamedEventThatChangedTheDocumentNamesTheStep) {
    // In each case the name comes from the outermost named event that changed the document. A
    // change that no event named is called "Edit".
    struct Case {
        const char* what;
        std::function<void()> run;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"a named command whose redisplay names nothing",
         [this] {
             Event(steps::DeleteChannel(12), [&] {
                 AddChannel(12, "446.00625");
                 Unnamed([] {});
             });
         },
         "Delete Channel 12"},
        {"a toolbar button running the named command",
         [this] {
             Unnamed([&] { Event(steps::DeleteChannel(12), [&] { AddChannel(12, "446.1"); }); });
         },
         "Delete Channel 12"},
        {"a named event that changed nothing before the one that did",
         [this] {
             Unnamed([&] {
                 // This named event changed nothing, so it does not claim the step; the later Edit
                 // Function Setup does.
                 Event(steps::EditChannel(2), [] {});
                 Event(steps::EditFunctionSetup(), [&] { document.workingFlags.alertEnabled = 1; });
             });
         },
         "Edit Function Setup"},
        {"an outer command around a named store",
         [this] {
             // The outer Import Channels names the step, not the inner Edit Channel 4 that made
             // the change.
             Event(steps::ImportChannels(),
                   [&] { Event(steps::EditChannel(4), [&] { AddChannel(4, "446.2"); }); });
         },
         "Import Channels"},
        {"a change nobody named", [this] { Unnamed([&] { AddChannel(5, "446.3"); }); }, "Edit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from defaults and an empty history, and must leave exactly one step.
        core::ResetToDefaults(document);
        history.Clear();
        c.run();
        ASSERT_TRUE(history.CanUndo());
        EXPECT_EQ(history.UndoName(), c.expected);
        history.Undo();
        EXPECT_FALSE(history.CanUndo()) << "one step";
    }
}

// ModalDialogOpening closes the step of the event that opened the dialog. Each event inside the
// dialog then becomes its own step, which gives three steps in all. They undo newest first: batch
// 3-3, then batch 1-2, then the unnamed opening change.
TEST_F(EditHistoryTest, EventsInAModalDialogAreStepsOfTheirOwn) {
    Unnamed([&] {
        AddChannel(1, "446.00625");  // before the dialog: a step of the opening event
        history.ModalDialogOpening();
        Event(steps::ApplyBatch(1, 2), [&] { AddChannel(2, "446.01250"); });
        Event(steps::ApplyBatch(3, 3), [&] { AddChannel(3, "446.01875"); });
        history.ModalDialogClosed();
    });
    EXPECT_EQ(history.UndoName(), "Apply Batch Channels 3-3");
    history.Undo();
    EXPECT_EQ(history.UndoName(), "Apply Batch Channels 1-2");
    history.Undo();
    EXPECT_EQ(history.UndoName(), "Edit");
    history.Undo();
    EXPECT_FALSE(history.CanUndo());
}

// An undo run inside an event is not recorded as a step. Any new changing event after it clears
// the redo list.
TEST_F(EditHistoryTest, AnUndoInsideAnEventIsNoStepAndANewEditDropsTheRedo) {
    Event(steps::EditChannel(1), [&] { AddChannel(1, "446.00625"); });
    Event(steps::EditChannel(2), [&] { AddChannel(2, "446.01250"); });
    Unnamed([&] { history.Undo(); });
    EXPECT_TRUE(history.CanRedo());
    EXPECT_EQ(history.UndoName(), "Edit Channel 1");
    Event(steps::ApplyBatch(1, 16), [&] { AddChannel(5, "446.05000"); });
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoName(), "Apply Batch Channels 1-16");
}

// Registering a view twice counts once, and an unregistered view hears nothing. A plain edit
// announces nothing, because its maker redisplays it. Each undo or redo calls ShowDocumentAgain
// once on every registered view.
TEST_F(EditHistoryTest, UndoAndRedoAnnounceOneChangeToEveryOpenView) {
    CountingView grid;
    CountingView closed;
    document.views.Register(grid);
    document.views.Register(closed);
    document.views.Register(grid);  // twice is once
    document.views.Unregister(closed);
    Event(steps::DeleteChannel(12), [&] { AddChannel(12, "446.00625"); });
    EXPECT_EQ(grid.shown, 0) << "an edit is shown by whoever made it";
    Unnamed([&] { history.Undo(); });
    EXPECT_EQ(grid.shown, 1);
    Unnamed([&] { history.Redo(); });
    EXPECT_EQ(grid.shown, 2);
    EXPECT_EQ(closed.shown, 0);
    // Unregistering before the test ends keeps the document from holding a view that is about to
    // go out of scope.
    document.views.Unregister(grid);
}

// Step names are looked up in the current language when asked for. Switching to Chinese after the
// step was recorded still gives the Chinese name.
TEST_F(EditHistoryTest, ClearStartsAFreshHistoryAndNamesFollowTheLanguage) {
    Event(steps::DeleteChannel(12), [&] { AddChannel(12, "446.00625"); });
    language.current = core::UiLanguage::Chinese;
    EXPECT_EQ(history.UndoName(), "删除信道 12");
    // ResetToDefaults followed by Clear leaves nothing to undo or redo, even though the reset
    // changed the document inside an event.
    Unnamed([&] {
        core::ResetToDefaults(document);
        history.Clear();
    });
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

// ApplyBatch(20, 0) is named as the full 1-16 range, the same as ApplyBatch(1, 16).
TEST(StepNamesTest, EveryCommandNamesItsStepInBothLanguages) {
    struct Case {
        StepName step;
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        {steps::EditChannel(5), "Edit Channel 5", "编辑信道 5"},
        {steps::CutChannel(3), "Cut Channel 3", "剪切信道 3"},
        {steps::PasteChannel(7), "Paste Channel 7", "粘贴信道 7"},
        {steps::DeleteChannel(12), "Delete Channel 12", "删除信道 12"},
        {steps::ApplyBatch(1, 16), "Apply Batch Channels 1-16", "批量应用信道 1-16"},
        {steps::ApplyBatch(20, 0), "Apply Batch Channels 1-16", "批量应用信道 1-16"},
        {steps::ImportChannels(), "Import Channels", "导入信道"},
        {steps::EditFunctionSetup(), "Edit Function Setup", "编辑功能设定"},
        {steps::EditKeySetting(), "Edit Key Setting", "编辑键设定"},
        {steps::EditScanInformation(), "Edit Scan Information", "编辑扫描信息"},
        {steps::EditDtmf(), "Edit DTMF", "编辑DTMF"},
        {steps::EditEmbeddedMessage(), "Edit Embedded Message", "编辑嵌入信息"},
        {steps::EditTestData(), "Edit Test Data", "编辑测试数据"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.step.in(core::UiLanguage::English), c.english);
        EXPECT_EQ(c.step.in(core::UiLanguage::Chinese), c.chinese);
    }
}

}  // namespace
}  // namespace tvr7::test
