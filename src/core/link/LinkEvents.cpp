/*
 * Maps each link event to its enumerator name for logs and test output, and returns "?" for a
 * value outside the enumeration.
 */
#include "core/link/LinkEvents.h"

namespace tvr7::core {

const char* LinkEventName(LinkEvent event) {
    switch (event) {
        case LinkEvent::ReadStarting:
            return "ReadStarting";
        case LinkEvent::DocumentReplacing:
            return "DocumentReplacing";
        case LinkEvent::DocumentReplaced:
            return "DocumentReplaced";
        case LinkEvent::RecordRead:
            return "RecordRead";
        case LinkEvent::WriteEncoding:
            return "WriteEncoding";
    }
    return "?";
}

}  // namespace tvr7::core
