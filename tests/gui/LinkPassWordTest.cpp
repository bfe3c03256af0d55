/*
 * Tests the password dialog FrmPassWord and LinkPrompts::askPassword, which shows it. The dialog
 * opens with the remembered password masked and takes at most four characters. OK returns the text
 * without trailing blanks; Cancel keeps the old one. askPassword runs the dialog modally and
 * blocks. Each test therefore first queues a zero-delay timer, which finds the active modal widget
 * once the dialog's event loop runs, then types and clicks as a user would.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "ScriptedPrompts.h"
#include "gui/common/Twips.h"
#include "gui/link/FrmPassWord.h"
#include "gui/link/LinkPrompts.h"

using namespace tvr7;

namespace {

QLineEdit* TextBox(QWidget& dialog) { return dialog.findChild<QLineEdit*>("Text1"); }

void Click(QWidget& dialog, const char* button) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
}

// Answers the next modal password dialog as a user would.
void AnswerPasswordDialog(QString typed, const char* button) {
    // A zero-delay single shot runs only when an event loop runs, here the modal dialog's own, so
    // the dialog exists by then. typed and button are captured by value because the lambda runs
    // after this function has returned.
    QTimer::singleShot(0, [typed, button] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->objectName(), "FrmPassWord");
        // Clearing first makes the typed text replace the remembered password.
        TextBox(*dialog)->clear();
        QTest::keyClicks(TextBox(*dialog), typed);
        Click(*dialog, button);
    });
}

}  // namespace

TEST(FrmPassWord, OpensWithTheRememberedPasswordHiddenAndAtMostFourCharacters) {
    core::LanguageState language;
    gui::FrmPassWord dialog("ab", language);
    QLineEdit* text = TextBox(dialog);
    EXPECT_EQ(text->text(), "ab");
    EXPECT_EQ(text->displayText(), "**");
    QTest::keyClicks(text, "cdef");
    // "cdef" after "ab" stops at four characters, giving "abcd".
    EXPECT_EQ(text->text(), "abcd");
}

TEST(FrmPassWord, OkKeepsTheTextWithoutTrailingBlanksAndCancelKeepsTheOldOne) {
    core::LanguageState language;
    gui::FrmPassWord accepted("", language);
    QTest::keyClicks(TextBox(accepted), "Ab  ");
    Click(accepted, "CommandOK");
    EXPECT_EQ(accepted.result(), QDialog::Accepted);
    // The two trailing blanks are dropped.
    EXPECT_EQ(accepted.password(), "Ab");

    gui::FrmPassWord cancelled("xy", language);
    QTest::keyClicks(TextBox(cancelled), "z");
    Click(cancelled, "CommandCancel");
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_EQ(cancelled.password(), "xy");
}

TEST(FrmPassWord, CaptionsFollowTheLanguageAndTheLabelEndsBeforeTheTextBox) {
    struct Case {
        core::UiLanguage language;
        const char* title;
        const char* label;
        const char* ok;
    };
    for (const Case& c : {Case{core::UiLanguage::English, "Program PassWord", "PassWord", "&OK"},
                          Case{core::UiLanguage::Chinese, "编程密码", "密码", "确定(&O)"}}) {
        core::LanguageState language{c.language, c.language};
        gui::FrmPassWord dialog("", language);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* label = dialog.findChild<QLabel*>("Label1");
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title));
        // Room for the title beside the title bar's icon and three buttons.
        const int titleBar = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        // The width must fit the title text plus four title-bar heights, one each for the icon and
        // the three buttons.
        EXPECT_GE(dialog.width(),
                  dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) + 4 * titleBar);
        EXPECT_EQ(label->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(dialog.findChild<QPushButton*>("CommandOK")->text(), QString::fromUtf8(c.ok));
        // As in the port dialog, right() + 1 is the first column past the label; here the gap is
        // 50 twips.
        EXPECT_EQ(label->geometry().right() + 1 + gui::TwipsToPixelsX(dialog, 50),
                  TextBox(dialog)->x());
    }
}

TEST(LinkPrompts, AsksForThePasswordWithTheDialog) {
    test::ScriptedPrompts messages;
    core::LanguageState language;
    std::string remembered = "old";
    gui::LinkPrompts prompts(messages, language, remembered);

    AnswerPasswordDialog("12", "CommandOK");
    EXPECT_EQ(prompts.askPassword(), "12");

    AnswerPasswordDialog("99", "CommandCancel");
    // Cancel gives nullopt, not the remembered "old".
    EXPECT_EQ(prompts.askPassword(), std::nullopt);
}

TEST(LinkPrompts, AsksForThePasswordOverTheProgressWindow) {
    test::ScriptedPrompts messages;
    core::LanguageState language;
    std::string remembered;
    gui::LinkPrompts prompts(messages, language, remembered);
    prompts.showProgress("Read data from radio");

    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        // The password dialog is a child of the progress window, and the progress window stays
        // shown after the dialog closes.
        EXPECT_EQ(dialog->parentWidget(), prompts.progressWindow());
        QTest::keyClicks(TextBox(*dialog), "AB");
        Click(*dialog, "CommandOK");
    });
    EXPECT_EQ(prompts.askPassword(), "AB");
    EXPECT_TRUE(prompts.progressWindow()->isVisible());
    prompts.closeProgress();
}
