#pragma once

#include <functional>
#include <optional>
#include <string>

class QPrinter;
class QWidget;

namespace tvr7::gui {

// The printing dialogs of the print list window, behind an interface so that tests answer
// them from a script.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // The print dialog; false when the user cancels.
    virtual bool choosePrinter(QPrinter& printer, QWidget* parent) = 0;
    // The printer set-up dialog.
    virtual void setUpPrinter(QPrinter& printer, QWidget* parent) = 0;
    // Shows the pages `paint` puts on the printer in a preview, from which the user may print.
    virtual void preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint,
                         QWidget* parent) = 0;
    // The name of a PDF file to write; nullopt when the user cancels.
    virtual std::optional<std::string> pdfPath(const std::string& filter,
                                               const std::string& presetPath, QWidget* parent) = 0;
};

// Qt's own dialogs.
class QtPrintDialogs : public PrintDialogs {
public:
    bool choosePrinter(QPrinter& printer, QWidget* parent) override;
    void setUpPrinter(QPrinter& printer, QWidget* parent) override;
    void preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint,
                 QWidget* parent) override;
    std::optional<std::string> pdfPath(const std::string& filter, const std::string& presetPath,
                                       QWidget* parent) override;
};

}  // namespace tvr7::gui
