#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/model/Views.h"
#include "gui/common/EditorLoad.h"
#include "gui/common/EditorWindow.h"
#include "gui/editors/channels/ChannelEditState.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tvr7::core {
class Document;
struct ChannelRecord;
}  // namespace tvr7::core

namespace tvr7::gui {

class FrmCHInfoEdit;

// The channel grid: one row per channel position of the current group, edited through small
// editors laid over the cells. Every store goes through SetChannelField.
class frmCommChInfo : public QWidget,
                      public EditorWindow,
                      private core::ChannelGridView,
                      private core::DocumentView {
    Q_OBJECT
public:
    static constexpr int kRowCount = 16;  // data rows; the header row is the table's header
    static constexpr int kMoreColumn = 10;

    frmCommChInfo(core::Document& document, ChannelEditState& state, QWidget* parent = nullptr);
    ~frmCommChInfo() override;

    void ShowAllFredata();
    void SetGridData();
    void reShowGrid(int row);
    void SetGridDataByValue(int row, int column, const QString& value);
    void ReShowChInfoByLanguage();
    bool FlexConcludeRx();
    void EnterGridEdit();
    void GridNextLine();
    void GridNextCol(int from);

    // Stores what an open in-cell editor holds and closes it; a write to the radio calls it.
    void CommitOpenEditor() override;

    // The child window became (or stopped being) the active one. Called by itself when it is a
    // top-level window or sits in a QMdiSubWindow; public for frames that activate otherwise.
    void FormActivate();
    void FormDeactivate();

    int currentRow() const;     // 1 .. 16
    int currentColumn() const;  // 0 .. 10
    QString cellText(int row, int column) const;

    QSize sizeHint() const override;

signals:
    // "More" or "Channel Edit": open the detail window, or bring it to the front when open.
    // Without a receiver the grid opens one itself, as a window of its own.
    void detailRequested();
    // ShowCHInfo of the main window: the channel-edit menu and its toolbar buttons follow.
    void showCHInfo(bool show);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RedisplayRow(int position) override;
    void RedisplayAll() override;
    // Every row again; the current cell, the scroll position and the caption stay.
    void ShowDocumentAgain() override;

    void CreateControls();
    QComboBox* CreateList(const char* name, bool editable);
    void InitShowGrid();
    void ChangShowByLanguage();
    void FitListColumns();
    void SetCaption();
    void SetShowEditData();
    void SaveShowGridData(bool hide);
    void FillRow(int row, const core::ChannelRecord& channel);
    void EmptyRow(int row);
    void SetCellText(int row, int column, const QString& text);
    void MoveTo(int row, int column);
    void CellEntered();
    void GridDoubleClicked();
    void GroupChanged();
    void ListClicked();
    void OpenDetailWindow();
    void CommandCHInfoEditClicked();
    void CloseWindow();

    bool Text1KeyPress(const QKeyEvent& key);
    bool ListKeyPress(QObject* list, const QKeyEvent& key);
    void TypeIntoCell(const QKeyEvent& key);
    void CancelCellEdit(QObject* editor);
    void EditorFocusLost(QObject* editor, const QFocusEvent& focus);
    void HookSubWindow();

    QComboBox* ListForColumn(int column) const;
    QWidget* EditorForColumn(int column) const;
    void PlaceOverCell(QWidget& editor, int row, int column, bool cellHeight);
    void KeepEditorOverItsCell();
    void SetListText(QComboBox& list, const QString& text);

    core::Document& document_;
    ChannelEditState& state_;

    QTableWidget* grid_ = nullptr;
    QLineEdit* Text1 = nullptr;
    QComboBox* Combo1_0 = nullptr;  // tone list, decode and encode
    QComboBox* Combo2_0 = nullptr;  // TX power
    QComboBox* Combo3_0 = nullptr;  // channel spacing
    QComboBox* Combo4_0 = nullptr;  // scan add
    QComboBox* Combo4_1 = nullptr;  // PTT ID
    QComboBox* Combo5_0 = nullptr;  // option signalling
    QComboBox* Combo6 = nullptr;    // group selector, hidden
    QLabel* Label1 = nullptr;       // its caption, hidden
    QPushButton* CommandCHInfoEdit = nullptr;
    QPushButton* CommandClose = nullptr;
    EditorLoad load_{*this};
    QPointer<FrmCHInfoEdit> ownDetail_;

    bool commitOnClick_ = true;
    bool firstActivation_ = true;
    int lastRow_ = 0;
    int lastColumn_ = 0;
    bool saving_ = false;
    bool afterDoubleClick_ = false;
    int extraWidth_ = 0;  // beyond the designed width, for the lists' longest entries
};

}  // namespace tvr7::gui
