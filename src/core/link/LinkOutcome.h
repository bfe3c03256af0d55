#pragma once

#include <functional>

#include "core/link/LinkSession.h"
#include "core/text/Messages.h"

namespace tvr7::core {

// How a radio operation ended: which one, whether it did what was asked, and the message that
// closed it. That is the last message the operation showed (the port error, a refused check,
// the retry question answered Cancel, "Read Data Completed."), or the completion message a
// caller that announces completion itself is left to show; Msg::Unnamed when it ended without
// one (a record read, a read the user stopped). Whoever waits for an operation waits for this.
struct LinkOutcome {
    OperationType operation = OperationType::None;
    bool succeeded = false;
    Msg message = Msg::Unnamed;

    bool operator==(const LinkOutcome&) const = default;
};

using LinkOutcomeHandler = std::function<void(const LinkOutcome&)>;

// What the engine says by itself at the start and end of a read or write. An operation that is
// part of a larger command (the read-back that checks a write) is neither asked for nor
// announced: its caller has asked already and says how the whole command went.
struct LinkPolicy {
    bool askToStart = true;
    bool announceCompletion = true;
};

// The operation's name, for logs and test output.
const char* OperationName(OperationType operation);

}  // namespace tvr7::core
