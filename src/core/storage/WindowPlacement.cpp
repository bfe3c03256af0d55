/*
 * Loads and saves the main window's left, top, width and height as integer texts, each under its
 * own key in the "Settings" section of the settings store. Loading takes each value on its own, so
 * a store holding only some keys mixes stored values with defaults. While the window is minimized,
 * saving writes nothing and the last stored placement stays.
 */
#include "core/storage/WindowPlacement.h"

#include <string>

#include "core/storage/StartupSettings.h"

namespace tvr7::core {

namespace {

constexpr const char* kSection = "Settings";

// Only a key absent from the store yields the fallback; any stored text, whatever it holds, goes
// through SettingInteger.
int StoredOr(const SettingsStore& store, const char* name, int fallback) {
    std::optional<std::string> text = store.read(kSection, name);
    return text ? SettingInteger(*text) : fallback;
}

}  // namespace

WindowPlacement LoadWindowPlacement(const SettingsStore& store) {
    // A default-constructed placement supplies the per-key fallbacks: 100, 100, 14500 and 10500
    // twips.
    WindowPlacement defaults;
    WindowPlacement placement;
    placement.left = StoredOr(store, "MainLeft", defaults.left);
    placement.top = StoredOr(store, "MainTop", defaults.top);
    placement.width = StoredOr(store, "MainWidth", defaults.width);
    placement.height = StoredOr(store, "MainHeight", defaults.height);
    return placement;
}

void SaveWindowPlacement(SettingsStore& store, const WindowPlacement& placement, bool minimized) {
    if (minimized) return;
    store.write(kSection, "MainLeft", std::to_string(placement.left));
    store.write(kSection, "MainTop", std::to_string(placement.top));
    store.write(kSection, "MainWidth", std::to_string(placement.width));
    store.write(kSection, "MainHeight", std::to_string(placement.height));
}

}  // namespace tvr7::core
