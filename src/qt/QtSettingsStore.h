#pragma once

#include <QSettings>

#include "core/platform/SettingsStore.h"

namespace tvr7::qt {

// The per-user settings store with QSettings: the program title as application name, one group
// per section.
class QtSettingsStore : public core::SettingsStore {
public:
    explicit QtSettingsStore(const QString& applicationName);
    // A store in the given INI file, for tests and portable set-ups.
    static QtSettingsStore inFile(const QString& path);

    std::optional<std::string> read(const std::string& section,
                                    const std::string& name) const override;
    void write(const std::string& section, const std::string& name,
               const std::string& value) override;

private:
    explicit QtSettingsStore(const QString& path, QSettings::Format format);
    QString key(const std::string& section, const std::string& name) const;

    mutable QSettings settings_;
};

}  // namespace tvr7::qt
