#pragma once

#include <QPointer>
#include <string>

#include "core/link/ProgrammingPassword.h"
#include "core/platform/Prompts.h"
#include "core/text/UiLanguage.h"
#include "gui/link/FrmProgress.h"

namespace tvr7::gui {

// The link's own windows behind core::Prompts: the progress window and the password dialog.
// Messages go to the prompts it wraps (the main window's message boxes), as do the error tags of
// the progress window.
class LinkPrompts : public core::Prompts {
public:
    // `password` is the link's remembered password, which the dialog opens with and changes on
    // OK; it must outlive this object.
    LinkPrompts(core::Prompts& messages, const core::LanguageState& language,
                core::ProgrammingPassword& password, QWidget* owner = nullptr);
    ~LinkPrompts() override;

    core::Answer ask(const core::Message& message) override;
    // FrmPassWord, modal: the remembered password after OK, nullopt on Cancel.
    std::optional<std::string> askPassword() override;
    // FrmProgress, modal over the program but returning at once, so the engine can start.
    void showProgress(const std::string& caption) override;
    void updateProgress(int percent) override;
    void closeProgress() override;

    // The progress window while it is up (tests look at it).
    FrmProgress* progressWindow() const { return progress_; }

private:
    core::Prompts& messages_;
    const core::LanguageState& language_;
    core::ProgrammingPassword& password_;
    QWidget* owner_;
    QPointer<FrmProgress> progress_;
};

}  // namespace tvr7::gui
