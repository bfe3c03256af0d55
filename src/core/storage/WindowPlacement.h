#pragma once

#include "core/platform/SettingsStore.h"

namespace tvr7::core {

// The main window's placement in twips, as kept in the per-user settings store.
struct WindowPlacement {
    int left = 100;
    int top = 100;
    int width = 14500;
    int height = 10500;

    bool operator==(const WindowPlacement&) const = default;
};

// The stored placement; each value missing from the store takes its default.
WindowPlacement LoadWindowPlacement(const SettingsStore& store);

// Stores the four values, unless the window is minimized at that moment.
void SaveWindowPlacement(SettingsStore& store, const WindowPlacement& placement, bool minimized);

}  // namespace tvr7::core
