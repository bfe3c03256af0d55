#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/Prompts.h"

namespace tvr7::test {

// Prompts that answer from a script: every message must have been expected, in order, and
// every expectation must be met by the end of the test.
class ScriptedPrompts : public core::Prompts {
public:
    ~ScriptedPrompts() override;

    void expect(std::string text, core::Answer answer = core::Answer::Ok);
    // A message known by its name rather than its text.
    void expect(core::Msg id, core::Answer answer = core::Answer::Ok);
    void expectPassword(std::optional<std::string> password);

    core::Answer ask(const core::Message& message) override;
    std::optional<std::string> askPassword() override;
    void showProgress(const std::string& caption, std::function<void()> onCancel = {}) override;
    void updateProgress(int percent) override;
    void closeProgress() override;

    // Everything shown, in order.
    std::vector<core::Message> shown;
    std::vector<int> progress;
    bool progressOpen = false;
    // What the progress window's Cancel would run; empty when it offers none.
    std::function<void()> progressCancel;

private:
    struct Expected {
        std::string text;
        core::Answer answer;
        std::optional<core::Msg> id;
    };
    std::deque<Expected> expected_;
    std::deque<std::optional<std::string>> passwords_;
};

}  // namespace tvr7::test
