#pragma once

#include <string>
#include <string_view>

namespace tvr7::core {

// The four keys of language/mysetup.ini, section "language".
struct StartupSettings {
    bool isFirstRun = false;
    int comPort = 0;
    int handshaking = 0;  // read and kept, used by nothing
    int stopBit = 0;      // read and kept, used by nothing
};

// Reads "IsFirstRun", "comPort", "Handshaking" and "StopBit"; missing values read as false/0.
StartupSettings ReadStartupSettings(const std::string& programFolder);
// The same from the text of mysetup.ini.
StartupSettings StartupSettingsFromText(std::string_view text);

// Writes "comPort" = n; false when the file cannot be written.
bool WriteComPort(const std::string& programFolder, int comPort);

// Writes "IsFirstRun" = "0"; false when the file cannot be written.
bool ClearFirstRun(const std::string& programFolder);

// The integer value of a settings text as the program converts it: its leading number, 0 when
// it has none.
int SettingInteger(const std::string& text);

// A true/false settings text: a non-zero number or the word True.
bool SettingBoolean(const std::string& text);

}  // namespace tvr7::core
