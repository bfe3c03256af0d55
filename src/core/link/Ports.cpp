/*
 * Converts between port numbers and their "COMn" list entries, and picks the port to use from what
 * a PortSource reports as present. Each query calls presentPorts() afresh, so results follow the
 * source's current contents and order. The first present port is the fallback whenever the
 * configured one is absent, and 0 stands for none. The file also formats a present port's details
 * and the status-bar caption in the UI language.
 */
#include "core/link/Ports.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace tvr7::core {

namespace {

// The English and Chinese captions; in(language) picks one for the status bar.
constexpr Caption kPortCaption{"COM", "通信口"};

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

bool IsFixedListPlatform(const std::optional<OsVersion>& version) {
    return version && version->platformId == kPlatformWindowsNt && version->major == 6 &&
           version->minor == 0;
}

std::string PortEntryText(int port) { return "COM" + std::to_string(port); }

std::optional<int> PortNumberOfEntry(std::string_view entry) {
    // Needs at least one character after the three-character prefix; the prefix itself is not
    // compared with "COM".
    if (entry.size() <= 3) return std::nullopt;
    // Blanks around the number are allowed, so "COM 12 " gives 12.
    std::string_view digits = TrimBlanks(entry.substr(3));
    int number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Rejects empty text, overflow and trailing non-digits: "COM3a" gives nullopt. A leading minus
    // parses but is refused by the range check below.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    // The configured port is a 16-bit number.
    if (number < 0 || number > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
    return number;
}

int FillPortList(const PortSource& ports, std::vector<std::string>& list) {
    list.clear();
    std::vector<int> present = ports.presentPorts();
    for (int port : present) list.push_back(PortEntryText(port));
    // Gives the same port FirstPresentPort would, taken from the one list fetched here.
    return present.empty() ? 0 : present.front();
}

std::vector<std::string> FixedPortList() {
    std::vector<std::string> list;
    for (int port = 1; port <= kFixedListLastPort; ++port) list.push_back(PortEntryText(port));
    return list;
}

bool IsPortPresent(const PortSource& ports, int port) {
    std::vector<int> present = ports.presentPorts();
    return std::find(present.begin(), present.end(), port) != present.end();
}

int FirstPresentPort(const PortSource& ports) {
    std::vector<int> present = ports.presentPorts();
    return present.empty() ? 0 : present.front();
}

int CheckConfiguredPort(const PortSource& ports, int configuredPort, bool fixedListPlatform) {
    // On the fixed-list platform the configured number comes back unchecked. Elsewhere an absent
    // port gives the first present one, or 0 when none is present: configured 5 with present ports
    // {3, 7} gives 3.
    if (fixedListPlatform || IsPortPresent(ports, configuredPort)) return configuredPort;
    return FirstPresentPort(ports);
}

std::vector<std::string> PortDetailParts(const PortDetails& details, UiLanguage language) {
    const bool chinese = language == UiLanguage::Chinese;
    // The device path always comes first; description and serial number are joined into one
    // adapter part, such as "USB Serial, serial 123".
    std::vector<std::string> parts{details.device};
    std::string adapter = details.description;
    if (!details.serialNumber.empty()) {
        if (!adapter.empty()) adapter += ", ";
        adapter += (chinese ? "序列号 " : "serial ") + details.serialNumber;
    }
    if (!adapter.empty()) parts.push_back(adapter);
    if (!details.accessible) {
        // An empty group is shown as dialout, as the port-open message does.
        std::string group = details.group.empty() ? "dialout" : details.group;
        parts.push_back(chinese ? "无权限（组 " + group + "）" : "no access (group " + group + ")");
    }
    return parts;
}

std::string PortStatusText(int port, UiLanguage language) {
    // There is no separator between caption and number: port 3 gives "COM3" or "通信口3".
    return kPortCaption.in(language) + std::to_string(port);
}

}  // namespace tvr7::core
