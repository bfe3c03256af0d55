#include "gui/app/FileDialogs.h"

#include <QFileDialog>

namespace tvr7::gui {

std::optional<std::string> QtFileDialogs::openPath(const std::string& filter) {
    QString path =
        QFileDialog::getOpenFileName(parent_, QString(), QString(), QString::fromStdString(filter));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> QtFileDialogs::savePath(const std::string& filter,
                                                   const std::string& presetPath) {
    // The dialog asks no overwrite question of its own: Save asks it where it has to.
    QString path = QFileDialog::getSaveFileName(
        parent_, QString(), QString::fromStdString(presetPath), QString::fromStdString(filter),
        nullptr, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

}  // namespace tvr7::gui
