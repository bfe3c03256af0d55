#pragma once

#include <optional>
#include <string>

namespace tvr7::core {

// The per-user settings store of the platform (the window placement lives there), addressed by
// section and value name; values are text.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored text, or nullopt when nothing is stored under that name.
    virtual std::optional<std::string> read(const std::string& section,
                                            const std::string& name) const = 0;
    virtual void write(const std::string& section, const std::string& name,
                       const std::string& value) = 0;
};

}  // namespace tvr7::core
