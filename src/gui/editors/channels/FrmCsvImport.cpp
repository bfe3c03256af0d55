/*
 * Builds the dialog that asks for channel import options once a CSV file has been picked. Captions
 * come from the "FrmCsvImport" caption table in the given language. The dialog shows the file
 * name, a wrapping explanatory label and one renumber check box. OK accepts and Cancel rejects.
 * After the dialog returns, the caller reads the chosen options through Options.
 */
#include "gui/editors/channels/FrmCsvImport.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/CommonButtons.h"
#include "gui/common/EditorFrame.h"

namespace tvr7::gui {

FrmCsvImport::FrmCsvImport(const std::string& fileName, const CaptionTables& captions,
                           core::UiLanguage language, QWidget* parent)
    : QDialog(parent),
      lblFile_(new QLabel(this)),
      lblReplace_(new QLabel(this)),
      chkRenumber_(new QCheckBox(this)),
      commandOK_(new QPushButton(this)),
      commandCancel_(new QPushButton(this)) {
    setObjectName("FrmCsvImport");
    lblFile_->setObjectName("lblFile");
    lblReplace_->setObjectName("lblReplace");
    lblReplace_->setWordWrap(true);
    chkRenumber_->setObjectName("chkRenumber");
    commandOK_->setObjectName("CommandOK");
    commandOK_->setDefault(true);
    commandCancel_->setObjectName("CommandCancel");
    connect(commandOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);

    // Every caption in this dialog comes from the one window table, looked up by the dialog's
    // object name.
    const WindowCaptions& texts = captions.window("FrmCsvImport");
    auto text = [language](const Caption& caption) {
        return QString::fromStdString(caption.in(language));
    };
    setWindowTitle(text(texts.title));
    // The name alone: a long folder would only widen the window.
    lblFile_->setText(QFileInfo(QString::fromStdString(fileName)).fileName());
    // The label shows only the file name, so the tooltip keeps the full path within reach.
    lblFile_->setToolTip(QString::fromStdString(fileName));
    lblReplace_->setText(text(texts.control("lblReplace")));
    chkRenumber_->setText(text(texts.control("chkRenumber")));
    ApplyOkCancelCaptions(*this, captions.common, language);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblFile_);
    layout->addWidget(lblReplace_);
    // Half a text line of space sets the check box apart from the labels above and the buttons
    // below.
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(chkRenumber_);
    layout->addSpacing(fontMetrics().height() / 2);
    AddButtonRow(*layout, {commandOK_, commandCancel_});
    // About 52 average characters of minimum width leave the wrapping label room for a few words
    // per line.
    setMinimumWidth(fontMetrics().averageCharWidth() * 52);
}

// Reads the check box at the time of the call, so it reflects the user's choice only once the
// dialog has closed. Everything else in the options keeps its default.
core::CsvImportOptions FrmCsvImport::Options() const {
    core::CsvImportOptions options;
    options.renumber = chkRenumber_->isChecked();
    return options;
}

}  // namespace tvr7::gui
