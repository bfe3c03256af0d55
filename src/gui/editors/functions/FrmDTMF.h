#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/model/Views.h"
#include "core/view/DtmfTexts.h"
#include "gui/common/Captions.h"
#include "gui/common/EditorLoad.h"
#include "gui/common/EditorWindow.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace tvr7::core {
class Document;
}

namespace tvr7::gui {

// The DTMF window: encode and decode settings and the autodial memory on three pages. Lists,
// check boxes and code boxes store at once; Self ID when it is left; an autodial cell when its
// editor is left or another cell is entered.
class FrmDTMF : public QWidget, public EditorWindow, private core::DocumentView {
    Q_OBJECT
public:
    // The lists Combo1(i), by their index i.
    using ListIndex = core::dtmf::ListIndex;
    using enum core::dtmf::ListIndex;
    static constexpr int kListCount = 11;
    // The check boxes Check1(i): side tone, clear to transpond (hidden).
    static constexpr int kCheckCount = 2;
    // The code boxes Text1(i): begin and end of TX, remote stun, remote kill.
    static constexpr int kCodeCount = 4;
    static constexpr int kAutodialRows = 16;

    FrmDTMF(core::Document& document, const CaptionTables& captions, QWidget* parent = nullptr);
    ~FrmDTMF() override;

    // Stores Self ID or the autodial cell being edited, as leaving it would.
    void CommitOpenEditor() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Keys { Digits, Code };

    void CreateControls();
    QWidget* CreateEncodePage();
    QWidget* CreateDecodePage();
    QWidget* CreateAutodialPage();
    QComboBox* CreateList(int index);
    QLineEdit* CreateBox(const QString& name, int maxLength);
    void AddRow(QGridLayout& layout, QLabel*& label, QWidget& control, bool hidden = false);
    void FillLists();
    void ApplyCaptions();
    void InitGrid();

    // Shows the record; stores nothing (values without an entry were dropped when it loaded).
    void ShowRecord();
    // The record again; an autodial cell being edited is given up, as it was stored before.
    void ShowDocumentAgain() override;
    void ShowAutodial();
    void SelectList(int index, int entry);
    void SetCheck(int index, bool checked);
    std::int16_t& ListField(int index) const;

    void Combo1_Click(int index);
    void Check1_Click(int index);
    void Text1_Change(int index);
    void Text3_Change();
    void StoreSelfId();
    void EnterCell(int row, int column);
    void StoreAutodial();
    void PlaceEditor();
    bool FilterKey(QLineEdit& box, const QKeyEvent& key, Keys keys);

    core::Document& document_;
    const WindowCaptions& texts_;
    const CaptionTables& captions_;

    QTabWidget* SSTab1 = nullptr;
    std::array<QComboBox*, kListCount> Combo1{};
    std::array<QCheckBox*, kCheckCount> Check1{};
    std::array<QLineEdit*, kCodeCount> Text1{};
    QLineEdit* Text2 = nullptr;  // Self ID
    QLineEdit* Text3 = nullptr;  // stun code, hidden
    QTableWidget* Grid = nullptr;
    QLineEdit* Text4 = nullptr;  // the autodial cell editor
    QPushButton* CommandClose = nullptr;

    std::array<QLabel*, kListCount> listLabels_{};
    std::array<QLabel*, kCodeCount> codeLabels_{};
    QLabel* selfIdLabel_ = nullptr;
    QLabel* stunCodeLabel_ = nullptr;

    EditorLoad load_{*this};
    int editRow_ = 0;  // the autodial row being edited, 1..16; 0 = none
    int editColumn_ = 0;
    bool loading_ = true;
    bool storing_ = false;
};

}  // namespace tvr7::gui
