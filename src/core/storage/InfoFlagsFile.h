#pragma once

#include <string>

#include "core/model/InfoFlags.h"
#include "core/platform/StagedWrites.h"

namespace tvr7::core {

// Setting.ini in the program folder: one 16-byte binary record whose first six bytes are the
// three radio-information flags.
inline constexpr std::size_t kInfoFlagsRecordSize = 16;

// The flags of Setting.ini; zeros when the file is missing or unreadable.
InfoFlags LoadInfoFlags(const std::string& programFolder);
// The flags a record's bytes hold; a short record reads as if padded with zeros.
InfoFlags InfoFlagsFromBytes(const Bytes& bytes);

// Writes the 16-byte record (bytes 6..15 zero); false when it cannot be written.
bool SaveInfoFlags(const std::string& programFolder, const InfoFlags& flags);

}  // namespace tvr7::core
