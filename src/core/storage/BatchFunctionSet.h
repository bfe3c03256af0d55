#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/platform/StagedWrites.h"

namespace tvr7::core {

// The batch window's chosen functions: byte k nonzero = function k is offered and applied.
using BatchFunctionSet = std::array<std::uint8_t, 20>;

// The set a first run starts with.
BatchFunctionSet DefaultBatchFunctionSet();

// Reads BatchFun.ini of the program folder (creating it with the defaults when missing) and
// clears the reserved bytes 5, 10, 11 and 12 in memory. Failures are quiet: the set then keeps
// what it had read, the defaults when the file was missing.
BatchFunctionSet LoadBatchFunctionSet(const std::string& programFolder);
// The set a file's bytes hold, with the reserved bytes cleared; a short file reads as if padded
// with zeros.
BatchFunctionSet BatchFunctionSetFromBytes(const Bytes& bytes);

// Writes the 20 bytes to BatchFun.ini; failures are ignored by the caller.
bool SaveBatchFunctionSet(const std::string& programFolder, const BatchFunctionSet& set);

}  // namespace tvr7::core
