#pragma once

#include <string>

namespace tvr7::core {

// Hands the work over to another program version: starts it and ends this program.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;

    // Starts the program at the path in a normal window, without waiting for it; false when it
    // cannot be started.
    virtual bool startDetached(const std::string& path) = 0;

    // Ends this program at once. The implementation first closes the serial port of the radio
    // link and restores the decimal separator, but runs no other exit step. In the program it
    // does not return; a test double returns.
    virtual void endThisProgram() = 0;
};

}  // namespace tvr7::core
