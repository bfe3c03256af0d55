#pragma once

#include <QDialog>
#include <string>

#include "core/text/UiLanguage.h"
#include "gui/common/Captions.h"

class QPlainTextEdit;
class QPushButton;

namespace tvr7::gui {

// What a channel import from a CSV file took and what it skipped, row by row, to read and copy.
class FrmCsvReport : public QDialog {
    Q_OBJECT
public:
    FrmCsvReport(const std::string& report, const CaptionTables& captions,
                 core::UiLanguage language, QWidget* parent = nullptr);

private:
    QPlainTextEdit* txtReport_;
    QPushButton* commandOK_;
};

}  // namespace tvr7::gui
