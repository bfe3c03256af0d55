/*
 * Reads Version.ini from the folder above the program folder into pairs of program and data
 * version. [Version] FirmVersionCount says how many keys Firm0, Firm1 and so on of section [Firm]
 * to read. From that table the code answers which pairs fit and which program serves a data
 * version. It also builds the question shown to the user and starts that sibling program, ending
 * this one only after the other has started.
 */
#include "core/storage/VersionTable.h"

#include <filesystem>

#include "core/platform/StagedWrites.h"
#include "core/storage/IniFile.h"
#include "core/storage/LanguageText.h"
#include "core/storage/ProgramFolder.h"
#include "core/storage/StartupSettings.h"

namespace tvr7::core {

namespace {

constexpr std::size_t kVersionBuffer = 512;
// Far more pairs than there will ever be versions; guards against a damaged count.
constexpr int kMaxVersionPairs = 1000;

std::string VersionIniPath(const std::string& programFolder) {
    return (std::filesystem::path(ParentFolder(programFolder)) / "Version.ini").string();
}

}  // namespace

VersionTable LoadVersionTable(const std::string& programFolder) {
    Bytes bytes;
    // A missing file becomes empty text. The count then reads 0, so the table is empty, nothing is
    // compatible and no program is found.
    if (!ReadWholeFile(VersionIniPath(programFolder), bytes)) bytes.clear();
    return VersionTableFromText(std::string(bytes.begin(), bytes.end()));
}

VersionTable VersionTableFromText(std::string_view text) {
    int count =
        SettingInteger(ProfileStringIn(text, "Version", "FirmVersionCount", "", kVersionBuffer));
    VersionTable table;
    // A negative or non-numeric count gives no pairs at all.
    for (int j = 0; j < count && j < kMaxVersionPairs; ++j) {
        std::string value =
            ProfileStringIn(text, "Firm", "Firm" + std::to_string(j), "", kVersionBuffer);
        // Example: "A1B2C3D4E5" gives program "A1B2" and data "D4E5". A value of four bytes or
        // fewer serves as both, and a missing key gives an empty pair.
        std::string program = value.substr(0, 4);
        std::string data = value.size() > 4 ? value.substr(value.size() - 4) : value;
        table.pairs.push_back({program, data});
    }
    return table;
}

bool IsCompatible(const VersionTable& table, const std::string& firmwareVersion,
                  const std::string& dataVersion) {
    for (const VersionPair& pair : table.pairs) {
        // Both versions must match byte for byte, case included.
        if (pair.program == firmwareVersion && pair.data == dataVersion) return true;
    }
    return false;
}

std::string ProgramForData(const VersionTable& table, const std::string& dataVersion) {
    for (const VersionPair& pair : table.pairs) {
        // When data versions repeat, the first pair read wins.
        if (pair.data == dataVersion) return pair.program;
    }
    return {};
}

std::string VersionDisplay(const std::string& version) {
    // Example: "0300" shows as "03.00". A one-byte "7" shows as "7.7", and an empty version as
    // ".".
    if (version.size() < 2) return version + "." + version;
    return version.substr(0, 2) + "." + version.substr(version.size() - 2);
}

std::string VersionQuestionText(const std::string& programFolder, const LanguageState& language,
                                const std::string& otherVersion, const std::string& ownVersion) {
    auto text = [&](int key) { return LanguageText(programFolder, language, key); };
    // Three lines joined by CR LF: the question, then the other version, then this program's
    // version, each behind its label.
    return text(kTextVersionQuestion) + "\r\n" + text(kTextVersionLabelOther) + " " +
           VersionDisplay(otherVersion) + "\r\n" + text(kTextVersionLabelOwn) + " " +
           VersionDisplay(ownVersion);
}

void HandOverToProgram(const ProgramSite& site, const LanguageState& language, Prompts& prompts,
                       ProcessLauncher& launcher, const std::string& version) {
    std::string program = ProgramForData(site.versions, version);
    std::filesystem::path target =
        std::filesystem::path(ParentFolder(site.programFolder)) / program / site.executableName;
    // Ending this program when the other one did not start would lose the user's work.
    if (program.empty() || !launcher.startDetached(target.string())) {
        prompts.tell(LanguageText(site.programFolder, language, kTextNoProgramListed));
        return;
    }
    launcher.endThisProgram();
}

}  // namespace tvr7::core
