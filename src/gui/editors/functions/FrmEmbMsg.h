#pragma once

#include <QWidget>
#include <array>

#include "core/model/Views.h"
#include "gui/common/Captions.h"
#include "gui/common/EditorLoad.h"
#include "gui/common/EditorWindow.h"

class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace tvr7::core {
class Document;
}  // namespace tvr7::core

namespace tvr7::gui {

// The two lines of the embedded message the radio shows. A line is stored as soon as its box is
// left: 32 characters as they are, a shorter text followed by a NUL and blanks.
class FrmEmbMsg : public QWidget, public EditorWindow, private core::DocumentView {
    Q_OBJECT
public:
    FrmEmbMsg(core::Document& document, const CaptionTables& captions, QWidget* parent = nullptr);
    ~FrmEmbMsg() override;

    // Stores a line still being edited, as leaving its box would.
    void CommitOpenEditor() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kLines = 2;

    void CreateControls();
    void ApplyCaptions();
    void ShowLines();
    void ShowDocumentAgain() override { ShowLines(); }
    void StoreLine(int line);
    int LineOf(const QObject* box) const;
    bool HandleKeyPress(const QKeyEvent& key);
    void CloseWindow();

    core::Document& document_;
    const CaptionTables& captions_;

    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* CommandClose = nullptr;
    std::array<QLineEdit*, kLines> boxes_{};
    // Typed into since the line was last stored.
    std::array<bool, kLines> edited_{};

    EditorLoad load_{*this};
};

}  // namespace tvr7::gui
