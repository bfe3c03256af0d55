/*
 * Maps Linux serial device paths to COM-style port numbers and back, and lists the ports present.
 * A fixed family table turns a device suffix into a number, while pins held in the source attach
 * other paths to chosen numbers and take that number from the rule. presentPorts, devicePath and
 * portDetails all consult the pins together with the rule. PortNumberForArgument may add a pin, so
 * it should run before anything reads the pin set.
 */
#include "qt/LinuxPortSource.h"

#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <set>

#include "qt/DeviceAccess.h"

namespace tvr7::qt {

namespace {

struct DeviceFamily {
    std::string_view prefix;
    int firstPort;
};

// Longest prefix first would matter only if one prefix started another; these do not.
constexpr std::array<DeviceFamily, 3> kFamilies{{
    {"/dev/ttyS", 1},
    {"/dev/ttyUSB", 33},
    {"/dev/ttyACM", 65},
}};
constexpr int kDevicesPerFamily = 32;

// A leading sign or any trailing character gives nullopt, so "/dev/ttyS1x" gets no number.
std::optional<int> ParseNumber(std::string_view digits) {
    if (digits.empty() || digits.front() == '-' || digits.front() == '+') return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::vector<std::string> QtSerialDevices() {
    std::vector<std::string> paths;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        paths.push_back(info.systemLocation().toStdString());
    }
    return paths;
}

bool DeviceExists(const std::string& path) {
    return QFileInfo::exists(QString::fromStdString(path));
}

}  // namespace

std::optional<int> PortNumberOfDevice(std::string_view devicePath) {
    for (const DeviceFamily& family : kFamilies) {
        if (!devicePath.starts_with(family.prefix)) continue;
        std::optional<int> index = ParseNumber(devicePath.substr(family.prefix.size()));
        // Example: "/dev/ttyUSB5" matches the second family with index 5, giving 33 + 5 = 38;
        // "/dev/ttyUSB32" is past the 32 devices and gives nullopt.
        if (index && *index < kDevicesPerFamily) return family.firstPort + *index;
    }
    return std::nullopt;
}

std::optional<std::string> DeviceOfPortNumber(int port) {
    for (const DeviceFamily& family : kFamilies) {
        // Example: port 40 is 39 past ttyS's first port, too far, but 7 past ttyUSB's, so it gives
        // "/dev/ttyUSB7"; port 0 or 97 fits no family.
        int index = port - family.firstPort;
        if (index >= 0 && index < kDevicesPerFamily) {
            return std::string(family.prefix) + std::to_string(index);
        }
    }
    return std::nullopt;
}

LinuxPortSource::LinuxPortSource(PortPins pins, DeviceLister lister)
    : pins_(std::move(pins)), lister_(lister ? std::move(lister) : DeviceLister(QtSerialDevices)) {}

std::vector<int> LinuxPortSource::presentPorts() const {
    std::set<int> present;
    for (const std::string& path : lister_()) {
        std::optional<int> port = PortNumberOfDevice(path);
        // A listed device whose rule number is pinned is left out; that number belongs to the pin
        // and is added below only if the pinned device exists.
        if (port && !pins_.contains(*port)) present.insert(*port);
    }
    for (const auto& [port, path] : pins_) {
        if (DeviceExists(path)) present.insert(port);
    }
    // The set sorts and drops duplicates, which gives the ascending order.
    return {present.begin(), present.end()};
}

std::optional<std::string> LinuxPortSource::devicePath(int port) const {
    auto pinned = pins_.find(port);
    if (pinned != pins_.end()) return pinned->second;
    return DeviceOfPortNumber(port);
}

std::optional<core::PortDetails> LinuxPortSource::portDetails(int port) const {
    std::optional<std::string> path = devicePath(port);
    if (!path || !DeviceExists(*path)) return std::nullopt;
    core::PortDetails details;
    details.device = *path;
    details.accessible = CanOpenDevice(*path);
    // Only an inaccessible device carries its owning group.
    if (!details.accessible) details.group = DeviceGroup(*path);
    QSerialPortInfo info(QString::fromStdString(*path));
    // Built-in ports carry made-up descriptions; only an adapter's own are worth showing.
    if (!info.isNull() && info.hasVendorIdentifier()) {
        details.description = info.description().toStdString();
        details.serialNumber = info.serialNumber().toStdString();
    }
    return details;
}

void LinuxPortSource::pin(int port, std::string devicePath) { pins_[port] = std::move(devicePath); }

std::optional<int> PortNumberForArgument(std::string_view argument, LinuxPortSource& ports) {
    // A length above 3 needs at least one character after "COM"; "COM0" and "COM-1" fail the
    // number checks and then fail the path test, giving nullopt.
    if (argument.size() > 3) {
        std::string prefix(argument.substr(0, 3));
        std::transform(prefix.begin(), prefix.end(), prefix.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        std::optional<int> number = ParseNumber(argument.substr(3));
        if (prefix == "COM" && number && *number > 0) return number;
    }
    if (!argument.starts_with('/')) return std::nullopt;

    std::string path(argument);
    // An existing pin for this exact path is reused, so the same path given twice gets one number.
    for (const auto& [port, pinned] : ports.pins()) {
        if (pinned == path) return port;
    }
    std::optional<int> byRule = PortNumberOfDevice(path);
    // The rule's number is used only if no pin has taken it for another device.
    if (byRule && !ports.pins().contains(*byRule)) return byRule;

    // Otherwise the lowest number neither pinned nor present is pinned to the path, and the pin
    // stays in `ports`. Example: with COM1 and COM33 present and no pins, the path gets 2.
    std::vector<int> present = ports.presentPorts();
    int port = 1;
    while (ports.pins().contains(port) ||
           std::find(present.begin(), present.end(), port) != present.end()) {
        ++port;
    }
    ports.pin(port, path);
    return port;
}

}  // namespace tvr7::qt
