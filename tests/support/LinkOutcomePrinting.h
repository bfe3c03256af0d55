#pragma once

// Readable test failures for link outcomes: gtest finds PrintTo beside the type.

#include <ostream>

#include "core/link/LinkOutcome.h"

namespace tvr7::core {

inline void PrintTo(const LinkOutcome& outcome, std::ostream* out) {
    *out << "{" << OperationName(outcome.operation) << ", "
         << (outcome.succeeded ? "succeeded" : "failed") << ", message "
         << static_cast<int>(outcome.message) << "}";
}

}  // namespace tvr7::core
