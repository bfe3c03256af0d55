/*
 * Plays a recorded trace back as the radio's answers. The constructor groups the trace into
 * exchanges: each PC frame, paired with all radio bytes that followed it up to the next PC frame.
 * Receive buffers incoming bytes in pending_. Match then looks for the exchange whose sent frame
 * begins the buffer, starting at next_ and wrapping round. Each match consumes that frame, appends
 * its answer to the output and moves next_ just past it.
 */
#include "radiosim/TraceReplay.h"

#include <algorithm>

namespace tvr7::radiosim {

namespace {

bool StartsWith(const core::Bytes& bytes, const core::Bytes& prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

bool IsBeginningOf(const core::Bytes& bytes, const core::Bytes& frame) {
    return bytes.size() < frame.size() && std::equal(bytes.begin(), bytes.end(), frame.begin());
}

}  // namespace

TraceReplay::TraceReplay(const std::vector<core::TraceFrame>& trace) {
    for (const core::TraceFrame& frame : trace) {
        if (frame.fromPc) {
            exchanges_.push_back({frame.bytes, {}});
        } else if (!exchanges_.empty()) {
            core::Bytes& answer = exchanges_.back().answer;
            answer.insert(answer.end(), frame.bytes.begin(), frame.bytes.end());
        }
    }
}

long TraceReplay::Match() const {
    const std::size_t count = exchanges_.size();
    bool incomplete = false;
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t index = (next_ + step) % count;
        const core::Bytes& sent = exchanges_[index].sent;
        // A complete match wins at once, even if an earlier exchange in the search was only partly
        // matched.
        if (StartsWith(pending_, sent)) return static_cast<long>(index);
        if (IsBeginningOf(pending_, sent)) incomplete = true;
    }
    // Only when nothing matches completely does a partial match make the caller wait for more
    // bytes.
    return incomplete ? static_cast<long>(count) : -1;
}

core::Bytes TraceReplay::Receive(std::span<const std::uint8_t> bytes) {
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    core::Bytes out;
    while (!pending_.empty() && !exchanges_.empty()) {
        const long match = Match();
        if (match < 0) {
            // One byte is dropped at a time, so a real frame that follows stray bytes is still
            // found on a later pass.
            pending_.erase(pending_.begin());
            continue;
        }
        // The buffer holds only the start of a frame, so its bytes stay for the next call.
        if (static_cast<std::size_t>(match) == exchanges_.size()) break;
        const Exchange& exchange = exchanges_[static_cast<std::size_t>(match)];
        pending_.erase(pending_.begin(),
                       pending_.begin() + static_cast<std::ptrdiff_t>(exchange.sent.size()));
        out.insert(out.end(), exchange.answer.begin(), exchange.answer.end());
        next_ = (static_cast<std::size_t>(match) + 1) % exchanges_.size();
    }
    return out;
}

}  // namespace tvr7::radiosim
