#pragma once

#include <QDialog>
#include <QString>
#include <array>

#include "core/model/RadioData.h"
#include "gui/common/Captions.h"
#include "gui/common/EditorWindow.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tvr7::core {
class Document;
}  // namespace tvr7::core

namespace tvr7::gui {

class FileDialogs;

// The factory alignment values as hexadecimal numbers. The window edits its own copy of the
// table; the document's table changes only on OK.
class FrmTestData : public QDialog, public EditorWindow {
    Q_OBJECT
public:
    static constexpr int kRowCount = 14;  // entries 14 and 15 have no row
    static constexpr int kVDV = 3;
    static constexpr int kDTX = 8;

    FrmTestData(core::Document& document, const CaptionTables& captions, FileDialogs& dialogs,
                QWidget* parent = nullptr);

    // The text a row's box ends up with: out-of-range and malformed texts corrected.
    static QString CorrectedText(int row, const QString& text);
    // The entry in upper-case hexadecimal, a negative one in four-digit two's complement.
    static QString HexForm(std::int16_t entry);

    // Nothing reaches the document before OK.
    void CommitOpenEditor() override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void ApplyCaptions();
    std::string FileFilter() const;
    void ShowRows();
    void ReadRows();
    void Text1_Change(int row);
    // False when the key is discarded.
    bool FilterKey(QLineEdit& box, const QKeyEvent& key);
    void CommandLoad_Click();
    void CommandSave_Click();
    void CommandOK_Click();

    core::Document& document_;
    const CaptionTables& captions_;
    FileDialogs& dialogs_;
    core::TestDataTable entries_{};

    std::array<QLabel*, kRowCount> Label1{};
    std::array<QLineEdit*, kRowCount> Text1{};
    QPushButton* CommandLoad = nullptr;
    QPushButton* CommandSave = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

}  // namespace tvr7::gui
