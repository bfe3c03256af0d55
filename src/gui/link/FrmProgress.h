#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "core/platform/Prompts.h"
#include "core/text/UiLanguage.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace tvr7::gui {

// The progress of a read or write: modal over the program while the exchange runs. The link
// engine starts the exchange once it is up and closes it at the end. A read can be stopped by
// its Cancel button (`onCancel`); a write cannot, and the window says so.
class FrmProgress : public QDialog {
    Q_OBJECT

public:
    // `caption` is the operation's title in the current language; `errors` reports a failing
    // routine by its tag.
    FrmProgress(std::string caption, const core::LanguageState& language, core::Prompts& errors,
                QWidget* parent = nullptr, std::function<void()> onCancel = {});

    // The bar at `percent` and the percentage label "n%".
    void SetProgressValue(int percent);
    // Closes the window at the end of the operation; the user cannot.
    void Unload();

public slots:
    void reject() override;

private:
    void Form_Load();
    void CreateControls();
    void ChangShowByLanguage();
    void justSize();
    void CommandCancelClick();

    const std::string caption_;
    const core::LanguageState& language_;
    core::Prompts& errors_;
    std::function<void()> onCancel_;

    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label1 = nullptr;              // "Completion percentage:"
    QLabel* Label2 = nullptr;              // "n%"
    QPushButton* CommandCancel = nullptr;  // a read only
    QLabel* Label3 = nullptr;              // a write only: it cannot be stopped
};

}  // namespace tvr7::gui
