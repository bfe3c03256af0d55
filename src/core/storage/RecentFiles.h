#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/platform/SettingsStore.h"

namespace tvr7::core {

// The data files opened or saved last, newest first, kept in the per-user settings.
class RecentFiles {
public:
    static constexpr std::size_t kLimit = 8;

    explicit RecentFiles(SettingsStore& store) : store_(store) {}

    // The stored list without the files `exists` no longer finds; those are dropped for good.
    std::vector<std::string> List(const std::function<bool(const std::string&)>& exists);
    // Puts the file first; an older entry of the same name goes.
    void Remember(const std::string& path);

private:
    std::vector<std::string> Load() const;
    void Store(const std::vector<std::string>& paths);

    SettingsStore& store_;
};

}  // namespace tvr7::core
