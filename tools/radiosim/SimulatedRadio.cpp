/*
 * Emulates the radio end of the programming link over an in-memory image. Receive buffers incoming
 * bytes and cuts out complete frames with CompleteFrameLength. It logs each frame, applies any
 * firmware change due at that frame count, and builds the reply with Answer, which goes through
 * ReadBlock and StoreBlock. ApplyFaults then alters the reply for configured frames. Program mode
 * decides which bytes can start a frame.
 */
#include "radiosim/SimulatedRadio.h"

#include <algorithm>
#include <cstring>

#include "core/link/Frames.h"

namespace tvr7::radiosim {

namespace frame = core::frame;
using core::Bytes;

namespace {

constexpr std::size_t kProgramLength = 7;
constexpr std::size_t kHeaderLength = 4;
constexpr std::size_t kSectionLength = 3;
// A V200 radio has no upper image and knows no section marks.
constexpr int kV200MemoryEnd = core::image::kV200ReadEnd;

bool StartsWithProgram(const Bytes& bytes) {
    return bytes.size() >= kProgramLength &&
           std::memcmp(bytes.data(), frame::kProgram, kProgramLength) == 0;
}

// The address bytes are high byte first: 0x01 and 0x20 give 288.
int AddressIn(const Bytes& frameBytes) { return frameBytes[1] * 256 + frameBytes[2]; }

}  // namespace

// Memory starts with every byte set to 0xFF.
SimulatedRadio::SimulatedRadio() { memory.fill(0xFF); }

void SimulatedRadio::SetPassword(const std::string& password) {
    // The password's characters fill the area in order and the rest becomes 0xFF. Characters
    // beyond kPasswordLength are ignored.
    for (std::size_t i = 0; i < kPasswordLength; ++i) {
        memory[kPasswordAddress + i] =
            i < password.size() ? static_cast<std::uint8_t>(password[i]) : std::uint8_t{0xFF};
    }
}

bool SimulatedRadio::TakeEnded() {
    bool ended = ended_;
    ended_ = false;
    return ended;
}

Bytes SimulatedRadio::Receive(std::span<const std::uint8_t> bytes) {
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    Bytes out;
    // Every complete frame in one call is answered, with the replies joined in order. A trailing
    // incomplete frame stays pending for the next call.
    while (!pending_.empty()) {
        std::size_t length = CompleteFrameLength();
        if (length == 0) break;
        Bytes received(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(length));
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(length));
        frames_.push_back(received);
        // A change takes effect when the frame count reaches its number, before that frame is
        // answered, so frame N itself already gets the new version's reply.
        for (const VersionChange& change : versionChanges) {
            if (change.frameNumber == framesReceived()) settings.firmwareVersion = change.version;
        }
        Bytes answer = ApplyFaults(Answer(received));
        out.insert(out.end(), answer.begin(), answer.end());
    }
    return out;
}

// The length of the frame at the start of the pending bytes, 0 when it is still incomplete.
// Bytes that cannot start a frame are dropped on the way.
std::size_t SimulatedRadio::CompleteFrameLength() {
    while (!pending_.empty()) {
        const std::uint8_t first = pending_[0];
        std::size_t need = 0;
        // A program command is recognised in any mode. Outside program mode, every other byte is
        // discarded.
        if (first == 'P') {
            need = kProgramLength;
        } else if (!programMode_) {
            need = 0;
        } else if (first == frame::kIdentRequest || first == frame::kAck || first == frame::kEnd) {
            need = 1;
        } else if (first == frame::kRead) {
            need = kHeaderLength;
        } else if (first == frame::kData) {
            // A data frame's length is its 4-byte header plus the count in byte 3; for example, it
            // is 20 bytes when byte 3 is 16. Until byte 3 has arrived, only the header length is
            // asked for.
            need = pending_.size() >= kHeaderLength ? kHeaderLength + pending_[3] : kHeaderLength;
        } else if (first == frame::kSection) {
            need = kSectionLength;
        }
        if (need == 0) {
            pending_.erase(pending_.begin());
            continue;
        }
        if (pending_.size() < need) return 0;
        // A P that does not begin the full program command is dropped, so the scan resynchronises
        // on the next byte.
        if (first == 'P' && !StartsWithProgram(pending_)) {
            pending_.erase(pending_.begin());
            continue;
        }
        return need;
    }
    return 0;
}

