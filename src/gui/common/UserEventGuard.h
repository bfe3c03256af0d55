#pragma once

#include <exception>
#include <string>
#include <utility>

#include "core/model/Document.h"
#include "core/model/UserEvents.h"
#include "core/platform/Prompts.h"

namespace tvr7::gui {

// Runs one user event. A failure shows the routine's error tag (for example
// "frmCommChInfo_InitShowGridError") and the window carries on: no failure ends the program.
template <typename Handler>
void RunGuarded(core::Prompts& prompts, const std::string& errorTag, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception&) {
        prompts.tell(errorTag);
    }
}

// The same for an event on the document's windows; the document's listener (the edit history)
// hears about the event before and after it, also when it failed. `step` names what the event
// does to the document ("Delete Channel 12"), the same whichever menu, button or key ran it.
template <typename Handler>
void RunGuarded(core::Document& document, const std::string& errorTag, const core::StepName& step,
                Handler&& handler) {
    core::UserEventListener* listener = document.userEvents;
    if (listener) listener->BeforeUserEvent(step);
    RunGuarded(document.prompts(), errorTag, std::forward<Handler>(handler));
    if (listener) listener->AfterUserEvent();
}

// An event that names no step of its own: it only shows, moves or opens, or it runs events
// that name theirs.
template <typename Handler>
void RunGuarded(core::Document& document, const std::string& errorTag, Handler&& handler) {
    RunGuarded(document, errorTag, core::StepName{}, std::forward<Handler>(handler));
}

// Held while a modal dialog runs inside a user event; see UserEventListener::ModalDialogOpening.
class ModalDialogScope {
public:
    explicit ModalDialogScope(core::Document& document) : listener_(document.userEvents) {
        if (listener_) listener_->ModalDialogOpening();
    }
    ~ModalDialogScope() {
        if (listener_) listener_->ModalDialogClosed();
    }
    ModalDialogScope(const ModalDialogScope&) = delete;
    ModalDialogScope& operator=(const ModalDialogScope&) = delete;

private:
    core::UserEventListener* listener_;
};

}  // namespace tvr7::gui
