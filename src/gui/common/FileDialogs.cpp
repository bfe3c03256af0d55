#include "gui/common/FileDialogs.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace tvr7::gui {

namespace {

// The extension the filter offers ("dat" of "Data File (*.dat)"); "dat" when it names none.
QString SuffixOf(const std::string& filter) {
    static const QRegularExpression pattern(QStringLiteral(R"(\(\*\.(\w+)\))"));
    QRegularExpressionMatch match = pattern.match(QString::fromStdString(filter));
    return match.hasMatch() ? match.captured(1) : QStringLiteral("dat");
}

}  // namespace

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
    // A name typed without an extension gets the filter's: a ".dat" file with its ".NVD" beside
    // it, a ".ted" test data file.
    dialog.setDefaultSuffix(SuffixOf(filter));
    // The dialog asks no overwrite question of its own: the main window asks the program's own.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

}  // namespace tvr7::gui
