#pragma once

#include <QDialog>
#include <string>

#include "core/link/ProgrammingPassword.h"
#include "core/text/UiLanguage.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tvr7::gui {

// "Program PassWord": the programming password the user gives for this run. It opens with the
// remembered password; OK remembers what was typed, Cancel leaves it as it was.
class FrmPassWord : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMaxLength = 4;

    FrmPassWord(core::ProgrammingPassword& password, const core::LanguageState& language,
                QWidget* parent = nullptr);

private:
    void CreateControls();
    void ChangShowByLanguage();
    void CommandOK_Click();

    core::ProgrammingPassword& password_;
    const core::LanguageState& language_;

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

}  // namespace tvr7::gui
