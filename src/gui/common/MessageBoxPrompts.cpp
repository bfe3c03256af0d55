/*
 * Answers the core's prompts with a modal QMessageBox. The message's icon maps to a Qt icon. Its
 * button set becomes an ordered list of answer, role and caption, and each caption is read in the
 * language that is current when the box is asked. After the box closes, the clicked button is
 * matched back to its answer by position in that list. askPassword never shows anything.
 */
#include "gui/common/MessageBoxPrompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tvr7::gui {

namespace {

using core::Answer;
using core::Buttons;
using core::Icon;

// Core::Icon::None, and any value the switch does not name, fall through to Qt's NoIcon.
QMessageBox::Icon BoxIcon(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Critical:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonChoice {
    Answer answer;
    QMessageBox::ButtonRole role;
    Caption caption;
};

// The order of the list matters to ask. It makes the first entry the default button, and the last
// entry is the answer when no added button matches the click. A button set the switch does not
// name falls back to a single OK.
std::vector<ButtonChoice> ChoicesFor(Buttons buttons, const CommonCaptions& c) {
    switch (buttons) {
        case Buttons::Ok:
            return {{Answer::Ok, QMessageBox::AcceptRole, c.ok}};
        case Buttons::OkCancel:
            return {{Answer::Ok, QMessageBox::AcceptRole, c.ok},
                    {Answer::Cancel, QMessageBox::RejectRole, c.cancel}};
        case Buttons::YesNo:
            return {{Answer::Yes, QMessageBox::YesRole, c.yes},
                    {Answer::No, QMessageBox::NoRole, c.no}};
        case Buttons::YesNoCancel:
            return {{Answer::Yes, QMessageBox::YesRole, c.yes},
                    {Answer::No, QMessageBox::NoRole, c.no},
                    {Answer::Cancel, QMessageBox::RejectRole, c.cancel}};
        case Buttons::RetryCancel:
            return {{Answer::Retry, QMessageBox::AcceptRole, c.retry},
                    {Answer::Cancel, QMessageBox::RejectRole, c.cancel}};
    }
    return {{Answer::Ok, QMessageBox::AcceptRole, c.ok}};
}

// Message texts mark line breaks with CR LF.
QString BoxText(const std::string& text) {
    // Only CR LF pairs are turned into "\n"; a lone LF is left as it is.
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

MessageBoxPrompts::MessageBoxPrompts(const core::LanguageState& language,
                                     const CommonCaptions& common)
    : language_(language), common_(common) {}

Answer MessageBoxPrompts::ask(const core::Message& message) {
    // The box is parented to whichever window is active when the question is asked.
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(BoxIcon(message.icon));
    box.setWindowTitle(
        QString::fromStdString(message.title.empty() ? kProgramTitle : message.title));
    box.setText(BoxText(message.text));
    auto choices = ChoicesFor(message.buttons, common_);
    std::vector<QAbstractButton*> added;
    for (const auto& choice : choices) {
        // Button pointers are pushed in the same order as the choices, so added[i] answers
        // choices[i].
        added.push_back(box.addButton(QString::fromStdString(choice.caption.in(language_.current)),
                                      choice.role));
    }
    // The list is never empty, because every branch of ChoicesFor returns at least one choice.
    // addButton with a text and a role creates a QPushButton, which makes this cast valid.
    box.setDefaultButton(static_cast<QPushButton*>(added.front()));
    box.exec();
    // Buttons are matched by pointer identity; if none matches, the loop ends without returning.
    for (std::size_t i = 0; i < added.size(); ++i) {
        if (box.clickedButton() == added[i]) return choices[i].answer;
    }
    // Closed with Escape or the title bar: the box's way out.
    return choices.back().answer;
}

// No password prompt exists here; every caller gets an empty optional.
std::optional<std::string> MessageBoxPrompts::askPassword() { return std::nullopt; }

}  // namespace tvr7::gui
