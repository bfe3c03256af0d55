#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "core/model/Views.h"
#include "gui/common/Captions.h"
#include "gui/common/EditorLoad.h"
#include "gui/common/EditorWindow.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tvr7::core {
class Document;
}

namespace tvr7::gui {

// The Key Setting window: a function for each programmable key, short press and held. Stores
// each choice at once; the alert key is refused while the alert is locked.
class FrmKeyAssignm : public QWidget,
                      public EditorWindow,
                      private core::KeyView,
                      private core::DocumentView {
    Q_OBJECT
public:
    FrmKeyAssignm(core::Document& document, const CaptionTables& captions,
                  QWidget* parent = nullptr);
    ~FrmKeyAssignm() override;

    // Shows the four keys. The alert-key rule has run where the record was loaded or the alert
    // was locked, so showing stores nothing.
    void SetShowData();
    void CommitOpenEditor() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kKeyCount = 4;

    void Redisplay() override;
    void ShowDocumentAgain() override;
    void CreateControls();
    void ApplyCaptions();
    std::int16_t& CodeOf(int key);
    // The entry a stored code shows as: the offered entry of the code's text, else "None".
    int EntryOfCode(int key, int code) const;
    // The code of a key list's entry, through the master list; -1 for no entry.
    int CodeOfEntry(int key, int entry) const;
    void StoreKey(int key);
    // Stores the key unless its list still shows what the stored code shows as.
    void ValidateKey(int key);
    void KeyChosen(int key);
    void CloseClicked();

    core::Document& document_;
    const CaptionTables& captions_;

    std::array<QComboBox*, kKeyCount> Combo1{};
    QComboBox* Combo2 = nullptr;  // every key function by code, never shown
    std::array<QLabel*, kKeyCount> labels_{};
    QPushButton* CommandClose = nullptr;

    bool showing_ = false;
    EditorLoad load_{*this};
};

}  // namespace tvr7::gui
