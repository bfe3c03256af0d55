#pragma once

#include <map>
#include <vector>

#include "core/platform/PortSource.h"

namespace tvr7::test {

// A port list the test sets and changes at will, as if ports were plugged in and removed.
class FakePortSource : public core::PortSource {
public:
    explicit FakePortSource(std::vector<int> present = {}) : ports(std::move(present)) {}
    std::vector<int> presentPorts() const override { return ports; }
    std::optional<core::PortDetails> portDetails(int port) const override {
        auto found = details.find(port);
        if (found == details.end()) return std::nullopt;
        return found->second;
    }

    std::vector<int> ports;
    std::map<int, core::PortDetails> details;
};

}  // namespace tvr7::test
