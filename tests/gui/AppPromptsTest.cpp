// Message boxes: the icon and buttons each message names, captions in the current language,
// and the answer of the button pressed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "gui/common/Captions.h"
#include "gui/common/MessageBoxPrompts.h"

namespace tvr7::test {
namespace {

using core::Answer;
using core::Buttons;
using core::Icon;

// What the message box showed when the timer fired: its title, its text, its icon and the caption
// of every one of its buttons, in the order the box lists them.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Presses the button with the given caption on the message box that opens next.
SeenBox AnswerNextBox(const QString& press, gui::MessageBoxPrompts& prompts,
                      const core::Message& message, Answer& answer) {
    SeenBox seen;
    // A zero-delay single shot runs only once control is back in an event loop, and here that is
    // the loop of the modal box that ask opens, so activeModalWidget returns that box; if no modal
    // box is up, the lambda returns and seen keeps its defaults.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        // Every caption is recorded, and the press matches the exact caption with its mnemonic
        // ampersand, so "&Cancel" matches but "Cancel" would not.
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
            if (button->text() == press) button->click();
        }
    });
    // The timer must be queued before this call, because ask does not return until a button has
    // closed the box.
    answer = prompts.ask(message);
    return seen;
}

TEST(AppPromptsTest, ButtonsIconsAndAnswers) {
    core::LanguageState language;
    gui::CaptionTables captions = gui::FillCaptionTables();
    gui::MessageBoxPrompts prompts(language, captions.common);
    struct Case {
        core::UiLanguage language;
        Icon icon;
        Buttons buttons;
        const char* press;
        Answer answer;
        QMessageBox::Icon boxIcon;
        // How many buttons the box must show for the Buttons value, for example three for
        // YesNoCancel.
        int buttonCount;
    } cases[] = {
        {core::UiLanguage::English, Icon::None, Buttons::Ok, "&OK", Answer::Ok, QMessageBox::NoIcon,
         1},
        {core::UiLanguage::English, Icon::Warning, Buttons::OkCancel, "&Cancel", Answer::Cancel,
         QMessageBox::Warning, 2},
        {core::UiLanguage::Chinese, Icon::Warning, Buttons::YesNoCancel, "否(&N)", Answer::No,
         QMessageBox::Warning, 3},
        {core::UiLanguage::English, Icon::Question, Buttons::YesNo, "&Yes", Answer::Yes,
         QMessageBox::Question, 2},
        {core::UiLanguage::English, Icon::Critical, Buttons::RetryCancel, "&Retry", Answer::Retry,
         QMessageBox::Critical, 2},
    };
    for (const Case& c : cases) {
        language.current = c.language;
        Answer answer = Answer::Ok;
        // The message has an empty fourth field and a CRLF text; the box is expected to show the
        // text with LF only and the title "TVR_7".
        core::Message message{"Line one\r\nLine two", c.icon, c.buttons, {}};
        // fromUtf8 keeps the Chinese caption "否(&N)" intact, so it can match the caption the box
        // shows in Chinese.
        SeenBox seen = AnswerNextBox(QString::fromUtf8(c.press), prompts, message, answer);
        EXPECT_EQ(answer, c.answer) << c.press;
        EXPECT_EQ(seen.icon, c.boxIcon);
        EXPECT_EQ(seen.buttons.size(), c.buttonCount);
        EXPECT_EQ(seen.text, "Line one\nLine two");
        EXPECT_EQ(seen.title, "TVR_7");
    }
}

TEST(AppPromptsTest, MessageTitleWhenGiven) {
    core::LanguageState language;
    gui::CaptionTables captions = gui::FillCaptionTables();
    gui::MessageBoxPrompts prompts(language, captions.common);
    // Starting from Cancel means an Ok result can only come from ask.
    Answer answer = Answer::Cancel;
    SeenBox seen =
        AnswerNextBox("&OK", prompts, {"Careful", Icon::Warning, Buttons::Ok, "Warning"}, answer);
    EXPECT_EQ(seen.title, "Warning");
    EXPECT_EQ(answer, Answer::Ok);
}

}  // namespace
}  // namespace tvr7::test
