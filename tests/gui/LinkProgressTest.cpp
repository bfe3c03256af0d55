/*
 * Tests the progress window FrmProgress and LinkPrompts, which owns it during a link transfer. The
 * window starts at 0 on a 0–100 bar, with the percentage in a label beside the caption. It ignores
 * Escape and close requests until Unload, and shows values given through SetProgressValue.
 * LinkPrompts shows it application-modal without blocking, forwards updates to it, passes message
 * prompts to the ScriptedPrompts it was given, and deletes the window on closeProgress. A read's
 * window carries a Cancel button that calls the given callback; a write's carries a note instead.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "ScriptedPrompts.h"
#include "gui/common/Twips.h"
#include "gui/link/FrmProgress.h"
#include "gui/link/LinkPrompts.h"

using namespace tvr7;

namespace {

// Finds the bar and both labels by object name; a name that is absent leaves its pointer null.
struct ProgressControls {
    explicit ProgressControls(QWidget& window)
        : bar(window.findChild<QProgressBar*>("ProgressBar1")),
          label(window.findChild<QLabel*>("Label1")),
          percent(window.findChild<QLabel*>("Label2")) {}
    QProgressBar* bar;
    QLabel* label;
    QLabel* percent;
};

}  // namespace

TEST(FrmProgress, StartsAtZeroWithCaptionsInEitherLanguage) {
    struct Case {
        core::UiLanguage language;
        const char* caption;
        const char* label;
    };
    test::ScriptedPrompts errors;
    for (const Case& c :
         {Case{core::UiLanguage::English, "Read data from radio", "Completion percentage:"},
          Case{core::UiLanguage::Chinese, "向对讲机写入数据", "完成进度:"}}) {
        core::LanguageState language{c.language, c.language};
        gui::FrmProgress window(c.caption, language, errors);
        ProgressControls controls(window);
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(controls.label->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(controls.percent->text(), "0%");
        EXPECT_EQ(controls.bar->minimum(), 0);
        EXPECT_EQ(controls.bar->maximum(), 100);
        EXPECT_EQ(controls.bar->value(), 0);
        // The label ends 10 twips before the percentage, on its line.
        EXPECT_EQ(controls.label->x() + controls.label->width() + gui::TwipsToPixelsX(window, 10),
                  controls.percent->x());
        EXPECT_EQ(controls.label->y(), controls.percent->y());
    }
}

TEST(FrmProgress, ShowsTheValueAndCannotBeClosedByTheUser) {
    test::ScriptedPrompts errors;
    core::LanguageState language;
    gui::FrmProgress window("Write data to radio", language, errors);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ProgressControls controls(window);

    window.SetProgressValue(98);
    EXPECT_EQ(controls.bar->value(), 98);
    EXPECT_EQ(controls.percent->text(), "98%");

    // Both Escape and close() leave the window shown; only Unload hides it.
    QTest::keyClick(&window, Qt::Key_Escape);
    window.close();
    EXPECT_TRUE(window.isVisible());
    window.Unload();
    EXPECT_FALSE(window.isVisible());
}

TEST(LinkPrompts, ShowsTheProgressModallyWithoutBlockingAndPassesMessagesOn) {
    test::ScriptedPrompts messages;
    core::LanguageState language;
    std::string remembered;
    gui::LinkPrompts prompts(messages, language, remembered);

    prompts.showProgress("Read data from radio");
    // A QPointer becomes null when its window is deleted, which lets the test see that
    // closeProgress deleted the window.
    QPointer<gui::FrmProgress> window = prompts.progressWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    // The window is application-modal, yet showProgress has already returned, so showing it does
    // not block.
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(window->windowTitle(), "Read data from radio");

    prompts.updateProgress(50);
    EXPECT_EQ(ProgressControls(*window).percent->text(), "50%");

    // ask is answered by the ScriptedPrompts given to LinkPrompts, which expects exactly this text
    // and answers Cancel.
    messages.expect("Check Connection. Retry or Cancel?", core::Answer::Cancel);
    EXPECT_EQ(prompts.ask({"Check Connection. Retry or Cancel?", core::Icon::Question,
                           core::Buttons::OkCancel, ""}),
              core::Answer::Cancel);

    prompts.closeProgress();
    EXPECT_FALSE(window);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // No window is left at this point, and the call must still return without effect.
    prompts.updateProgress(60);  // nothing left to update
}

TEST(LinkPrompts, AReadCanBeCancelledFromItsProgressWindowAWriteSaysItCannot) {
    test::ScriptedPrompts messages;
    std::string remembered;
    for (core::UiLanguage lang : {core::UiLanguage::English, core::UiLanguage::Chinese}) {
        core::LanguageState language{lang, lang};
        gui::LinkPrompts prompts(messages, language, remembered);
        int cancels = 0;
        prompts.showProgress("Read data from radio", [&] { ++cancels; });
        auto* cancel = prompts.progressWindow()->findChild<QPushButton*>("CommandCancel");
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(prompts.progressWindow()->findChild<QLabel*>("Label3"), nullptr);
        EXPECT_TRUE(cancel->isVisible());
        EXPECT_EQ(cancel->text(), lang == core::UiLanguage::English ? "&Cancel" : "取消(&C)");
        QTest::mouseClick(cancel, Qt::LeftButton);
        EXPECT_EQ(cancels, 1);
        // The click disables the button, so a second click cannot call the callback again.
        EXPECT_FALSE(cancel->isEnabled());  // the link closes the window at its next answer
        prompts.closeProgress();

        prompts.showProgress("Write data to radio");
        gui::FrmProgress* window = prompts.progressWindow();
        EXPECT_EQ(window->findChild<QPushButton*>("CommandCancel"), nullptr);
        auto* note = window->findChild<QLabel*>("Label3");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text(), lang == core::UiLanguage::English
                                    ? "A write cannot be stopped half way."
                                    : QString::fromUtf8("写入开始后不能中途停止。"));
        // The note must fit inside the window in both languages.
        EXPECT_TRUE(window->rect().contains(note->geometry()));
        prompts.closeProgress();
    }
}
