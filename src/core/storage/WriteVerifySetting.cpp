#include "core/storage/WriteVerifySetting.h"

namespace tvr7::core {

namespace {

constexpr const char* kSection = "Link";
constexpr const char* kName = "VerifyAfterWrite";

}  // namespace

bool LoadVerifyAfterWrite(const SettingsStore& store) {
    // Only an explicit "0" turns it off: a damaged value must not silently skip the check.
    return store.read(kSection, kName).value_or("1") != "0";
}

void SaveVerifyAfterWrite(SettingsStore& store, bool on) {
    store.write(kSection, kName, on ? "1" : "0");
}

}  // namespace tvr7::core
