/*
 * Wraps a SerialLine: each open, close, write and read passes through to it while a text trace
 * goes to an optional stream, and the file also reads such traces back as frames. Writes are
 * logged at once as '>' lines. Received bytes are gathered and logged as one '<' line, stamped
 * with the time of the first chunk, when the next open, close, write, output change or destruction
 * comes. Times are milliseconds from the injected clock, counted from construction or the last
 * output change. ParseTraceLine reads the line format Line writes and skips notes.
 */
#include "core/link/TracingLine.h"

#include <chrono>
#include <cstdio>
#include <istream>
#include <ostream>

namespace tvr7::core {

MillisecondClock SteadyMilliseconds() {
    return [] {
        using namespace std::chrono;
        // A steady clock never goes backwards when the wall time is set; only differences from
        // startMs_ are written.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    };
}

TracingLine::TracingLine(SerialLine& inner, MillisecondClock clock, std::ostream* out)
    : inner_(inner), out_(out), clock_(std::move(clock)), startMs_(clock_()) {
    // The inner line's receive handler is taken over and points at this object; the destructor
    // removes it, so inner_ must outlive this wrapper.
    inner_.setReceiveHandler([this](int eventCode) { notifyReceive(eventCode); });
}

TracingLine::~TracingLine() {
    // Pending received bytes are logged before the handler is removed.
    FlushReceived();
    inner_.setReceiveHandler(nullptr);
}

void TracingLine::setOutput(std::ostream* out) {
    // Setting the same stream again keeps the time origin and any bytes still gathered.
    if (out == out_) return;
    // Bytes gathered so far go to the old stream, and times on the new stream start again from
    // zero.
    FlushReceived();
    out_ = out;
    startMs_ = clock_();
}

bool TracingLine::open(int portNumber) {
    // Flushing first keeps the log in order: bytes received before this open appear above its
    // note.
    FlushReceived();
    const bool opened = inner_.open(portNumber);
    Note("open COM" + std::to_string(portNumber) + (opened ? "" : " failed"));
    return opened;
}

void TracingLine::close() {
    FlushReceived();
    inner_.close();
    Note("close");
}

void TracingLine::write(const Bytes& frame) {
    FlushReceived();
    // The frame is logged with the current time before it is sent.
    if (out_ != nullptr) Line(clock_(), '>', frame);
    inner_.write(frame);
}

Bytes TracingLine::readAll() {
    Bytes bytes = inner_.readAll();
    if (out_ != nullptr && !bytes.empty()) {
        // Bytes are gathered only while there is an output, and the stamp is that of the first
        // chunk: chunks at 100 and 130 ms give one line at 100.
        if (received_.empty()) receivedAtMs_ = clock_();
        received_.insert(received_.end(), bytes.begin(), bytes.end());
    }
    return bytes;
}

void TracingLine::FlushReceived() {
    if (received_.empty() || out_ == nullptr) return;
    Line(receivedAtMs_, '<', received_);
    received_.clear();
}

void TracingLine::Line(long long atMs, char direction, const Bytes& bytes) {
    const long long elapsed = atMs - startMs_;
    char stamp[32];
    // An elapsed time of 12345 ms gives "12.345"; seconds are not padded, and milliseconds always
    // take three digits.
    std::snprintf(stamp, sizeof stamp, "%lld.%03lld %c", elapsed / 1000, elapsed % 1000, direction);
    *out_ << stamp;
    for (std::uint8_t byte : bytes) {
        char hex[4];
        // Each byte is written as a space and two uppercase hex digits, which with the terminator
        // fills hex[4].
        std::snprintf(hex, sizeof hex, " %02X", byte);
        *out_ << hex;
    }
    *out_ << '\n' << std::flush;
}

void TracingLine::Note(const std::string& text) {
    if (out_ != nullptr) *out_ << "# " << text << '\n' << std::flush;
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

bool ParseTraceLine(std::string_view line, TraceFrame& frame) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    const std::size_t space = line.find(' ');
    // A line needs a stamp, a space and a direction character.
    if (space == std::string_view::npos || space + 2 > line.size()) return false;
    const std::string_view stamp = line.substr(0, space);
    const std::size_t dot = stamp.find('.');
    // The stamp needs a dot with at least one second digit before it.
    if (dot == std::string_view::npos || dot == 0) return false;
    long long seconds = 0;
    long long millis = 0;
    for (std::size_t i = 0; i < stamp.size(); ++i) {
        if (i == dot) continue;
        if (stamp[i] < '0' || stamp[i] > '9') return false;
        (i < dot ? seconds : millis) = (i < dot ? seconds : millis) * 10 + (stamp[i] - '0');
    }
    // Exactly three millisecond digits are required: "1.5" is refused, while "1.050" gives 1050
    // ms.
    if (stamp.size() - dot - 1 != 3) return false;
    const char direction = line[space + 1];
    if (direction != '>' && direction != '<') return false;
    // '>' marks bytes that were sent, '<' bytes that were received.
    TraceFrame parsed{seconds * 1000 + millis, direction == '>', {}};
    std::string_view rest = line.substr(space + 2);
    while (!rest.empty()) {
        // Each byte is a space and two hex digits in either case, so " 0a" and " 0A" both give 10.
        if (rest.size() < 3 || rest[0] != ' ') return false;
        const int high = HexDigit(rest[1]);
        const int low = HexDigit(rest[2]);
        if (high < 0 || low < 0) return false;
        parsed.bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
        rest.remove_prefix(3);
    }
    // A line with no bytes is refused; note lines starting with "#" already fail on their stamp.
    if (parsed.bytes.empty()) return false;
    frame = std::move(parsed);
    return true;
}

std::vector<TraceFrame> ParseTrace(std::istream& in) {
    std::vector<TraceFrame> frames;
    std::string line;
    while (std::getline(in, line)) {
        TraceFrame frame;
        // Lines that do not parse are skipped silently, so the result holds only frames, in file
        // order.
        if (ParseTraceLine(line, frame)) frames.push_back(std::move(frame));
    }
    return frames;
}

}  // namespace tvr7::core
