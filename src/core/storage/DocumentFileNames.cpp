/*
 * Derives the names of a data file's partner files from its path and recognises names that are
 * themselves partners; extensions are compared without regard to letter case.
 */
#include "core/storage/DocumentFileNames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace tvr7::core {

namespace {

bool SameLetters(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string PartnerName(const std::string& dataFileName, const char* extension) {
    std::filesystem::path path(dataFileName);
    // "RADIO.Dat" counts as .dat and becomes "RADIO.NVD", while "site1.txt" has another extension
    // and becomes "site1.txt.NVD".
    if (SameLetters(path.extension().string(), ".dat")) {
        path.replace_extension(extension);
    } else {
        path += extension;
    }
    return path.string();
}

}  // namespace

std::string FlagsFileName(const std::string& dataFileName) {
    return PartnerName(dataFileName, ".NVD");
}

std::string CompanionName(const std::string& dataFileName) {
    return PartnerName(dataFileName, ".ted");
}

bool IsPartnerFileName(const std::string& dataFileName, bool testDataEnabled) {
    // Compared without case: on a memory stick "doc.nvd" and "doc.NVD" are one file.
    std::string extension = std::filesystem::path(dataFileName).extension().string();
    // The companion's extension counts only when test data is on, because only then does saving
    // write a companion beside the data file.
    return SameLetters(extension, ".NVD") || (testDataEnabled && SameLetters(extension, ".ted"));
}

}  // namespace tvr7::core
