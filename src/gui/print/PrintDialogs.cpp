/*
 * Implements the print dialogs with Qt's own modal dialogs. Each one is built on the stack around
 * the caller's printer and run with exec, so every call blocks until the user closes it, and any
 * settings the user picks stay on the printer.
 */
#include "gui/print/PrintDialogs.h"

#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace tvr7::gui {

bool QtPrintDialogs::choosePrinter(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtPrintDialogs::setUpPrinter(QPrinter& printer, QWidget* parent) {
    QPageSetupDialog dialog(&printer, parent);
    dialog.exec();
}

void QtPrintDialogs::preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint,
                             QWidget* parent) {
    QPrintPreviewDialog dialog(&printer, parent);
    // The preview asks for its pages through paintRequested, possibly more than once, and each
    // time the caller's paint draws onto the printer the preview hands over; the reference capture
    // of paint holds because the dialog and its connection end within this call.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    dialog.exec();
}

std::optional<std::string> QtPrintDialogs::pdfPath(const std::string& filter,
                                                   const std::string& presetPath, QWidget* parent) {
    QFileDialog dialog(parent, QString(), QString::fromStdString(presetPath),
                       QString::fromStdString(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension is given ".pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // An accepted dialog with no selected file counts as a cancel as well.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

}  // namespace tvr7::gui
