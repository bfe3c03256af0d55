#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/platform/ProcessLauncher.h"
#include "core/platform/Prompts.h"
#include "core/text/UiLanguage.h"

namespace tvr7::core {

// One line of Version.ini: the program version that handles a data version ("V300", "V200").
struct VersionPair {
    std::string program;
    std::string data;

    bool operator==(const VersionPair&) const = default;
};

// The version pairs of Version.ini, in key order.
struct VersionTable {
    std::vector<VersionPair> pairs;
};

// Where the program runs and what it knows of its sibling versions; what opening a file of
// another version and handing over to another program need.
struct ProgramSite {
    std::string programFolder;   // the folder of the executable
    std::string executableName;  // the executable's own file name, without extension
    VersionTable versions;
};

// Reads Version.ini in the parent of the program folder; empty when it is missing.
VersionTable LoadVersionTable(const std::string& programFolder);
// The same from the text of Version.ini.
VersionTable VersionTableFromText(std::string_view text);

// True when the table pairs this firmware (program) version with the data version.
bool IsCompatible(const VersionTable& table, const std::string& firmwareVersion,
                  const std::string& dataVersion);

// The program version of the first pair with that data version; empty when there is none.
std::string ProgramForData(const VersionTable& table, const std::string& dataVersion);

// "V3.00" for "V300": a version as the program shows it.
std::string VersionDisplay(const std::string& version);

// The question whether the program for another version (of a file or a radio) should be
// started: texts 9062, 9060 with the other version, 9061 with this program's version.
std::string VersionQuestionText(const std::string& programFolder, const LanguageState& language,
                                const std::string& otherVersion, const std::string& ownVersion);

// Starts the program version that handles the version and ends this program. When no program
// is listed, or it cannot be started, it says so (text 9063) and returns: the caller goes on.
void HandOverToProgram(const ProgramSite& site, const LanguageState& language, Prompts& prompts,
                       ProcessLauncher& launcher, const std::string& version);

}  // namespace tvr7::core
