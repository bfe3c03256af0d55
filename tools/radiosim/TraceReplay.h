#pragma once

#include <span>
#include <vector>

#include "core/link/TracingLine.h"

namespace tvr7::radiosim {

// A recorded trace played back as the radio: each frame from the PC is answered with what the
// radio answered after that frame in the recording. The frames are expected in the recorded
// order; a frame out of turn gets the answer of its next recording further on (or from the
// start, for a program that begins again), and bytes that start no recorded frame are dropped.
class TraceReplay {
public:
    explicit TraceReplay(const std::vector<core::TraceFrame>& trace);

    core::Bytes Receive(std::span<const std::uint8_t> bytes);

    // How many recorded frames of the PC the trace holds.
    std::size_t exchanges() const { return exchanges_.size(); }

private:
    struct Exchange {
        core::Bytes sent;
        core::Bytes answer;
    };

    // The exchange whose frame the pending bytes start with; exchanges_.size() when they are
    // the beginning of one still incomplete, -1 when they start none.
    long Match() const;

    std::vector<Exchange> exchanges_;
    std::size_t next_ = 0;
    core::Bytes pending_;
};

}  // namespace tvr7::radiosim
