#pragma once

#include <QPointer>
#include <string>

#include "core/platform/Prompts.h"
#include "core/text/UiLanguage.h"
#include "gui/link/FrmProgress.h"

namespace tvr7::gui {

// The link's own windows behind core::Prompts: the progress window and the password dialog.
// Messages go to the prompts it wraps (the main window's message boxes), as do the error tags of
// the progress window.
class LinkPrompts : public core::Prompts {
public:
    // `rememberedPassword` is what the password dialog opens with; it must outlive this object
    // (the link's remembered password, which the engine updates from what askPassword returns).
    LinkPrompts(core::Prompts& messages, const core::LanguageState& language,
                const std::string& rememberedPassword, QWidget* owner = nullptr);
    ~LinkPrompts() override;

    core::Answer ask(const core::Message& message) override;
    // FrmPassWord, modal: the new password on OK, nullopt on Cancel.
    std::optional<std::string> askPassword() override;
    // FrmProgress, modal over the program but returning at once, so the engine can start; with
    // a Cancel button when `onCancel` is given.
    void showProgress(const std::string& caption, std::function<void()> onCancel = {}) override;
    void updateProgress(int percent) override;
    void closeProgress() override;

    // The progress window while it is up (tests look at it).
    FrmProgress* progressWindow() const { return progress_; }

private:
    core::Prompts& messages_;
    const core::LanguageState& language_;
    const std::string& rememberedPassword_;
    QWidget* owner_;
    QPointer<FrmProgress> progress_;
};

}  // namespace tvr7::gui
