/*
 * A fake serial line wired to a simulated radio. Writes go straight to the radio, its answers
 * queue on a wire buffer, and Deliver moves them into the input that readAll drains.
 */
#include "radiosim/InProcessLine.h"

namespace tvr7::radiosim {

bool InProcessLine::open(int portNumber) {
    openedPorts.push_back(portNumber);
    if (refuseOpen) {
        lastEvent_ = eventOnRefusedOpen;
        return false;
    }
    open_ = true;
    return true;
}

void InProcessLine::write(const core::Bytes& frame) {
    sent.push_back({frame, nowMs});
    // Sent frames are logged even while the line is closed, but only an open line passes them to
    // the radio.
    if (!open_) return;
    core::Bytes answer = radio_.Receive(frame);
    wire_.insert(wire_.end(), answer.begin(), answer.end());
}

core::Bytes InProcessLine::readAll() {
    core::Bytes bytes;
    bytes.swap(input_);
    return bytes;
}

bool InProcessLine::Deliver() {
    if (wire_.empty()) return false;
    core::Bytes arriving;
    arriving.swap(wire_);
    // Bytes that arrive on a closed line are lost, yet Deliver still reports that something was on
    // the wire.
    if (!open_) return true;
    input_.insert(input_.end(), arriving.begin(), arriving.end());
    if (static_cast<int>(input_.size()) >= threshold_) notifyReceive(kEventReceive);
    return true;
}

void InProcessLine::Inject(const core::Bytes& bytes) {
    wire_.insert(wire_.end(), bytes.begin(), bytes.end());
}

}  // namespace tvr7::radiosim
