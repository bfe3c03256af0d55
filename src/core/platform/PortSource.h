#pragma once

#include <vector>

namespace tvr7::core {

// The system's list of present serial ports, as port numbers (COMn) in a stable order.
class PortSource {
public:
    virtual ~PortSource() = default;
    virtual std::vector<int> presentPorts() const = 0;
};

}  // namespace tvr7::core
