#pragma once

#include <optional>
#include <string>

namespace tvr7::core {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// One modal message box: text (CR LF for line breaks), title (empty: the program's title).
struct Message {
    std::string text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    std::string title;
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

    // The progress window of a radio operation.
    virtual void showProgress(const std::string& caption) { (void)caption; }
    virtual void updateProgress(int percent) { (void)percent; }
    virtual void closeProgress() {}

    // Convenience for a message with only an OK button.
    void tell(std::string text, Icon icon = Icon::None, std::string title = {}) {
        ask(Message{std::move(text), icon, Buttons::Ok, std::move(title)});
    }
};

}  // namespace tvr7::core
