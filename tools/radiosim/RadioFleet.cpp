/*
 * Holds copies of one simulated radio and routes bytes to the copy currently on the line. Receive
 * forwards bytes to that radio. When the radio answers an end frame, SessionEnded looks at that
 * session's frames to decide whether the next radio takes over. TakeEnded then reports the end
 * once.
 */
#include "radiosim/RadioFleet.h"

#include <cstdio>

#include "core/link/Frames.h"
#include "core/link/ImageFields.h"

namespace tvr7::radiosim {

namespace frame = core::frame;

RadioFleet::RadioFleet(const SimulatedRadio& first, int count) : swaps_(count > 0) {
    const int radios = count > 0 ? count : 1;
    for (int i = 0; i < radios; ++i) {
        radios_.push_back(first);
        if (swaps_) {
            // Only a real fleet gets serial numbers, written as text into each copy's 16-byte
            // serial area, so radio 0 holds SIM00001.
            core::image::WriteLine(
                SerialNumber(i),
                core::image::Area(radios_.back().memory, core::image::kSerialNumber, 16));
        }
    }
}

std::string RadioFleet::SerialNumber(int index) {
    char text[16];
    std::snprintf(text, sizeof text, "SIM%05d", index + 1);
    return text;
}

SimulatedRadio* RadioFleet::current() {
    return index_ < radios_.size() ? &radios_[index_] : nullptr;
}

core::Bytes RadioFleet::Receive(std::span<const std::uint8_t> bytes) {
    SimulatedRadio* radio = current();
    // Once every radio has left, the line answers nothing.
    if (radio == nullptr) return {};
    core::Bytes answer = radio->Receive(bytes);
    if (radio->TakeEnded()) {
        ended_ = true;
        endedRadio_ = static_cast<int>(index_);
        SessionEnded();
    }
    return answer;
}

bool RadioFleet::TakeEnded(int& radio) {
    const bool ended = ended_;
    ended_ = false;
    radio = endedRadio_;
    return ended;
}

void RadioFleet::SessionEnded() {
    SimulatedRadio& radio = radios_[index_];
    const auto& frames = radio.frames();
    bool wrote = false;
    bool readImage = false;
    // Only frames since the previous end frame are examined. A read whose two address bytes are
    // both 0 counts as reading the image back.
    for (std::size_t i = sessionStart_; i < frames.size(); ++i) {
        const core::Bytes& f = frames[i];
        if (f[0] == frame::kData) wrote = true;
        if (f[0] == frame::kRead && f.size() >= 4 && f[1] == 0 && f[2] == 0) readImage = true;
    }
    sessionStart_ = frames.size();
    if (!swaps_) return;
    // A radio leaves only after one session that wrote and a later session that read from address
    // 0 without writing. A session that both writes and reads only sets written_.
    if (wrote) {
        written_ = true;
    } else if (written_ && readImage) {
        ++index_;
        sessionStart_ = 0;
        written_ = false;
    }
}

}  // namespace tvr7::radiosim
