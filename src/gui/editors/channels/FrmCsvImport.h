#pragma once

#include <QDialog>
#include <string>

#include "core/model/ChannelCsv.h"
#include "core/text/UiLanguage.h"
#include "gui/common/Captions.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tvr7::gui {

// The options of a channel import from a CSV file, asked after the file was chosen and before
// anything changes.
class FrmCsvImport : public QDialog {
    Q_OBJECT
public:
    FrmCsvImport(const std::string& fileName, const CaptionTables& captions,
                 core::UiLanguage language, QWidget* parent = nullptr);

    core::CsvImportOptions Options() const;

private:
    QLabel* lblFile_;
    QLabel* lblReplace_;
    QCheckBox* chkRenumber_;
    QPushButton* commandOK_;
    QPushButton* commandCancel_;
};

}  // namespace tvr7::gui
