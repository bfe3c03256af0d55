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
// hears about the event before and after it, also when it failed.
template <typename Handler>
void RunGuarded(core::Document& document, const std::string& errorTag, Handler&& handler) {
    core::UserEventListener* listener = document.userEvents;
    if (listener) listener->BeforeUserEvent(errorTag);
    RunGuarded(document.prompts(), errorTag, std::forward<Handler>(handler));
    if (listener) listener->AfterUserEvent(errorTag);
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
