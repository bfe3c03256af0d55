#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/link/PortPins.h"
#include "core/platform/PortSource.h"

namespace tvr7::qt {

// COM numbers of the Linux serial devices, by a fixed rule:
//   /dev/ttyS<n>   -> COM<n+1>    (COM1..COM32)
//   /dev/ttyUSB<n> -> COM<n+33>   (COM33..COM64)
//   /dev/ttyACM<n> -> COM<n+65>   (COM65..COM96)
// with n from 0 to 31. Other devices have no number of their own; a pin gives them one.
std::optional<int> PortNumberOfDevice(std::string_view devicePath);
// The device the rule gives a number, e.g. "/dev/ttyUSB0" for 33; nullopt outside the rule.
std::optional<std::string> DeviceOfPortNumber(int port);

using core::PortPins;

// The present serial ports of this machine: the devices Qt finds, numbered by the rule above,
// and every pinned port whose device exists. A pin takes precedence over the rule for its
// number. Ports come in ascending number order.
class LinuxPortSource : public core::PortSource {
public:
    // Paths of the serial devices present; the default asks QSerialPortInfo.
    using DeviceLister = std::function<std::vector<std::string>()>;

    explicit LinuxPortSource(PortPins pins = {}, DeviceLister lister = {});

    std::vector<int> presentPorts() const override;
    // The device, a USB adapter's description and serial number, and whether the user may
    // open it.
    std::optional<core::PortDetails> portDetails(int port) const override;

    // The device to open for a port number (pinned or by rule), present or not.
    std::optional<std::string> devicePath(int port) const;

    void pin(int port, std::string devicePath);
    const PortPins& pins() const { return pins_; }

private:
    PortPins pins_;
    DeviceLister lister_;
};

// The port number a user means by PORT on the command line: "COM3" (any case) is 3; a device
// path is the number the rule or a pin gives it, or else it is pinned to the first unused
// number. nullopt when the text is neither.
std::optional<int> PortNumberForArgument(std::string_view argument, LinuxPortSource& ports);

}  // namespace tvr7::qt
