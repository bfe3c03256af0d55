#pragma once

#include <QDialog>

#include "gui/common/Captions.h"
#include "gui/common/EditorWindow.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tvr7::core {
class Document;
}  // namespace tvr7::core

namespace tvr7::gui {

class EditorHost;

// The model and band the document is made for. Choosing another band replaces the document by
// a new one of that band, after a warning: channel frequencies belong to a band.
class FrmModelInfo : public QDialog, public EditorWindow {
    Q_OBJECT
public:
    FrmModelInfo(core::Document& document, const CaptionTables& captions, EditorHost& host,
                 QWidget* parent = nullptr);

    // The lists change nothing until OK.
    void CommitOpenEditor() override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void ApplyCaptions();
    void ShowModelAndBand();
    void Command1_Click();
    void ChangeBand(const std::string& bandLabel);

    core::Document& document_;
    const CaptionTables& captions_;
    EditorHost& host_;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo1 = nullptr;  // model
    QComboBox* Combo2 = nullptr;  // band
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

}  // namespace tvr7::gui