Bytes SimulatedRadio::Answer(const Bytes& received) {
    const std::uint8_t first = received[0];
    if (first == 'P') {
        // Ignored program commands get no reply and leave program mode off.
        if (programCommandsIgnored_ < silentProgramCommands) {
            ++programCommandsIgnored_;
            return {};
        }
        programMode_ = true;
        return frame::Ack();
    }
    if (first == frame::kIdentRequest) {
        core::RadioIdent ident{settings.modelCode, settings.bandCode, settings.firmwareVersion,
                               settings.killed, settings.stunned};
        return frame::IdentAnswer(ident, settings.carriedByte);
    }
    if (first == frame::kRead) {
        const int address = AddressIn(received);
        // A V200 radio stays silent for reads and writes at or above kV200MemoryEnd, and for
        // section marks.
        if (IsV200() && address >= kV200MemoryEnd) return {};
        return ReadBlock(address, received[3]);
    }
    if (first == frame::kData) {
        if (IsV200() && AddressIn(received) >= kV200MemoryEnd) return {};
        StoreBlock(received);
        return frame::Ack();
    }
    if (first == frame::kSection) {
        if (IsV200()) return {};
        return frame::Ack();
    }
    if (first == frame::kEnd) {
        // The end frame leaves program mode, flags the session end for TakeEnded, and is
        // acknowledged.
        programMode_ = false;
        ended_ = true;
    }
    return frame::Ack();
}

Bytes SimulatedRadio::ReadBlock(int address, int length) const {
    Bytes data;
    for (int i = 0; i < length; ++i) {
        const std::size_t at = static_cast<std::size_t>(address + i);
        // Addresses past the end of memory read as 0xFF, so a block may run over the end.
        data.push_back(at < memory.size() ? memory[at] : std::uint8_t{0xFF});
    }
    return frame::DataFrame(address, data);
}

void SimulatedRadio::StoreBlock(const Bytes& received) {
    const std::size_t address = static_cast<std::size_t>(AddressIn(received));
    for (std::size_t i = kHeaderLength; i < received.size(); ++i) {
        const std::size_t at = address + i - kHeaderLength;
        // Bytes that would land past the end of memory are dropped.
        if (at < memory.size()) memory[at] = received[i];
    }
    const std::size_t end = address + received.size() - kHeaderLength;
    for (int corrupt : corruptAfterWrite) {
        const auto at = static_cast<std::size_t>(corrupt);
        // Corruption touches only listed addresses inside the block just stored, and only after
        // the store, so only a later read shows it.
        if (at >= address && at < end && at < memory.size()) memory[at] ^= 0x55;
    }
}

Bytes SimulatedRadio::ApplyFaults(Bytes answer) {
    const int number = framesReceived();
    for (const Fault& fault : faults) {
        if (fault.frameNumber != number) continue;
        // Every fault matching this frame is applied in list order, so several faults can combine.
        // Negative counts act as 0.
        const std::size_t count = static_cast<std::size_t>(std::max(fault.bytes, 0));
        switch (fault.kind) {
            case FaultKind::Drop:
                answer.clear();
                break;
            case FaultKind::Truncate:
                answer.resize(std::min(answer.size(), count));
                break;
            case FaultKind::Extend:
                answer.insert(answer.end(), count, std::uint8_t{0x06});
                break;
            case FaultKind::Noise: {
                Bytes noise;
                for (std::size_t i = 0; i < count; ++i) {
                    // A linear congruential step on noiseState_, whose top byte becomes each noise
                    // byte. The state carries over between frames, so the noise is repeatable
                    // within a run.
                    noiseState_ = noiseState_ * 1664525u + 1013904223u;
                    noise.push_back(static_cast<std::uint8_t>(noiseState_ >> 24));
                }
                answer.insert(answer.begin(), noise.begin(), noise.end());
                break;
            }
            case FaultKind::Readdress:
                // Readdress rewrites only data answers, putting the high and low bytes of the
                // address into the header.
                if (answer.size() >= kHeaderLength && answer[0] == frame::kData) {
                    answer[1] = static_cast<std::uint8_t>(fault.bytes >> 8);
                    answer[2] = static_cast<std::uint8_t>(fault.bytes);
                }
                break;
        }
    }
    return answer;
}

}  // namespace tvr7::radiosim
