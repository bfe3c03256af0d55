#pragma once

#include "core/platform/Prompts.h"
#include "core/text/UiLanguage.h"
#include "gui/common/Captions.h"

namespace tvr7::gui {

inline constexpr const char* kProgramTitle = "TVR_7";

// The program's answers to the core's questions: modal message boxes with the icon and buttons
// each message names, button captions in the current interface language.
class MessageBoxPrompts : public core::Prompts {
public:
    MessageBoxPrompts(const core::LanguageState& language, const CommonCaptions& common);

    core::Answer ask(const core::Message& message) override;
    std::optional<std::string> askPassword() override;

private:
    const core::LanguageState& language_;
    const CommonCaptions& common_;
};

}  // namespace tvr7::gui
