// Pictures of the link dialogs in both languages, for a person to look at. Runs only when
// TVR7_SHOTS_DIR names a folder to write them to.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "FakePortSource.h"
#include "ScriptedPrompts.h"
#include "gui/link/FrmComSet.h"
#include "gui/link/FrmPassWord.h"
#include "gui/link/FrmProgress.h"

using namespace tvr7;

namespace {

// The window is shown and must be exposed before grab, so the picture holds the drawn window.
// ".png" is added to the name.
void Save(QWidget& window, const QString& name) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QDir folder(qEnvironmentVariable("TVR7_SHOTS_DIR"));
    EXPECT_TRUE(window.grab().save(folder.filePath(name + ".png")));
}

}  // namespace

TEST(LinkDialogShots, SavesEachDialogInBothLanguages) {
    if (qEnvironmentVariableIsEmpty("TVR7_SHOTS_DIR")) GTEST_SKIP() << "TVR7_SHOTS_DIR not set";
    // Ports 1, 3 and 34 give the port list a two-digit entry.
    test::FakePortSource ports({1, 3, 34});
    test::ScriptedPrompts errors;
    for (core::UiLanguage lang : {core::UiLanguage::English, core::UiLanguage::Chinese}) {
        core::LanguageState language{lang, lang};
        QString suffix = lang == core::UiLanguage::English ? "-en" : "-zh";

        // Each dialog is built inside the loop, after language is set for that pass.
        gui::FrmComSet comSet(ports, 3, language, false);
        Save(comSet, "FrmComSet" + suffix);

        // This window gets two extra arguments, an empty callback among them; the one below is
        // built without them. The two pictures therefore show both forms of the window.
        gui::FrmProgress progress(
            lang == core::UiLanguage::English ? "Read data from radio" : "从对讲机读取数据",
            language, errors, nullptr, [] {});
        progress.SetProgressValue(42);
        Save(progress, "FrmProgress" + suffix);
        // Unload hides the window; LinkProgressTest shows that Escape and close() leave it shown.
        progress.Unload();

        gui::FrmProgress writing(
            lang == core::UiLanguage::English ? "Write data to radio" : "向对讲机写入数据",
            language, errors);
        writing.SetProgressValue(42);
        Save(writing, "FrmProgressWrite" + suffix);
        writing.Unload();

        // The remembered "ab" shows as two masked characters.
        gui::FrmPassWord password("ab", language);
        Save(password, "FrmPassWord" + suffix);
    }
}
