#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/SerialLine.h"

namespace tvr7::core {

// Milliseconds on a clock that only moves forward; injected so tests control time.
using MillisecondClock = std::function<long long()>;
// The machine's monotonic clock.
MillisecondClock SteadyMilliseconds();

// A serial line that writes every byte both ways to a trace, one frame a line:
// "12.345 > 50 52 4F 47 52 41 4D" for what the PC sent, "12.391 < 06" for what came back,
// seconds since the trace began. What arrives between two frames of the PC is one line,
// stamped when its first byte came. Opens and closes show as lines starting with "#".
// Without an output it only passes everything on, so a link can keep one in place and switch
// the trace on and off.
class TracingLine : public SerialLine {
public:
    TracingLine(SerialLine& inner, MillisecondClock clock, std::ostream* out = nullptr);
    ~TracingLine() override;
    TracingLine(const TracingLine&) = delete;
    TracingLine& operator=(const TracingLine&) = delete;

    bool open(int portNumber) override;
    void close() override;
    bool isOpen() const override { return inner_.isOpen(); }
    int lastEventCode() const override { return inner_.lastEventCode(); }
    void setReceiveThreshold(int bytes) override { inner_.setReceiveThreshold(bytes); }
    int receiveThreshold() const override { return inner_.receiveThreshold(); }
    void clearOutput() override { inner_.clearOutput(); }
    void clearInput() override { inner_.clearInput(); }
    void write(const Bytes& frame) override;
    Bytes readAll() override;

    // Where the trace goes from now on (nullptr: nowhere); time stamps count from here. The
    // output it has already changes nothing.
    void setOutput(std::ostream* out);
    std::ostream* output() const { return out_; }

private:
    void FlushReceived();
    void Line(long long atMs, char direction, const Bytes& bytes);
    void Note(const std::string& text);

    SerialLine& inner_;
    std::ostream* out_;
    MillisecondClock clock_;
    long long startMs_;
    Bytes received_;
    long long receivedAtMs_ = 0;
};

// One line of a trace.
struct TraceFrame {
    long long atMs = 0;
    bool fromPc = false;  // ">"; otherwise "<", from the radio
    Bytes bytes;
};

// The frames of a trace; notes, blank lines and lines that are no frame are passed over.
std::vector<TraceFrame> ParseTrace(std::istream& in);
// One line; false when it is no frame.
bool ParseTraceLine(std::string_view line, TraceFrame& frame);

}  // namespace tvr7::core
