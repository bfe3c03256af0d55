/*
 * Answers questions about a serial device file through POSIX calls: whether it exists, whether
 * this process may open it and which group owns it. ClassifyOpenFailure combines these in a fixed
 * order: a missing device beats a permission problem, which beats a busy one, and anything else
 * stays Other.
 */
#include "qt/DeviceAccess.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace tvr7::qt {

namespace {

bool DeviceExists(const std::string& devicePath) {
    struct stat info {};
    return ::stat(devicePath.c_str(), &info) == 0;
}

}  // namespace

bool CanOpenDevice(const std::string& devicePath) {
    // AT_EACCESS makes the check use the effective user and group IDs, as an open would, not the
    // real ones.
    return ::faccessat(AT_FDCWD, devicePath.c_str(), R_OK | W_OK, AT_EACCESS) == 0;
}

std::string DeviceGroup(const std::string& devicePath) {
    struct stat info {};
    if (::stat(devicePath.c_str(), &info) != 0) return {};
    // Room for the group record's strings; if getgrgid_r needs more, it fails and the name comes
    // back empty.
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* found = nullptr;
    if (::getgrgid_r(info.st_gid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
        return {};
    }
    return found->gr_name;
}

core::OpenFailure ClassifyOpenFailure(const std::string& devicePath,
                                      QSerialPort::SerialPortError error) {
    core::OpenFailure failure{core::OpenFailureReason::Other, devicePath, {}};
    if (error == QSerialPort::DeviceNotFoundError || !DeviceExists(devicePath)) {
        failure.reason = core::OpenFailureReason::Gone;
    } else if (!CanOpenDevice(devicePath)) {
        failure.reason = core::OpenFailureReason::PermissionDenied;
        failure.group = DeviceGroup(devicePath);
    } else if (error == QSerialPort::PermissionError) {
        failure.reason = core::OpenFailureReason::Busy;
    }
    return failure;
}

}  // namespace tvr7::qt
