#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/text/Messages.h"

namespace tvr7::core {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// One modal message box: text (CR LF for line breaks), title (empty: the program's title), and
// the message's name, by which the command line and tests answer it.
struct Message {
    std::string text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    std::string title;
    Msg id = Msg::Unnamed;
};

// Everything the core shows to a person goes through here: the windows answer with dialogs,
// the command-line tool from its options, tests from a script.
class Prompts {
public:
    virtual ~Prompts() = default;

    // Shows the message and returns the button chosen (Ok for a plain message).
    virtual Answer ask(const Message& message) = 0;

    // The programming-password question; nullopt when the user cancels.
    virtual std::optional<std::string> askPassword() = 0;

    // The progress window of a radio operation. `onCancel` is what the window's Cancel asks
    // for while a read runs; a write passes none and cannot be stopped half way.
    virtual void showProgress(const std::string& caption, std::function<void()> onCancel = {}) {
        (void)caption;
        (void)onCancel;
    }
    virtual void updateProgress(int percent) { (void)percent; }
    virtual void closeProgress() {}

    // Convenience for a message with only an OK button.
    void tell(std::string text, Icon icon = Icon::None, std::string title = {}) {
        ask(Message{std::move(text), icon, Buttons::Ok, std::move(title)});
    }
    // A message of the table, in the language given, with only an OK button.
    void tell(Msg id, UiLanguage language, Icon icon = Icon::None) {
        ask(Message{MessageText(id, language), icon, Buttons::Ok, {}, id});
    }
    // A question of the table, in the language given.
    Answer ask(Msg id, UiLanguage language, Buttons buttons, Icon icon = Icon::Question) {
        return ask(Message{MessageText(id, language), icon, buttons, {}, id});
    }
};

}  // namespace tvr7::core
