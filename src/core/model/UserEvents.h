#pragma once

#include "core/model/StepNames.h"

namespace tvr7::core {

// Told around every user event that may change the document (a click, a key that stores, a
// menu command), so that a history of edits can be kept beside the document. Events nest when
// a handler sets a control whose own handler runs; a listener counts them.
class UserEventListener {
public:
    virtual ~UserEventListener() = default;
    // `step` names what the event does to the document; empty for an event that names nothing
    // (it may still run one that does).
    virtual void BeforeUserEvent(const StepName& step) = 0;
    virtual void AfterUserEvent() = 0;
    // A user event opens a modal dialog and waits for it: the events in the dialog are the
    // user's own, not parts of the event that opened it.
    virtual void ModalDialogOpening() {}
    virtual void ModalDialogClosed() {}
};

}  // namespace tvr7::core
