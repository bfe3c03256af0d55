/*
 * Test prompts that check each shown message against a queue of expectations and answer from it,
 * with a separate queue of password replies. Mismatches go through gtest's ADD_FAILURE and
 * EXPECT_EQ, so they fail the test without stopping it, and anything still queued is reported when
 * the object is destroyed.
 */
#include "ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace tvr7::test {

ScriptedPrompts::~ScriptedPrompts() {
    // Whatever is left in either queue at destruction fails the test, with one failure for each
    // unmet message.
    for (const Expected& e : expected_) ADD_FAILURE() << "expected message never shown: " << e.text;
    if (!passwords_.empty()) ADD_FAILURE() << "expected password question never asked";
}

void ScriptedPrompts::expect(std::string text, core::Answer answer) {
    expected_.push_back({std::move(text), answer, std::nullopt});
}

void ScriptedPrompts::expect(core::Msg id, core::Answer answer) {
    expected_.push_back({"message " + std::to_string(static_cast<int>(id)), answer, id});
}

void ScriptedPrompts::expectPassword(std::optional<std::string> password) {
    passwords_.push_back(std::move(password));
}

core::Answer ScriptedPrompts::ask(const core::Message& message) {
    shown.push_back(message);
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected message: " << message.text;
        // An unscripted message is still recorded in shown and answered with Cancel.
        return core::Answer::Cancel;
    }
    Expected next = expected_.front();
    expected_.pop_front();
    // An expectation made from a Msg compares only the ids, so its text may differ. One made from
    // text compares the text exactly.
    if (next.id) {
        EXPECT_EQ(*next.id, message.id) << message.text;
    } else {
        EXPECT_EQ(next.text, message.text);
    }
    return next.answer;
}

std::optional<std::string> ScriptedPrompts::askPassword() {
    if (passwords_.empty()) {
        ADD_FAILURE() << "unexpected password question";
        return std::nullopt;
    }
    std::optional<std::string> answer = passwords_.front();
    passwords_.pop_front();
    return answer;
}

void ScriptedPrompts::showProgress(const std::string&, std::function<void()> onCancel) {
    progressOpen = true;
    progressCancel = std::move(onCancel);
}
void ScriptedPrompts::updateProgress(int percent) { progress.push_back(percent); }
void ScriptedPrompts::closeProgress() {
    progressOpen = false;
    progressCancel = nullptr;
}

}  // namespace tvr7::test
