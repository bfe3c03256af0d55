#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "core/model/BatchApply.h"
#include "core/storage/BatchFunctionSet.h"
#include "core/text/UiLanguage.h"
#include "gui/common/EditorWindow.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tvr7::core {
class Document;
}

namespace tvr7::gui {

// Batch channel edit: sets the offered functions over a range of channel positions in one
// apply (edit mode), and chooses which functions are offered (setup mode). The choice is the
// program's batch function set, written to BatchFun.ini whenever it changes.
class FrmCHBatch : public QDialog, public EditorWindow {
    Q_OBJECT
public:
    static constexpr int kRowCount = 19;  // function rows by byte of the set, 0..18
    static constexpr int kTextCount = 7;

    FrmCHBatch(core::Document& document, const core::LanguageState& language,
               std::string programFolder, core::BatchFunctionSet& functions,
               QWidget* parent = nullptr);

    void InitShowList();
    void ChangShowByLanguage();
    void SetShowData();
    void ShowBatchFun();
    bool setupMode() const { return setupMode_; }

    // Every box stores only on apply; leaving a box normalises it.
    void CommitOpenEditor() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    QWidget* CreateRangeArea();
    QFrame* CreateEditFrame();
    QFrame* CreateSetupFrame();
    QLineEdit* CreateText(const QString& name, int maxLength, int widthChars);
    QRadioButton* CreateOption(const QString& name, QButtonGroup*& group);
    QCheckBox* CreateCheck(const QString& name);
    QComboBox* CreateList(int index);
    QLabel* CreateLabel(const QString& name);
    QWidget* Labelled(QLabel* label, QWidget* box);

    QString Text(int key) const;
    void Guarded(const char* routine, const std::function<void()>& handler);

    // Events.
    void Option1_Click();
    void Option3_Click();
    void Check3_Click(int index);
    void Check1_Click(int index);
    void Check2_Click(int byte);
    void Text1_Change(int index);
    void Text2_Change(int index);
    void CommandFun_Click();
    void CommandSelAll_Click(bool tick);
    void CommandApply_Click();
    void CommandClose_Click();

    void NormaliseText2(int index);
    core::BatchParameters ReadParameters() const;
    void ShowRow(int byte, bool show);

    core::Document& document_;
    const core::LanguageState& language_;
    std::string programFolder_;
    core::BatchFunctionSet& functions_;
    bool setupMode_ = false;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    std::array<QLineEdit*, 2> Text1{};
    QCheckBox* Check4 = nullptr;

    QFrame* editFrame_ = nullptr;
    QFrame* setupFrame_ = nullptr;
    std::array<QLineEdit*, kTextCount> Text2{};
    std::array<QLabel*, 7> Label4{};
    std::array<QLabel*, kRowCount> Label3{};
    std::map<int, QWidget*> rows_;  // by byte: the row's controls
    std::array<QRadioButton*, 2> Option2{};
    std::array<QRadioButton*, 3> Option3{};
    std::array<QRadioButton*, 2> Option4{};
    std::array<QRadioButton*, 2> Option5{};
    std::array<QRadioButton*, 2> Option9{};
    std::array<QRadioButton*, 2> Option10{};
    std::array<QCheckBox*, 3> Check3{};
    std::array<QComboBox*, 7> Combo1{};
    std::map<int, QCheckBox*> Check1;  // 0 scan add, 3 talk around, 4 reverse
    std::map<int, QCheckBox*> Check2;  // setup boxes by box index

    QPushButton* CommandSelAll = nullptr;
    QPushButton* CommandSelNone = nullptr;
    QPushButton* CommandApply = nullptr;
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandFun = nullptr;
};

}  // namespace tvr7::gui
