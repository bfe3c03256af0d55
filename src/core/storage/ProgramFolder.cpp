#include "core/storage/ProgramFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace tvr7::core {

namespace fs = std::filesystem;

namespace {

// A file that can be created in the folder can also replace the files there.
bool CanCreateFileIn(const fs::path& folder) {
    fs::path probe = folder / ".tvr7-write-probe";
    bool created = false;
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        created = out.good();
    }
    std::error_code ignored;
    if (created) fs::remove(probe, ignored);
    return created;
}

// Copies the installed file unless the user has one already. Without an installed one the
// defaults apply, as in any folder.
void SeedFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (fs::exists(to, error) || !fs::is_regular_file(from, error)) return;
    fs::copy_file(from, to, error);
}

}  // namespace

std::string InProgramFolder(const std::string& programFolder, const std::string& relative) {
    return (std::filesystem::path(programFolder) / relative).string();
}

std::string ParentFolder(const std::string& programFolder) {
    std::filesystem::path folder(programFolder);
    if (!folder.has_filename()) folder = folder.parent_path();  // "V300/" names V300 too
    return folder.parent_path().string();
}

const std::vector<std::string>& UserSettingsFiles() {
    static const std::vector<std::string> files{"language/mysetup.ini", "Setting.ini",
                                                "BatchFun.ini"};
    return files;
}

std::string UserConfigFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative value is to be ignored, as the desktop's rules say.
    if (config && config[0] == '/') return (fs::path(config) / "TVR_7").string();
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return (fs::path(home) / ".config" / "TVR_7").string();
    return {};
}

bool IsProgramFolderWritable(const std::string& programFolder) {
    fs::path folder(programFolder);
    std::error_code error;
    if (!CanCreateFileIn(folder)) return false;
    return !fs::is_directory(folder / "language", error) || CanCreateFileIn(folder / "language");
}

std::string SettingsFolder(const std::string& programFolder, const std::string& configFolder) {
    return SettingsFolder(programFolder, configFolder, IsProgramFolderWritable(programFolder));
}

std::string SettingsFolder(const std::string& programFolder, const std::string& configFolder,
                           bool programFolderWritable) {
    if (programFolderWritable || configFolder.empty()) return programFolder;
    std::error_code error;
    fs::create_directories(fs::path(configFolder) / "language", error);
    if (!fs::is_directory(fs::path(configFolder) / "language", error)) return programFolder;
    for (const std::string& file : UserSettingsFiles()) {
        SeedFile(fs::path(programFolder) / file, fs::path(configFolder) / file);
    }
    return configFolder;
}

}  // namespace tvr7::core
