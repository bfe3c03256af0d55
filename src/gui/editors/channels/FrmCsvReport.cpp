/*
 * Shows the report of a CSV channel import as read-only, unwrapped text with a single OK button.
 * The report bytes are decoded as UTF-8, and the resizable window opens about 80 characters wide
 * and 22 lines high.
 */
#include "gui/editors/channels/FrmCsvReport.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/CommonButtons.h"
#include "gui/common/EditorFrame.h"

namespace tvr7::gui {

FrmCsvReport::FrmCsvReport(const std::string& report, const CaptionTables& captions,
                           core::UiLanguage language, QWidget* parent)
    : QDialog(parent), txtReport_(new QPlainTextEdit(this)), commandOK_(new QPushButton(this)) {
    setObjectName("FrmCsvReport");
    setWindowTitle(QString::fromStdString(captions.window("FrmCsvReport").title.in(language)));
    txtReport_->setObjectName("txtReport");
    txtReport_->setReadOnly(true);
    // Without wrapping, each report row stays on one line, and long rows scroll sideways instead.
    txtReport_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A file from another program may hold anything: invalid bytes show as replacement marks.
    txtReport_->setPlainText(
        QString::fromUtf8(report.data(), static_cast<qsizetype>(report.size())));
    commandOK_->setObjectName("CommandOK");
    commandOK_->setDefault(true);
    connect(commandOK_, &QPushButton::clicked, this, &QDialog::accept);
    ApplyOkCancelCaptions(*this, captions.common, language);

    auto* layout = new QVBoxLayout(this);
    // The stretch factor of 1 gives the text view all the height the window gains when it is
    // resized.
    layout->addWidget(txtReport_, 1);
    AddButtonRow(*layout, {commandOK_}, false);
    setSizeGripEnabled(true);
    // The size follows the dialog font, so the window opens at the same number of characters and
    // lines whatever the screen scale.
    resize(fontMetrics().averageCharWidth() * 80, fontMetrics().lineSpacing() * 22);
}

}  // namespace tvr7::gui
