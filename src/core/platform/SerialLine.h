#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tvr7::core {

using Bytes = std::vector<std::uint8_t>;

// Why the last open of a serial line failed, as far as the system tells.
enum class OpenFailureReason {
    None,
    NoPort,            // no device for the port number
    PermissionDenied,  // the user may not use the device
    Busy,              // another program holds it
    Gone,              // the device is not there (an adapter unplugged)
    Other,
};

struct OpenFailure {
    OpenFailureReason reason = OpenFailureReason::None;
    std::string device;  // the device path, when known
    std::string group;   // the group that owns the device, when known
};

// The serial port the radio hangs on, with the contract of the serial control the link was
// designed for: the receive handler fires once at least `receiveThreshold` bytes are
// buffered, and the handler takes every buffered byte with readAll().
class SerialLine {
public:
    // Event codes passed to the receive handler and kept as the last event.
    static constexpr int kEventReceive = 2;
    static constexpr int kEventReceiveParity = 1009;

    virtual ~SerialLine() = default;

    // Opens port COMn at 9600,N,8,1, no handshaking, binary; false on any error.
    virtual bool open(int portNumber) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // The code of the last event the port reported (kEventReceiveParity turns a failed open
    // into a usable one).
    virtual int lastEventCode() const = 0;
    // Why the last open failed; reason None after a successful open.
    virtual OpenFailure lastOpenFailure() const { return {}; }

    virtual void setReceiveThreshold(int bytes) = 0;
    virtual int receiveThreshold() const = 0;
    virtual void clearOutput() = 0;
    virtual void clearInput() = 0;
    virtual void write(const Bytes& frame) = 0;
    virtual Bytes readAll() = 0;

    // Called with the event code when the port has news (data: kEventReceive).
    void setReceiveHandler(std::function<void(int eventCode)> handler) {
        receiveHandler_ = std::move(handler);
    }

protected:
    void notifyReceive(int eventCode) {
        if (receiveHandler_) receiveHandler_(eventCode);
    }

private:
    std::function<void(int)> receiveHandler_;
};

}  // namespace tvr7::core
