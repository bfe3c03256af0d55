#pragma once

#include <functional>

namespace tvr7::core {

// What the link reports while it runs; the program window and the command-line tool each
// decide what to do about it.
enum class LinkEvent {
    // A read is starting: the open document will be replaced if it succeeds.
    ReadStarting,
    // A read succeeded and its data is about to replace the document.
    DocumentReplacing,
    // The radio's data replaced the document, now named as a new file; the document's language
    // and captions apply again.
    DocumentReplaced,
    // The radio's record was read into the document's local message.
    RecordRead,
    // A write is about to encode the document: whatever is being typed must be stored first.
    WriteEncoding,
};

using LinkEventHandler = std::function<void(LinkEvent)>;

// The event's name, for logs and test output.
const char* LinkEventName(LinkEvent event);

}  // namespace tvr7::core
