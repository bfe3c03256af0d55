#pragma once

#include "core/platform/SettingsStore.h"

namespace tvr7::core {

// Whether the program reads a radio back after writing it, as kept in the per-user settings
// store; on unless the user switched it off.
bool LoadVerifyAfterWrite(const SettingsStore& store);
void SaveVerifyAfterWrite(SettingsStore& store, bool on);

}  // namespace tvr7::core
