#include "core/storage/ProgramFolder.h"

#include <filesystem>

namespace tvr7::core {

std::string InProgramFolder(const std::string& programFolder, const std::string& relative) {
    return (std::filesystem::path(programFolder) / relative).string();
}

std::string ParentFolder(const std::string& programFolder) {
    std::filesystem::path folder(programFolder);
    if (!folder.has_filename()) folder = folder.parent_path();  // "V300/" names V300 too
    return folder.parent_path().string();
}

}  // namespace tvr7::core
