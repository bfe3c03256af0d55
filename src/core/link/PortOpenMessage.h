#pragma once

#include <string>

#include "core/platform/SerialLine.h"
#include "core/text/UiLanguage.h"

namespace tvr7::core {

// The message of a port that would not open: "Cannot Open Communication Port." and, on the
// next line, what went wrong and what the user can do about it.
std::string PortOpenFailureText(const OpenFailure& failure, UiLanguage language);

// The reason alone, empty when the system told nothing useful.
std::string PortOpenReasonText(const OpenFailure& failure, UiLanguage language);

}  // namespace tvr7::core
