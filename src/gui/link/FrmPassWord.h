#pragma once

#include <QDialog>
#include <string>

#include "core/text/UiLanguage.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;

namespace tvr7::gui {

// "Program PassWord": the programming password the user gives for this run. It opens with the
// remembered password; OK hands back the new one, Cancel leaves it as it was.
class FrmPassWord : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMaxLength = 4;

    FrmPassWord(const std::string& remembered, const core::LanguageState& language,
                QWidget* parent = nullptr);

    // After OK: the text typed, trailing blanks removed and cut at the first NUL.
    std::string password() const { return password_; }

private:
    void CreateControls();
    void ChangShowByLanguage();
    void CommandOK_Click();

    const core::LanguageState& language_;
    std::string password_;

    QSpacerItem* titleRoom_ = nullptr;  // keeps the dialog as wide as its title needs
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

}  // namespace tvr7::gui
