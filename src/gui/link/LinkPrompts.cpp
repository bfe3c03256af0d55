#include "gui/link/LinkPrompts.h"

#include "gui/link/FrmPassWord.h"
#include "gui/link/FrmProgress.h"

namespace tvr7::gui {

LinkPrompts::LinkPrompts(core::Prompts& messages, const core::LanguageState& language,
                         const std::string& rememberedPassword, QWidget* owner)
    : messages_(messages),
      language_(language),
      rememberedPassword_(rememberedPassword),
      owner_(owner) {}

LinkPrompts::~LinkPrompts() { closeProgress(); }

core::Answer LinkPrompts::ask(const core::Message& message) { return messages_.ask(message); }

std::optional<std::string> LinkPrompts::askPassword() {
    // Over the progress window when a read or write asks, so it stacks above it.
    QWidget* parent = progress_ ? static_cast<QWidget*>(progress_) : owner_;
    QPointer<FrmPassWord> dialog = new FrmPassWord(rememberedPassword_, language_, parent);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // Should the progress window have gone meanwhile, it took the dialog with it.
    if (!dialog) return std::nullopt;
    std::string password = dialog->password();
    delete dialog;
    if (!accepted) return std::nullopt;
    return password;
}

void LinkPrompts::showProgress(const std::string& caption, std::function<void()> onCancel) {
    closeProgress();
    progress_ = new FrmProgress(caption, language_, messages_, owner_, std::move(onCancel));
    progress_->show();
}

void LinkPrompts::updateProgress(int percent) {
    if (progress_) progress_->SetProgressValue(percent);
}

void LinkPrompts::closeProgress() {
    if (!progress_) return;
    FrmProgress* window = progress_;
    progress_ = nullptr;
    window->Unload();
    // Called from the link's handlers, never from one of the window's own.
    delete window;
}

}  // namespace tvr7::gui
