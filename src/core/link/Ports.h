#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/OsVersion.h"
#include "core/platform/PortSource.h"
#include "core/text/UiLanguage.h"

namespace tvr7::core {

// Port numbers as the program shows and stores them: "COM" and the number, 0 for none.

// The one platform (Windows NT 6.0) whose port list the program does not trust: it offers
// COM1 to COM255 instead and leaves the configured port unchecked.
bool IsFixedListPlatform(const std::optional<OsVersion>& version);

inline constexpr int kFixedListLastPort = 255;

// "COM3" for port 3.
std::string PortEntryText(int port);

// The number of a list entry: its text without the first three characters, when that is a
// number; nullopt otherwise.
std::optional<int> PortNumberOfEntry(std::string_view entry);

// Empties the list and appends one entry per present port, in the source's order; returns the
// number of the first port, 0 when there is none.
int FillPortList(const PortSource& ports, std::vector<std::string>& list);

// COM1 to COM255, whatever is installed.
std::vector<std::string> FixedPortList();

bool IsPortPresent(const PortSource& ports, int port);

// The first present port, 0 when there is none.
int FirstPresentPort(const PortSource& ports);

// The start-up check: the port to use instead of the configured one (the same when it is
// present or on the fixed-list platform). The caller writes the result back as "comPort".
int CheckConfiguredPort(const PortSource& ports, int configuredPort, bool fixedListPlatform);

// A present port described for the user: its device, for a USB adapter its product text and
// serial number, and a note when the user may not open it ("no access (group dialout)").
std::vector<std::string> PortDetailParts(const PortDetails& details, UiLanguage language);

// The status-bar text of the configured port: "COM3" / "通信口3", "COM0" when none.
std::string PortStatusText(int port, UiLanguage language);

}  // namespace tvr7::core
