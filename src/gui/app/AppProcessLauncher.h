#pragma once

#include <functional>

#include "core/platform/ProcessLauncher.h"

namespace tvr7::gui {

// Hands the work over to another program version: starts it and ends this program at once,
// after the steps an abrupt end still owes the user (closing the port, the decimal separator).
class AppProcessLauncher : public core::ProcessLauncher {
public:
    explicit AppProcessLauncher(std::function<void()> beforeEnd)
        : beforeEnd_(std::move(beforeEnd)) {}

    bool startDetached(const std::string& path) override;
    [[noreturn]] void endThisProgram() override;

private:
    std::function<void()> beforeEnd_;
};

}  // namespace tvr7::gui
