// tvr7-cli ports: the serial ports present, as the program numbers them.

#include <iostream>

#include "CliSupport.h"
#include "Command.h"
#include "core/link/PortPins.h"
#include "core/link/Ports.h"
#include "qt/LinuxPortSource.h"

namespace tvr7::cli {

namespace {

const char* const kUsage =
    "usage: tvr7-cli ports\n"
    "\n"
    "Lists the serial ports present, one a line: the port's COM name, a tab, its device; for a\n"
    "USB adapter a tab, its description and serial number; for a port you may not open a tab\n"
    "and \"no access (group G)\": add yourself to group G (sudo usermod -aG G $USER).\n"
    "ttyS<n> is COM<n+1>, ttyUSB<n> COM<n+33>, ttyACM<n> COM<n+65>; a port pinned in\n"
    "language/mysetup.ini (key COM<n> in section [language]) is listed when its device exists;\n"
    "an installed program reads that file from ~/.config/TVR_7.\n";

// Writes one line for each present port: the COM name first, then tab-separated detail parts.
int ListPorts(const std::vector<std::string>& args) {
    if (!args.empty()) {
        std::cerr << "tvr7-cli: ports takes no arguments\n" << kUsage;
        return 1;
    }
    // Port pins are read from the settings folder, so a pinned port is listed under its pinned
    // number when its device exists.
    qt::LinuxPortSource ports(core::ReadPortPins(SettingsFolder()));
    for (int port : ports.presentPorts()) {
        std::cout << core::PortEntryText(port);
        std::optional<core::PortDetails> details = ports.portDetails(port);
        // When a port has no details, a fallback is built from its device path alone (empty if
        // that is unknown too), so every present port still prints its parts.
        if (!details)
            details = core::PortDetails{ports.devicePath(port).value_or(""), {}, {}, true, {}};
        // The parts are always in English, whatever the locale.
        for (const std::string& part : core::PortDetailParts(*details, core::UiLanguage::English)) {
            std::cout << "\t" << part;
        }
        std::cout << "\n";
    }
    return 0;
}

const CommandRegistration kRegistration{
    {"ports", "list the serial ports present, with their COM names", kUsage, ListPorts}};

}  // namespace

}  // namespace tvr7::cli
