#pragma once

#include <cstddef>

#include "core/model/RadioData.h"
#include "core/platform/StagedWrites.h"

namespace tvr7::core {

inline constexpr std::size_t kDataFileSize = 2019;
inline constexpr std::size_t kFlagsFileSize = 6;

// The packed little-endian bytes of a record, every slot included, exactly as the data file
// holds them.
Bytes EncodeRadioData(const RadioData& record);
// The record held by the bytes; the caller has checked that there are kDataFileSize of them.
RadioData DecodeRadioData(const Bytes& bytes);

Bytes EncodeRadioFlags(const RadioFlags& flags);
// The flags held by kFlagsFileSize bytes.
RadioFlags DecodeRadioFlags(const Bytes& bytes);

// True when every count lies in its slot range, so no reader can index past a slot.
bool CountsInRange(const RadioData& record);

}  // namespace tvr7::core
