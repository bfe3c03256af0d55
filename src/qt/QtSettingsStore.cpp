/*
 * Stores string settings in QSettings, either in the per-user store named after the application or
 * in an INI file at a given path. Each value lives under a "section/name" key, and every write is
 * synced to storage at once.
 */
#include "qt/QtSettingsStore.h"

namespace tvr7::qt {

QtSettingsStore::QtSettingsStore(const QString& applicationName)
    : settings_(QSettings::UserScope, applicationName, applicationName) {}

QtSettingsStore::QtSettingsStore(const QString& path, QSettings::Format format)
    : settings_(path, format) {}

QtSettingsStore QtSettingsStore::inFile(const QString& path) {
    return QtSettingsStore(path, QSettings::IniFormat);
}

QString QtSettingsStore::key(const std::string& section, const std::string& name) const {
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(name);
}

std::optional<std::string> QtSettingsStore::read(const std::string& section,
                                                 const std::string& name) const {
    QVariant value = settings_.value(key(section, name));
    // A key never written gives nullopt, while a stored empty string gives an empty value.
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

void QtSettingsStore::write(const std::string& section, const std::string& name,
                            const std::string& value) {
    settings_.setValue(key(section, name), QString::fromStdString(value));
    settings_.sync();
}

}  // namespace tvr7::qt
