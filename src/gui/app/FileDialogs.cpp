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
    QFileDialog dialog(parent_, QString(), QString::fromStdString(presetPath),
                       QString::fromStdString(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension becomes a ".dat" file with its ".NVD" beside it.
    dialog.setDefaultSuffix(QStringLiteral("dat"));
    // The dialog asks no overwrite question of its own: the main window asks the program's own.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

}  // namespace tvr7::gui
