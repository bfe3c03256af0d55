/*
 * Reads and writes the start-up keys of language/mysetup.ini in section "language". Reading takes
 * the whole file once and looks each key up in that text. The values are converted by lenient
 * rules that never fail: text without a leading number counts as 0. Each write changes a single
 * key through the INI writer, which keeps the rest of the file and creates the file when it is
 * missing.
 */
#include "core/storage/StartupSettings.h"

#include <cctype>
#include <climits>

#include "core/platform/StagedWrites.h"
#include "core/storage/IniFile.h"
#include "core/storage/ProgramFolder.h"

namespace tvr7::core {

namespace {

constexpr const char* kSection = "language";
// Values longer than 511 bytes are cut to that length before conversion.
constexpr std::size_t kSettingBuffer = 512;

std::string SetupPath(const std::string& programFolder) {
    return InProgramFolder(programFolder, "language/mysetup.ini");
}

std::string ReadSetting(std::string_view text, const char* key) {
    std::string value = ProfileStringIn(text, kSection, key, "", kSettingBuffer);
    while (!value.empty() && value.back() == ' ') value.pop_back();
    return value;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// Example: "  -42x" skips the blanks, notes the minus, reads 4 then 42, and stops at 'x', giving
// -42. A lone sign or an empty text gives 0.
int SettingInteger(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // The check is on the magnitude, so "2147483648" and "-2147483648" both give 0.
        if (value > INT_MAX) return 0;  // no port or setting is that large
    }
    return static_cast<int>(negative ? -value : value);
}

// The words match in any case ("TRUE", "False"); anything else goes by its number, so "yes" is
// false and " 2" is true.
bool SettingBoolean(const std::string& text) {
    std::string lower = Lower(text);
    if (lower == "true") return true;
    if (lower == "false") return false;
    return SettingInteger(text) != 0;
}

StartupSettings ReadStartupSettings(const std::string& programFolder) {
    Bytes bytes;
    // A missing file becomes empty text, so every setting keeps its false or 0 default.
    if (!ReadWholeFile(SetupPath(programFolder), bytes)) bytes.clear();
    return StartupSettingsFromText(std::string(bytes.begin(), bytes.end()));
}

StartupSettings StartupSettingsFromText(std::string_view text) {
    StartupSettings settings;
    settings.isFirstRun = SettingBoolean(ReadSetting(text, "IsFirstRun"));
    settings.comPort = SettingInteger(ReadSetting(text, "comPort"));
    settings.handshaking = SettingInteger(ReadSetting(text, "Handshaking"));
    settings.stopBit = SettingInteger(ReadSetting(text, "StopBit"));
    return settings;
}

bool WriteComPort(const std::string& programFolder, int comPort) {
    // The port is written as a plain decimal, which SettingInteger reads back unchanged.
    return WriteProfileString(SetupPath(programFolder), kSection, "comPort",
                              std::to_string(comPort));
}

bool ClearFirstRun(const std::string& programFolder) {
    return WriteProfileString(SetupPath(programFolder), kSection, "IsFirstRun", "0");
}

}  // namespace tvr7::core
