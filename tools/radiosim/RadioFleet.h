#pragma once

#include <span>
#include <string>
#include <vector>

#include "radiosim/SimulatedRadio.h"

namespace tvr7::radiosim {

// Radios on one line, one after another, as a technician plugs them in: a radio leaves once the
// program has written it and then read it back, and the next one answers from the following
// session on. After the last one the line is silent. A fleet of one radio that never leaves
// is the plain simulator.
class RadioFleet {
public:
    // `count` copies of `first`, each with its own serial number; count 0 keeps `first` alone
    // for good.
    RadioFleet(const SimulatedRadio& first, int count);

    // The radio on the line, nullptr once the fleet has been worked through.
    SimulatedRadio* current();
    int currentIndex() const { return static_cast<int>(index_); }
    std::vector<SimulatedRadio>& radios() { return radios_; }
    bool isFleet() const { return swaps_; }

    // Bytes from the PC to the radio on the line; after a session's end frame the next radio
    // may take over.
    core::Bytes Receive(std::span<const std::uint8_t> bytes);
    // True once an end frame has been answered since the last call; `radio` is the index of
    // the radio that answered it.
    bool TakeEnded(int& radio);

    // "SIM00001" for the first radio.
    static std::string SerialNumber(int index);

private:
    void SessionEnded();

    std::vector<SimulatedRadio> radios_;
    bool swaps_ = false;
    std::size_t index_ = 0;
    std::size_t sessionStart_ = 0;  // frames of the current radio before this session
    bool written_ = false;
    bool ended_ = false;
    int endedRadio_ = 0;
};

}  // namespace tvr7::radiosim
