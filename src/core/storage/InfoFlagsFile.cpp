/*
 * Reads and writes Setting.ini as a fixed 16-byte record of little-endian 16-bit flags; reading
 * pads a short file with zeros, and writing zeroes the bytes after the flags.
 */
#include "core/storage/InfoFlagsFile.h"

#include <cstdint>

#include "core/platform/StagedWrites.h"
#include "core/storage/ProgramFolder.h"

namespace tvr7::core {

namespace {

std::string InfoFlagsPath(const std::string& programFolder) {
    return InProgramFolder(programFolder, "Setting.ini");
}

}  // namespace

InfoFlags LoadInfoFlags(const std::string& programFolder) {
    Bytes bytes;
    InfoFlags result;
    if (!ReadWholeFile(InfoFlagsPath(programFolder), bytes)) return result;
    return InfoFlagsFromBytes(bytes);
}

InfoFlags InfoFlagsFromBytes(const Bytes& record) {
    Bytes bytes = record;
    InfoFlags result;
    // Padding to the record size keeps the indexing below inside the buffer for a short or empty
    // file.
    bytes.resize(kInfoFlagsRecordSize, 0);
    for (std::size_t i = 0; i < result.flags.size(); ++i) {
        // The two bytes are joined unsigned and then narrowed, so FF FF gives -1.
        result.flags[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    return result;
}

bool SaveInfoFlags(const std::string& programFolder, const InfoFlags& flags) {
    Bytes bytes(kInfoFlagsRecordSize, 0);
    for (std::size_t i = 0; i < flags.flags.size(); ++i) {
        auto bits = static_cast<std::uint16_t>(flags.flags[i]);
        bytes[2 * i] = static_cast<std::uint8_t>(bits & 0xFF);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(bits >> 8);
    }
    return WriteFileReplacing(InfoFlagsPath(programFolder), bytes);
}

}  // namespace tvr7::core
