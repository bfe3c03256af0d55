#pragma once

#include <QSerialPort>
#include <string>

#include "core/platform/SerialLine.h"

namespace tvr7::qt {

// Whether this process may read and write the device, judged by its effective user and groups.
bool CanOpenDevice(const std::string& devicePath);

// The name of the group that owns the device, empty when unknown.
std::string DeviceGroup(const std::string& devicePath);

// Why QSerialPort could not open the device. Qt reports a permission error both for a device
// the user may not use and for one another program holds (its lock file or exclusive mode), so
// the device's access rights decide between the two.
core::OpenFailure ClassifyOpenFailure(const std::string& devicePath,
                                      QSerialPort::SerialPortError error);

}  // namespace tvr7::qt
