/*
 * Maps each operation type to its enumerator name for logs and test output, and returns "?" for
 * any other value.
 */
#include "core/link/LinkOutcome.h"

namespace tvr7::core {

const char* OperationName(OperationType operation) {
    switch (operation) {
        case OperationType::None:
            return "None";
        case OperationType::ReadRadio:
            return "ReadRadio";
        case OperationType::WriteRadio:
            return "WriteRadio";
        case OperationType::ReadRadioRecord:
            return "ReadRadioRecord";
    }
    return "?";
}

}  // namespace tvr7::core
