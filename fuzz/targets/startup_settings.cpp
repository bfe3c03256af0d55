// mysetup.ini as start-up reads and writes it: storing the port keeps the other settings and
// reads back as the port stored, whatever the file held before.
#include "FuzzSupport.h"
#include "core/storage/IniFile.h"
#include "core/storage/StartupSettings.h"

using namespace tvr7::core;
using namespace tvr7::fuzz;

namespace {

bool SameSettings(const StartupSettings& a, const StartupSettings& b) {
    return a.isFirstRun == b.isFirstRun && a.comPort == b.comPort &&
           a.handshaking == b.handshaking && a.stopBit == b.stopBit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = AsText(data, size);
    StartupSettings first = StartupSettingsFromText(text);

    int port = size > 0 ? 1 + data[size - 1] : 1;
    std::string stored = WithProfileString(text, "language", "comPort", std::to_string(port));
    StartupSettings expected = first;
    expected.comPort = port;
    FUZZ_CHECK(SameSettings(StartupSettingsFromText(stored), expected));

    if (first.isFirstRun) {
        std::string cleared = WithProfileString(stored, "language", "IsFirstRun", "0");
        expected.isFirstRun = false;
        FUZZ_CHECK(SameSettings(StartupSettingsFromText(cleared), expected));
    }
    SettingBoolean(std::string(text));
    return 0;
}
