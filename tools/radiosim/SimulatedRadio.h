#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/link/ImageMap.h"
#include "core/link/RadioImage.h"
#include "core/model/RadioFamily.h"
#include "core/platform/SerialLine.h"

namespace tvr7::radiosim {

// What the radio says about itself in its identification answer.
struct RadioSettings {
    std::string modelCode{core::family::kModelCode};
    std::uint8_t bandCode = 2;
    std::uint8_t carriedByte = 0;  // identification byte 7
    std::string firmwareVersion{core::family::kDataVersion};
    bool killed = false;
    bool stunned = false;
};

// Misbehaviour on demand, so that every failure path of the link can be shown. Frames are
// counted from 1 in the order the radio receives them, program commands included.
enum class FaultKind {
    Drop,       // no answer at all
    Truncate,   // only the first `bytes` bytes of the answer
    Extend,     // `bytes` extra bytes after the answer
    Noise,      // `bytes` bytes of noise before the answer
    Readdress,  // a data answer that names the address `bytes` instead of the one asked for
};

struct Fault {
    int frameNumber = 0;
    FaultKind kind = FaultKind::Drop;
    int bytes = 0;
};

// From frame `frameNumber` on, the radio reports firmware `version` and behaves as one of it:
// another radio taking over the line, say between a failure and the retry.
struct VersionChange {
    int frameNumber = 0;
    std::string version;
};

// The radio's side of the link: its memory, its identification and the frame protocol.
// Bytes from the PC go in, the radio's answer bytes come out; the transport decides when.
class SimulatedRadio {
public:
    static constexpr std::size_t kPasswordAddress = core::image::kPassword;
    static constexpr std::size_t kPasswordLength = core::image::kPasswordSize;

    SimulatedRadio();

    core::RadioImage memory;
    RadioSettings settings;
    int silentProgramCommands = 0;  // the first N program commands go unanswered
    std::vector<Fault> faults;
    std::vector<VersionChange> versionChanges;
    // Addresses whose byte the radio's memory spoils right after a data frame stored it, so
    // that only a read-back can tell.
    std::vector<int> corruptAfterWrite;

    // Stores up to four characters at 492..495, FF after them.
    void SetPassword(const std::string& password);

    // Takes bytes from the PC; returns what the radio sends back (often nothing yet).
    core::Bytes Receive(std::span<const std::uint8_t> bytes);

    // Every complete frame received, in order.
    const std::vector<core::Bytes>& frames() const { return frames_; }
    int framesReceived() const { return static_cast<int>(frames_.size()); }
    // True once an end frame has been answered since the last call.
    bool TakeEnded();

private:
    std::size_t CompleteFrameLength();
    core::Bytes Answer(const core::Bytes& frame);
    core::Bytes ReadBlock(int address, int length) const;
    void StoreBlock(const core::Bytes& frame);
    core::Bytes ApplyFaults(core::Bytes answer);
    bool IsV200() const { return settings.firmwareVersion == core::family::kV200; }

    core::Bytes pending_;
    std::vector<core::Bytes> frames_;
    bool programMode_ = false;
    bool ended_ = false;
    int programCommandsIgnored_ = 0;
    std::uint32_t noiseState_ = 0x2545F491u;
};

}  // namespace tvr7::radiosim
