/*
 * Reads the user's port-to-device pins from language/mysetup.ini in the program folder. It probes
 * keys COM1 to COM255 one at a time and keeps only those with a non-empty value.
 */
#include "core/link/PortPins.h"

#include "core/link/Ports.h"
#include "core/storage/IniFile.h"
#include "core/storage/ProgramFolder.h"

namespace tvr7::core {

namespace {

constexpr const char* kSection = "language";
constexpr std::size_t kPathBuffer = 512;

}  // namespace

PortPins ReadPortPins(const std::string& programFolder) {
    const std::string path = InProgramFolder(programFolder, "language/mysetup.ini");
    PortPins pins;
    for (int port = 1; port <= kLastPinnablePort; ++port) {
        std::string device =
            ReadProfileString(path, kSection, PortEntryText(port), "", kPathBuffer);
        // A key that is absent reads as the empty default, so it leaves the port out of the map,
        // just as an empty value does.
        if (!device.empty()) pins[port] = device;
    }
    return pins;
}

}  // namespace tvr7::core
