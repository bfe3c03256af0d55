#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "core/model/StepNames.h"
#include "core/model/Views.h"
#include "gui/common/EditorLoad.h"
#include "gui/common/EditorWindow.h"
#include "gui/editors/channels/ChannelEditState.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tvr7::core {
class Document;
struct ChannelRecord;
struct ShownList;
}  // namespace tvr7::core

namespace tvr7::gui {

// The channel detail window: every editable field of one channel position. It follows the
// grid's edit row, and its own channel selector moves that row. Stores at once.
class FrmCHInfoEdit : public QWidget,
                      public EditorWindow,
                      private core::ChannelDetailView,
                      private core::DocumentView {
    Q_OBJECT
public:
    FrmCHInfoEdit(core::Document& document, ChannelEditState& state, QWidget* parent = nullptr);
    ~FrmCHInfoEdit() override;

    // Shows the channel of the selected position; with followGrid the selector first takes
    // the shared edit row, otherwise the shared edit row takes the selector's position.
    void SetGridEditData(bool followGrid);
    // Captions of the current language, then the channel again.
    void ReShowByLanguage();
    // Stores the box or list that has the focus, as leaving it would.
    void CommitOpenEditor() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The lists Combo2(i), by their index i.
    enum ListIndex {
        kDecode = 0,
        kEncode = 1,
        kOptSignal = 2,
        kTxPower = 4,
        kSpacing = 5,
        kBusyLockout = 6,
        kPttId = 7,
        kSignalRelation = 9,
        kCall1 = 10,
        kCall2 = 11,
    };
    static constexpr std::array<int, 10> kListIndexes{0, 1, 2, 4, 5, 6, 7, 9, 10, 11};
    static constexpr int kListSlots = 12;
    static constexpr int kCheckCount = 3;

    void RedisplayChannel() override;
    // The channel of the shared edit row again.
    void ShowDocumentAgain() override;
    // The step of a store into the selected channel.
    core::StepName EditStep() const;

    void CreateControls();
    QComboBox* CreateList(int index, bool editable);
    void SetTabOrder();
    void FillChannelList();
    void ApplyCaptions();
    void ShowChannel(const core::ChannelRecord& channel);
    void ShowEmptyPosition();
    void ShowListValue(QComboBox& list, const core::ShownList& shown);
    void SetListEnabled(QComboBox& list, bool enabled);
    int SelectedPosition() const;

    void StoreFrequency(QLineEdit& box);
    void StoreListText(int index);
    // A list changed by the user or by the program: one user event.
    void OnListClicked(int index);
    void ListClicked(int index);
    void CheckClicked(int index, bool checked);
    void ChannelSelected();
    bool HandleKeyPress(QObject* watched, const QKeyEvent& key);
    void HandleFocusLost(QObject* watched, const QFocusEvent& focus);
    void HandleFocusIn(QObject* watched);

    core::Document& document_;
    ChannelEditState& state_;

    QComboBox* Combo1 = nullptr;  // channel position
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    std::array<QComboBox*, kListSlots> Combo2{};
    std::array<QCheckBox*, kCheckCount> Check1{};
    QPushButton* CommandClose = nullptr;

    QLabel* labelChannel_ = nullptr;
    QLabel* labelRx_ = nullptr;
    QLabel* labelTx_ = nullptr;
    std::array<QLabel*, kListSlots> listLabels_{};

    EditorLoad load_{*this};
    bool commitOnClick_ = true;
    bool storing_ = false;
};

}  // namespace tvr7::gui
