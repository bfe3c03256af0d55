#pragma once

#include <vector>

#include "core/platform/SerialLine.h"
#include "radiosim/SimulatedRadio.h"

namespace tvr7::radiosim {

// A serial line wired straight to a simulated radio, for tests. The radio's answers wait on
// the wire until Deliver() lets them arrive, so the caller decides when time passes.
class InProcessLine : public core::SerialLine {
public:
    explicit InProcessLine(SimulatedRadio& radio) : radio_(radio) {}

    // A frame the PC wrote, with the virtual time it went out.
    struct Sent {
        core::Bytes bytes;
        long long atMs = 0;
    };

    bool open(int portNumber) override;
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    int lastEventCode() const override { return lastEvent_; }
    core::OpenFailure lastOpenFailure() const override {
        return refuseOpen ? refusal : core::OpenFailure{};
    }
    void setReceiveThreshold(int bytes) override { threshold_ = bytes; }
    int receiveThreshold() const override { return threshold_; }
    void clearOutput() override {}
    void clearInput() override { input_.clear(); }
    void write(const core::Bytes& frame) override;
    core::Bytes readAll() override;

    // Moves what is on the wire into the input buffer and raises the receive event once the
    // threshold is reached; false when nothing was on the wire.
    bool Deliver();
    // Puts bytes on the wire as if the radio had sent them.
    void Inject(const core::Bytes& bytes);

    bool refuseOpen = false;     // open() fails
    int eventOnRefusedOpen = 0;  // the event code a refused open leaves behind
    core::OpenFailure refusal;   // why a refused open failed
    long long nowMs = 0;         // virtual time, advanced by whoever lets timers expire
    std::vector<Sent> sent;
    std::vector<int> openedPorts;

private:
    SimulatedRadio& radio_;
    bool open_ = false;
    int lastEvent_ = 0;
    int threshold_ = 1;
    core::Bytes wire_;
    core::Bytes input_;
};

}  // namespace tvr7::radiosim
