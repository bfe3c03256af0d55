#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "core/model/RecordOperations.h"
#include "core/model/Views.h"
#include "gui/common/Captions.h"
#include "gui/common/EditorLoad.h"
#include "gui/common/EditorWindow.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace tvr7::core {
class Document;
}

namespace tvr7::gui {

// The Scan Information window: priority mode and channels, look-back, revert, dropout and dwell
// times. Every choice is stored at once; while it is open it keeps the priority channels of the
// record in step with the channels (the record operations ask it to).
class FrmScanInfo : public QWidget,
                    public EditorWindow,
                    private core::ScanView,
                    private core::DocumentView {
    Q_OBJECT
public:
    static constexpr int kTimeListCount = 4;  // look back A, look back B, dropout, dwell

    FrmScanInfo(core::Document& document, const CaptionTables& captions, QWidget* parent = nullptr);
    ~FrmScanInfo() override;

    // Rebuilds the group lists from the channels and reselects them, storing the result.
    void ReshowByCh();
    // Every choice is stored when it is made; nothing waits.
    void CommitOpenEditor() override {}

private:
    enum TimeList { kLookBackA = 0, kLookBackB = 1, kDropout = 2, kDwell = 3 };

    void Redisplay() override { ReshowByCh(); }
    // The record again, without the corrections opening stores.
    void ShowDocumentAgain() override;

    void CreateControls();
    QComboBox* CreateList(const QString& name);
    void ApplyCaptions();
    void FillTimeLists();
    // With `storeCorrections` (opening), a selection that differs from the record is stored.
    void ShowRecord(bool storeCorrections);
    void FillRevertList();
    void SelectRevert(int entry);
    void SelectGroup(int group);
    void ApplyEnabling();
    std::vector<int> ChannelsOfGroup(int group) const;
    std::int16_t& TimeField(int index) const;
    // Sets a list's selection as the program, then runs its click as the user's choice would.
    void Select(QComboBox& list, int index, const std::function<void()>& click);

    void Combo1_Click();
    void Combo2_Click(int group);
    void Combo3_Click(int index);
    void Combo4_Click();

    core::Document& document_;
    const WindowCaptions& texts_;
    const CaptionTables& captions_;

    QComboBox* Combo1 = nullptr;                         // priority mode
    std::array<QComboBox*, core::kGroupCount> Combo2{};  // priority channel of each group
    std::array<QComboBox*, kTimeListCount> Combo3{};
    QComboBox* Combo4 = nullptr;  // revert channel
    QPushButton* CommandClose = nullptr;

    QLabel* Label1 = nullptr;
    std::array<QLabel*, core::kGroupCount> Label2{};
    std::array<QLabel*, kTimeListCount> Label3{};
    QLabel* Label4 = nullptr;

    // The revert codes the list offers now, by list position.
    std::vector<int> revertCodes_;
    bool storesSelections_ = true;
    EditorLoad load_{*this};
};

}  // namespace tvr7::gui
