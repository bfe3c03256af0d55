#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/platform/Prompts.h"

namespace tvr7::core {

// Prompts that pass everything on and keep the id of the last message shown: the link engine
// talks through one, so the outcome of an operation can name the message that closed it.
class WatchedPrompts : public Prompts {
public:
    explicit WatchedPrompts(Prompts& inner) : inner_(inner) {}

    using Prompts::ask;

    Answer ask(const Message& message) override {
        lastShown_ = message.id;
        return inner_.ask(message);
    }
    std::optional<std::string> askPassword() override { return inner_.askPassword(); }
    void showProgress(const std::string& caption, std::function<void()> onCancel) override {
        inner_.showProgress(caption, std::move(onCancel));
    }
    void updateProgress(int percent) override { inner_.updateProgress(percent); }
    void closeProgress() override { inner_.closeProgress(); }

    Msg lastShown() const { return lastShown_; }
    void forget() { lastShown_ = Msg::Unnamed; }
    // The message that closes the operation when its caller, not the engine, is to show it.
    void leaveToCaller(Msg id) { lastShown_ = id; }

private:
    Prompts& inner_;
    Msg lastShown_ = Msg::Unnamed;
};

}  // namespace tvr7::core
