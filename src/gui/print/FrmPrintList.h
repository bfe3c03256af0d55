#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "gui/common/Captions.h"
#include "gui/common/EditorWindow.h"
#include "report/PrintSelection.h"

class QCheckBox;
class QPrinter;
class QPushButton;

namespace tvr7::core {
class Document;
}  // namespace tvr7::core

namespace tvr7::gui {

class PrintDialogs;

// The sections to print, and the commands that print them: OK to the printer, a preview, or
// a PDF file.
class FrmPrintList : public QDialog, public EditorWindow {
    Q_OBJECT
public:
    FrmPrintList(core::Document& document, const CaptionTables& captions,
                 std::unique_ptr<PrintDialogs> dialogs, QWidget* parent = nullptr);
    ~FrmPrintList() override;

    // Set when the last print ran to its end; the window closes only then.
    bool PrintSucceeded() const { return printSucceeded_; }

    // Nothing here is an edit of the document.
    void CommitOpenEditor() override {}

private:
    void CreateControls();
    void ApplyCaptions();
    // The checked sections; nullopt, after the warning, when none is.
    std::optional<report::PrintSelection> CheckedSections();
    void SetAll(bool checked);
    void Command1_Click();
    void CommandPreview_Click();
    void CommandPdf_Click();

    core::Document& document_;
    const CaptionTables& captions_;
    std::unique_ptr<PrintDialogs> dialogs_;
    std::unique_ptr<QPrinter> printer_;
    bool printSucceeded_ = false;

    std::array<QCheckBox*, report::kPrintSectionCount> Check1{};
    QPushButton* CommandSelAll = nullptr;
    QPushButton* CommandClrAll = nullptr;
    QPushButton* CommandSet = nullptr;
    QPushButton* CommandPreview = nullptr;
    QPushButton* CommandPdf = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

}  // namespace tvr7::gui
