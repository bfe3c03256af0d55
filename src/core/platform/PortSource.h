#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tvr7::core {

// What the system tells about one present port, for the user choosing among them.
struct PortDetails {
    std::string device;        // "/dev/ttyUSB0"
    std::string description;   // a USB adapter's product text, empty otherwise
    std::string serialNumber;  // a USB adapter's serial number, empty otherwise
    bool accessible = true;    // the user may open the device
    std::string group;         // the group that owns the device, when known
};

// The system's list of present serial ports, as port numbers (COMn) in a stable order.
class PortSource {
public:
    virtual ~PortSource() = default;
    virtual std::vector<int> presentPorts() const = 0;
    // Details of a present port; nullopt when the source knows none.
    virtual std::optional<PortDetails> portDetails(int port) const {
        (void)port;
        return std::nullopt;
    }
};

}  // namespace tvr7::core
