#pragma once

#include <optional>

namespace tvr7::core {

// The operating system's version as the port rules look at it: a platform identifier with
// Windows' numbering (2 is the NT family) and the major and minor version.
struct OsVersion {
    int platformId = 0;
    int major = 0;
    int minor = 0;
};

inline constexpr int kPlatformWindowsNt = 2;
// Anything that is not Windows; chosen outside Windows' own identifiers.
inline constexpr int kPlatformPosix = 100;

// The version of the system the program runs on; nullopt when it cannot be found out.
std::optional<OsVersion> QueryOsVersion();

}  // namespace tvr7::core
