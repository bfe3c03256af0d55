#pragma once

#include <functional>
#include <optional>

#include "core/platform/Prompts.h"

namespace tvr7::qt {

// Prompts that pass everything on, except the messages their owner answers itself, and that
// say when the progress window closes: that is when a radio operation that showed one ended.
class FilteredPrompts : public core::Prompts {
public:
    // The answer to a message that is not to be shown; nullopt for one that is.
    using Answers = std::function<std::optional<core::Answer>(const core::Message&)>;

    FilteredPrompts(core::Prompts& inner, Answers answers, std::function<void()> progressClosed)
        : inner_(inner), answers_(std::move(answers)), progressClosed_(std::move(progressClosed)) {}

    core::Answer ask(const core::Message& message) override;
    std::optional<std::string> askPassword() override { return inner_.askPassword(); }
    void showProgress(const std::string& caption, std::function<void()> onCancel) override {
        inner_.showProgress(caption, std::move(onCancel));
    }
    void updateProgress(int percent) override { inner_.updateProgress(percent); }
    void closeProgress() override;

private:
    core::Prompts& inner_;
    Answers answers_;
    std::function<void()> progressClosed_;
};

}  // namespace tvr7::qt
