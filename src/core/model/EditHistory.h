#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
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
// event and compared after it: an event that changed it becomes one step, named after what it
// did; an unchanged event adds nothing.
class EditHistory : public UserEventListener {
public:
    explicit EditHistory(Document& document, std::size_t limit = 200);

    void BeforeUserEvent(std::string_view routine) override;
    void AfterUserEvent(std::string_view routine) override;
    void ModalDialogOpening() override;
    void ModalDialogClosed() override;

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // "Paste Channel 7", in the interface language; empty when there is nothing to undo.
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
        std::string verb;  // English, as the event's routine names it
    };

    DocumentState Current() const;
    void Restore(const DocumentState& state);
    std::string NameOf(const Step& step) const;
    // Ends the outermost event: a change since it began becomes a step.
    void RecordStep(std::string_view routine);

    Document& document_;
    std::size_t limit_;
    int depth_ = 0;
    std::string outerRoutine_;
    // The event depths of the events waiting for modal dialogs, innermost last.
    std::vector<int> waitingDepths_;
    bool restoring_ = false;
    DocumentState beforeEvent_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
    std::function<void()> changed_;
};

}  // namespace tvr7::core
