#include "core/model/EditHistory.h"

namespace tvr7::core {

EditHistory::EditHistory(Document& document, std::size_t limit)
    : document_(document), limit_(limit) {}

DocumentState EditHistory::Current() const {
    return {document_.WorkingRecord, document_.workingFlags, document_.workingTestData};
}

void EditHistory::Restore(const DocumentState& state) {
    document_.WorkingRecord = state.record;
    document_.workingFlags = state.flags;
    document_.workingTestData = state.testData;
    document_.views.AnnounceDocumentChanged();
}

void EditHistory::BeforeUserEvent(const StepName& step) {
    if (events_.empty()) {
        beforeEvent_ = Current();
        changedBy_ = {};
    }
    events_.push_back({step, step.empty() ? DocumentState{} : Current()});
}

void EditHistory::AfterUserEvent() {
    if (events_.empty()) return;
    const OpenEvent& ended = events_.back();
    // Outer events end later: the outermost named one that changed something names the step.
    if (!ended.name.empty() && !(Current() == ended.before)) changedBy_ = ended.name;
    events_.pop_back();
    if (!events_.empty()) return;
    if (restoring_) {
        // The event was an undo or a redo: it moved along the history, it is no step of it.
        restoring_ = false;
        return;
    }
    RecordStep();
}

StepName EditHistory::NameOfChange() const {
    DocumentState now = Current();
    for (const OpenEvent& event : events_) {
        if (!event.name.empty() && !(now == event.before)) return event.name;
    }
    return changedBy_.empty() ? steps::Edit() : changedBy_;
}

void EditHistory::RecordStep() {
    DocumentState after = Current();
    if (after == beforeEvent_) return;
    undo_.push_back({beforeEvent_, after, NameOfChange()});
    if (undo_.size() > limit_) undo_.pop_front();
    redo_.clear();
    if (changed_) changed_();
}

void EditHistory::Forget() {
    // What happened so far is in the history already, or no change of the user's.
    beforeEvent_ = Current();
    changedBy_ = {};
    for (OpenEvent& event : events_) {
        if (!event.name.empty()) event.before = beforeEvent_;
    }
}

void EditHistory::ModalDialogOpening() {
    if (!events_.empty() && !restoring_) RecordStep();
    waiting_.push_back(std::move(events_));
    events_.clear();
}

void EditHistory::ModalDialogClosed() {
    if (waiting_.empty()) return;
    events_ = std::move(waiting_.back());
    waiting_.pop_back();
    // What the dialog changed is in its own steps already.
    Forget();
}

std::string EditHistory::UndoName() const {
    return CanUndo() ? undo_.back().name.in(document_.language()) : "";
}
std::string EditHistory::RedoName() const {
    return CanRedo() ? redo_.back().name.in(document_.language()) : "";
}

void EditHistory::Undo() {
    if (!CanUndo()) return;
    Step step = undo_.back();
    undo_.pop_back();
    restoring_ = !events_.empty();
    Restore(step.before);
    redo_.push_back(std::move(step));
    if (changed_) changed_();
}

void EditHistory::Redo() {
    if (!CanRedo()) return;
    Step step = redo_.back();
    redo_.pop_back();
    restoring_ = !events_.empty();
    Restore(step.after);
    undo_.push_back(std::move(step));
    if (changed_) changed_();
}

void EditHistory::Clear() {
    undo_.clear();
    redo_.clear();
    // A document replaced inside an event is no change of that event.
    Forget();
    if (changed_) changed_();
}

}  // namespace tvr7::core
