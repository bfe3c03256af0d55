// tvr7-radiosim: a simulated radio on a pseudo-terminal, for people and end-to-end tests.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "core/link/TracingLine.h"
#include "radiosim/Options.h"
#include "radiosim/RadioFleet.h"
#include "radiosim/SimulatedRadio.h"
#include "radiosim/TraceReplay.h"

namespace tvr7::radiosim {
namespace {

// Only RequestStop writes this, from the SIGINT and SIGTERM handlers; Run and SleepUntil read it
// to finish.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

// 10 bits a byte at 9600 baud.
constexpr long long kByteNanoseconds = 10LL * 1000000000LL / 9600;

// A monotonic clock keeps the pacing deadlines steady when the wall clock is set.
long long NowNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The deadline is absolute, so restarting after EINTR adds no drift; a stop request ends the wait
// early.
void SleepUntil(long long nanoseconds) {
    timespec until{static_cast<time_t>(nanoseconds / 1000000000LL),
                   static_cast<long>(nanoseconds % 1000000000LL)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
        if (stopRequested) return;
    }
}

bool LoadImage(const std::string& path, core::RadioImage& memory) {
    std::ifstream in(path, std::ios::binary);
    // A file shorter than the memory fills only its front; the remaining bytes keep what they
    // held, and the call still returns true.
    if (!in) return false;
    in.read(reinterpret_cast<char*>(memory.data()), static_cast<std::streamsize>(memory.size()));
    return true;
}

// Written beside the target and renamed over it, so a reader never sees half an image.
void SaveImage(const std::string& path, const core::RadioImage& memory) {
    // With no image path the memory lives only in the process.
    if (path.empty()) return;
    const std::string staged = path + ".part";
    {
        std::ofstream out(staged, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(memory.data()),
                  static_cast<std::streamsize>(memory.size()));
        if (!out) {
            std::cerr << "tvr7-radiosim: cannot write " << staged << "\n";
            return;
        }
    }
    std::error_code error;
    // Renaming the finished file over the target replaces it in one step when both are on the same
    // filesystem.
    std::filesystem::rename(staged, path, error);
    if (error) std::cerr << "tvr7-radiosim: cannot write " << path << "\n";
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // write may take only part of the data, so the loop resends the rest from where it
        // stopped.
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Where radio k of a fleet keeps its memory.
std::string ImagePathOf(const Options& options, const RadioFleet& fleet, int radio) {
    // A single radio uses the path unchanged; in a fleet, radio 0 with path "mem.bin" uses
    // "mem.bin.1".
    if (options.imagePath.empty() || !fleet.isFleet()) return options.imagePath;
    return options.imagePath + "." + std::to_string(radio + 1);
}

// Serves the radios (or a recorded trace) on the pseudo-terminal's master side until asked to
// stop.
class PtyServer {
public:
    PtyServer(const Options& options, RadioFleet& fleet, TraceReplay* replay, int master)
        : options_(options), fleet_(fleet), replay_(replay), master_(master) {}

    void Run() {
        while (!stopRequested) {
            pollfd fd{master_, POLLIN, 0};
            // The 200 ms timeout makes the loop check stopRequested at least that often, even when
            // no bytes arrive.
            int ready = poll(&fd, 1, 200);
            if (ready <= 0) continue;
            std::uint8_t buffer[512];
            ssize_t count = ::read(master_, buffer, sizeof buffer);
            if (count <= 0) {
                // Nobody holds the terminal open at this moment; wait for the next user.
                usleep(20000);
                continue;
            }
            Take(buffer, static_cast<std::size_t>(count));
        }
    }

private:
    void Take(const std::uint8_t* bytes, std::size_t count) {
        const long long arrived = NowNanoseconds();
        const std::span<const std::uint8_t> received(bytes, count);
        SimulatedRadio* radio = replay_ != nullptr ? nullptr : fleet_.current();
        // The count is taken before Receive so that LogFrames prints only the frames this read
        // completed.
        const int framesBefore = radio != nullptr ? radio->framesReceived() : 0;
        core::Bytes answer =
            replay_ != nullptr ? replay_->Receive(received) : fleet_.Receive(received);
        if (radio != nullptr) LogFrames(*radio, framesBefore);
        // receiveFreeAt_ is the time the last PC byte finished arriving at 9600 baud. For example,
        // 8 bytes read while the line was idle end about 8 x 1.04 ms = 8.3 ms after their arrival,
        // and the answer cannot start before that.
        if (options_.pace) {
            // The PC's bytes took their wire time to come in; the answer takes its own.
            receiveFreeAt_ = std::max(arrived, receiveFreeAt_) +
                             static_cast<long long>(count) * kByteNanoseconds;
            SendPaced(answer);
        } else if (!answer.empty()) {
            WriteAll(master_, answer.data(), answer.size());
        }
        received_ += count;
        sent_ += answer.size();
        int ended = 0;
        // The session end is checked on every read, so the memory is saved after each program run,
        // not only at exit.
        if (fleet_.TakeEnded(ended)) EndSession(ended);
    }

    // Saves the memory of the radio whose session ended and starts the byte counts from zero for
    // the next session.
    void EndSession(int radio) {
        SaveImage(ImagePathOf(options_, fleet_, radio),
                  fleet_.radios()[static_cast<std::size_t>(radio)].memory);
        if (options_.stats) {
            std::fprintf(stderr, "session: received %zu bytes, sent %zu bytes\n", received_, sent_);
        }
        received_ = 0;
        sent_ = 0;
    }

    void SendPaced(const core::Bytes& answer) {
        // The first answer byte waits for both the incoming bytes and any earlier answer still on
        // the wire.
        long long at = std::max(receiveFreeAt_, sendFreeAt_);
        for (std::uint8_t byte : answer) {
            at += kByteNanoseconds;
            SleepUntil(at);
            // A failed write abandons the rest of the answer and leaves sendFreeAt_ unchanged.
            if (!WriteAll(master_, &byte, 1)) return;
        }
        sendFreeAt_ = at;
    }

    void LogFrames(const SimulatedRadio& radio, int from) const {
        if (!options_.verbose) return;
        const auto& frames = radio.frames();
        for (std::size_t i = static_cast<std::size_t>(from); i < frames.size(); ++i) {
            // Frames are numbered from 1, matching the numbering of Fault.frameNumber.
            std::fprintf(stderr, "frame %zu:", i + 1);
            for (std::uint8_t b : frames[i]) std::fprintf(stderr, " %02X", b);
            std::fprintf(stderr, "\n");
        }
    }

    const Options& options_;
    RadioFleet& fleet_;
    TraceReplay* replay_;
    int master_;
    // Absolute CLOCK_MONOTONIC times, in nanoseconds, when the incoming and outgoing directions
    // are next idle.
    long long receiveFreeAt_ = 0;
    long long sendFreeAt_ = 0;
    // Byte counts since the last session end, printed by EndSession when stats are on.
    std::size_t received_ = 0;
    std::size_t sent_ = 0;
};

int Serve(const Options& options) {
    SimulatedRadio radio;
    // A missing image is not fatal; the radio keeps the memory it was constructed with.
    if (!options.imagePath.empty() && !LoadImage(options.imagePath, radio.memory)) {
        std::cerr << "tvr7-radiosim: " << options.imagePath << " not found; memory is all FF\n";
    }
    radio.settings = options.settings;
    radio.silentProgramCommands = options.silentProgramCommands;
    radio.faults = options.faults;
    radio.versionChanges = options.versionChanges;
    radio.corruptAfterWrite = options.corruptAfterWrite;
    if (options.password) radio.SetPassword(*options.password);
    RadioFleet fleet(radio, options.fleet);
    std::optional<TraceReplay> replay;
    if (!options.replayPath.empty()) {
        std::ifstream trace(options.replayPath);
        if (!trace) {
            std::cerr << "tvr7-radiosim: cannot read " << options.replayPath << "\n";
            return 1;
        }
        replay.emplace(core::ParseTrace(trace));
        // A trace with no PC frame could never answer anything, so it is refused.
        if (replay->exchanges() == 0) {
            std::cerr << "tvr7-radiosim: " << options.replayPath << " holds no frame\n";
            return 1;
        }
    }

    termios raw{};
    // Raw mode at 9600 baud passes bytes through unchanged, with no echo, line editing or
    // character translation.
    cfmakeraw(&raw);
    cfsetispeed(&raw, B9600);
    cfsetospeed(&raw, B9600);
    int master = -1;
    int slave = -1;
    char name[256] = {};
    if (openpty(&master, &slave, name, &raw, nullptr) != 0) {
        std::perror("tvr7-radiosim: openpty");
        return 1;
    }
    // The simulator keeps the terminal open itself, so that users may come and go.
    if (!options.linkPath.empty()) {
        std::error_code error;
        // Any old link is removed first, because create_symlink fails when the path already
        // exists.
        std::filesystem::remove(options.linkPath, error);
        std::filesystem::create_symlink(name, options.linkPath, error);
        if (error) std::cerr << "tvr7-radiosim: cannot link " << options.linkPath << "\n";
    }
    // std::endl flushes, so a test reading stdout gets the terminal's name at once.
    std::cout << name << std::endl;

    PtyServer(options, fleet, replay ? &*replay : nullptr, master).Run();

    // In replay the fleet never receives a byte, so there is no radio memory to write back.
    if (!replay) {
        for (std::size_t i = 0; i < fleet.radios().size(); ++i) {
            SaveImage(ImagePathOf(options, fleet, static_cast<int>(i)), fleet.radios()[i].memory);
        }
    }
    if (!options.linkPath.empty()) std::filesystem::remove(options.linkPath);
    close(slave);
    close(master);
    return 0;
}

}  // namespace
}  // namespace tvr7::radiosim

int main(int argc, char** argv) {
    using namespace tvr7::radiosim;
    std::string error;
    std::optional<Options> options = ParseOptions({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "tvr7-radiosim: " << error << "\n" << kUsage;
        // Bad options exit with code 2 and print the usage text.
        return 2;
    }
    if (options->help) {
        std::cout << kUsage;
        return 0;
    }
    // Paced bytes should leave on time, not up to 50 us late each.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    // sa_flags stays zero, with no SA_RESTART, so poll and clock_nanosleep return EINTR on a
    // signal and the loops can notice stopRequested.
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // With SIGPIPE ignored, a write to a terminal nobody holds fails with an error instead of
    // killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    return Serve(*options);
}
