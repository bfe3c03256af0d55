#pragma once

#include <QDialog>

#include "core/text/UiLanguage.h"
#include "gui/common/Captions.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tvr7::gui {

// The language window: offers English, and Chinese too when the program started in Chinese.
// OK changes the interface language; the main window applies it when it is next activated.
class FrmSetLanguage : public QDialog {
    Q_OBJECT
public:
    FrmSetLanguage(core::LanguageState& language, const CaptionTables& captions,
                   QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Command1_Click();

    core::LanguageState& language_;
    const CaptionTables& captions_;
    QLabel* label1_;
    QComboBox* combo1_;
    QPushButton* command1_;
    QPushButton* command2_;
};

}  // namespace tvr7::gui
