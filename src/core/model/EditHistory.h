#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/model/Document.h"
#include "core/model/UserEvents.h"

namespace tvr7::core {

// What the user edits of the open document: a few kilobytes of plain records, so a copy per
// step is simpler and safer than inverse commands.
struct DocumentState {
    RadioData record;
    RadioFlags flags;
    TestDataTable testData{};

    bool operator==(const DocumentState&) const = default;
};

// Undo and redo of the user's changes. The document is remembered before each outermost user
// event and compared after it: an event that changed it becomes one step, named by the command
// that made the change; an unchanged event adds nothing. After an undo or a redo the document
// announces the change to its open views.
class EditHistory : public UserEventListener {
public:
    explicit EditHistory(Document& document, std::size_t limit = 200);

    void BeforeUserEvent(const StepName& step) override;
    void AfterUserEvent() override;
    void ModalDialogOpening() override;
    void ModalDialogClosed() override;

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // "Delete Channel 7", in the interface language; empty when there is nothing to undo.
    std::string UndoName() const;
    std::string RedoName() const;
    // Puts the document back as it was before the last step (or after the step undone last).
    void Undo();
    void Redo();
    // A new document, an opened file or a read from the radio starts a fresh history.
    void Clear();
    // Told whenever what can be undone or redone changes.
    void SetChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }

private:
    struct Step {
        DocumentState before;
        DocumentState after;
        StepName name;
    };
    // A user event that has begun and not ended; a named one remembers the document.
    struct OpenEvent {
        StepName name;
        DocumentState before;
    };

    DocumentState Current() const;
    void Restore(const DocumentState& state);
    // The outermost named event that changed the document, open or ended.
    StepName NameOfChange() const;
    // A change since the outermost event began becomes a step.
    void RecordStep();
    void Forget();

    Document& document_;
    std::size_t limit_;
    std::vector<OpenEvent> events_;  // innermost last
    // The events waiting for modal dialogs, innermost dialog last.
    std::vector<std::vector<OpenEvent>> waiting_;
    StepName changedBy_;
    bool restoring_ = false;
    DocumentState beforeEvent_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
    std::function<void()> changed_;
};

}  // namespace tvr7::core
