#pragma once

#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/RadioData.h"
#include "core/model/Views.h"
#include "gui/common/Captions.h"
#include "gui/common/EditorLoad.h"
#include "gui/common/EditorWindow.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tvr7::core {
class Document;
}

namespace tvr7::gui {

// The Function Setup window: the radio-wide settings, stored into the record at each change.
// Several settings are carried without being shown; they are displayed and stored all the same.
class FrmOptFeatures : public QWidget, public EditorWindow, private core::DocumentView {
    Q_OBJECT
public:
    FrmOptFeatures(core::Document& document, const CaptionTables& captions,
                   QWidget* parent = nullptr);
    ~FrmOptFeatures() override;

    // Stores the code box being typed in, as leaving it would.
    void CommitOpenEditor() override;

    // True when the index names no entry of the list.
    static bool NotInComboList(const QComboBox& list, int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // How a list's selection becomes its field.
    enum class StoreRule { TimeOut, Number, TextPosition, Index };
    struct List {
        const char* field;
        const char* caption;
        std::int16_t core::OptionFeatures::*member;
        StoreRule rule;
        QComboBox* box = nullptr;
        QLabel* label = nullptr;
    };
    struct Check {
        const char* name;
        const char* caption;
        std::int16_t core::OptionFeatures::*option;  // or, when null, a flag of RadioFlags
        std::int16_t core::RadioFlags::*flag;
        bool inverted;
        QCheckBox* box = nullptr;
    };
    struct CodeBox {
        const char* field;
        const char* caption;
        core::FixedText<16> core::OptionFeatures::*member;
        QLineEdit* box = nullptr;
        QLabel* label = nullptr;
    };

    void CreateControls();
    void CreateList(List& list);
    void CreateCheck(Check& check);
    void CreateCodeBox(CodeBox& code);
    QGroupBox* CreateFrame(const char* name);
    void LayOut();
    void FillLists();
    void ApplyCaptions();
    List& ListOf(std::string_view field);
    Check& CheckOf(std::string_view name);
    std::vector<std::string> ListCaptions(std::string_view field) const;

    // Shows the record; stores nothing (values without an entry were dropped when it loaded).
    void ShowRecord();
    void ShowDocumentAgain() override { ShowRecord(); }
    // Selects the entry (or none, for -1) without storing it.
    void ShowEntry(List& list, int entry);
    void ShowCheck(Check& check, bool on);
    void SaveOptFeat(const List& list);
    void SaveOptFeat(const Check& check);
    void SaveOptFeat(const CodeBox& code);
    void EnableVOX(int on);
    void EnablePttIdCodes(int timing);
    void PaintEnabled(QWidget& control, bool enabled);

    void ListClicked(List& list);
    void CheckClicked(Check& check);
    bool HandleCodeKey(QLineEdit& box, const QKeyEvent& key);
    void CloseClicked();

    core::Document& document_;
    const CaptionTables& captions_;

    std::vector<List> lists_;
    std::vector<Check> checks_;
    std::vector<CodeBox> codes_;
    QGroupBox* FrameVOX = nullptr;
    QGroupBox* FramePttId = nullptr;
    QGroupBox* FrameMode = nullptr;
    QWidget* hiddenControls_ = nullptr;
    QPushButton* CommandClose = nullptr;

    EditorLoad load_{*this};
};

}  // namespace tvr7::gui
