#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "gui/common/Captions.h"
#include "gui/common/EditorWindow.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tvr7::core {
class Document;
}  // namespace tvr7::core

namespace tvr7::gui {

// The radio's own identification record, as the last record read brought it. It only displays:
// every control is disabled and nothing is written back. Rows the window keeps hidden still hold
// their texts, so the print report can load the window without showing it and read them all.
class FrmEMG : public QDialog, public EditorWindow {
    Q_OBJECT
public:
    // One row of the window: its label and the text its control shows.
    struct Row {
        QString caption;
        QString text;
        bool visible;
    };

    FrmEMG(core::Document& document, const CaptionTables& captions, QWidget* parent = nullptr);

    // Shows the document's local message record; the record itself is never changed.
    void ShowByData();
    // Every row from top to bottom, the frame's four rows last, hidden ones included.
    std::vector<Row> Rows() const;
    // The caption of the dealer frame.
    QString FrameCaption() const;

    // Nothing is edited here.
    void CommitOpenEditor() override {}

private:
    void CreateControls();
    QLabel* AddRow(QGridLayout& layout, const char* caption, QWidget& control, bool visible);
    void FillBandList();
    void ApplyCaptions();

    core::Document& document_;
    const CaptionTables& captions_;

    // Rows 1 to 11, then the frame's rows 12 to 15.
    struct RowControls {
        const char* caption;  // the English caption, which keys the caption table
        QLabel* label;
        QWidget* control;
    };
    std::vector<RowControls> rows_;

    QComboBox* modelList_ = nullptr;
    QComboBox* bandList_ = nullptr;
    QPlainTextEdit* maintained_ = nullptr;
    QGroupBox* Frame2 = nullptr;
    QPushButton* CommandClose = nullptr;
};

}  // namespace tvr7::gui
