/*
 * Reads the kernel release through uname: "6.8.0-31" gives major 6, minor 8; "6" alone gives minor
 * 0.
 */
#include "core/platform/OsVersion.h"

#include <sys/utsname.h>

#include <cstdio>

namespace tvr7::core {

std::optional<OsVersion> QueryOsVersion() {
    utsname name{};
    if (uname(&name) != 0) return std::nullopt;
    OsVersion version;
    version.platformId = kPlatformPosix;
    if (std::sscanf(name.release, "%d.%d", &version.major, &version.minor) < 1) {
        return std::nullopt;
    }
    return version;
}

}  // namespace tvr7::core
