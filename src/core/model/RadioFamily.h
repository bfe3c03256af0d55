#pragma once

#include <string>
#include <string_view>

// The TVR_7 family: what the radios call themselves and the data generations they hold.
namespace tvr7::core::family {

// The model code of the current generation, and the code older radios and files carry.
inline constexpr std::string_view kModelCode = "MX7KA";
inline constexpr std::string_view kOlderModelCode = "MX7KB";
// How the program names a radio of the family.
inline constexpr std::string_view kDisplayName = "TVR-7";

// Data (and radio firmware) versions: the current one and the generation before it.
inline constexpr std::string_view kDataVersion = "V300";
inline constexpr std::string_view kV200 = "V200";
// The firmware version a new record carries, as the radio shows it.
inline constexpr std::string_view kRecordFirmwareVersion = "V3.00";

// The band whose start-up file stands in when the document's own is missing.
inline constexpr int kFallbackBand = 2;

bool IsFamilyModel(std::string_view modelCode);
// kDisplayName for the family's model codes, the code itself otherwise.
std::string DisplayName(std::string_view modelCode);
// The data version a model code's files hold: V300 for MX7KA, V200 for MX7KB, empty otherwise.
std::string DataVersionOfModel(std::string_view modelCode);
// "Init/<model>_<band>.dat", relative to the program folder.
std::string StartupFileName(std::string_view modelCode, int band);

}  // namespace tvr7::core::family
