/*
 * Lets the owner's callback answer a message before the inner prompts see it, and reports progress
 * closing only after the inner window has closed.
 */
#include "qt/FilteredPrompts.h"

namespace tvr7::qt {

core::Answer FilteredPrompts::ask(const core::Message& message) {
    if (answers_) {
        if (std::optional<core::Answer> answer = answers_(message)) return *answer;
    }
    return inner_.ask(message);
}

void FilteredPrompts::closeProgress() {
    inner_.closeProgress();
    if (progressClosed_) progressClosed_();
}

}  // namespace tvr7::qt
