// The language window and the About windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "gui/app/FrmAbout.h"
#include "gui/app/FrmSetLanguage.h"
#include "gui/common/Captions.h"

namespace tvr7::test {
namespace {

using core::UiLanguage;

// Each entry's text, in index order.
QStringList Entries(const QComboBox& list) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) entries << list.itemText(i);
    return entries;
}

class AppLanguageWindowTest : public ::testing::Test {
protected:
    // Left at its default by the tests that want an English start.
    core::LanguageState language;
    gui::CaptionTables captions = gui::FillCaptionTables();
};

// With Chinese as the start language, both entries are offered, English first at index 0. OK
// changes only the current language, and the file name follows it, while start stays Chinese.
TEST_F(AppLanguageWindowTest, ChineseStartOffersBothLanguagesAndSwitchesToEnglish) {
    language = {UiLanguage::Chinese, UiLanguage::Chinese};
    gui::FrmSetLanguage window(language, captions);
    auto* list = window.findChild<QComboBox*>("Combo1");
    EXPECT_EQ(window.windowTitle(), "语言设置");
    EXPECT_EQ(window.findChild<QLabel*>("Label1")->text(), "语言选择");
    EXPECT_EQ(Entries(*list), (QStringList{"英语", "中文"}));
    EXPECT_EQ(list->currentText(), "中文");
    EXPECT_EQ(window.findChild<QPushButton*>("Command1")->text(), "确定(&O)");
    EXPECT_EQ(window.findChild<QPushButton*>("Command2")->text(), "取消(&C)");

    list->setCurrentIndex(0);
    window.findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(language.current, UiLanguage::English);
    EXPECT_EQ(language.start, UiLanguage::Chinese);
    EXPECT_EQ(language.fileName(), "english.ini");
}

// A start in English lists English alone, so Chinese cannot be chosen from there.
TEST_F(AppLanguageWindowTest, EnglishStartOffersOnlyEnglish) {
    gui::FrmSetLanguage window(language, captions);
    EXPECT_EQ(Entries(*window.findChild<QComboBox*>("Combo1")), QStringList{"English"});
}

// Cancel leaves the current language unchanged even after another entry was selected in the list.
TEST_F(AppLanguageWindowTest, CancelChangesNothing) {
    language = {UiLanguage::Chinese, UiLanguage::Chinese};
    gui::FrmSetLanguage window(language, captions);
    window.findChild<QComboBox*>("Combo1")->setCurrentIndex(0);
    window.findChild<QPushButton*>("Command2")->click();
    EXPECT_EQ(language.current, UiLanguage::Chinese);
}

// Return in the list moves focus on instead of confirming: the window stays open and the language
// is unchanged. The window is shown and activated first, so focus can move at all.
TEST_F(AppLanguageWindowTest, EnterInTheListMovesOnLikeTab) {
    gui::FrmSetLanguage window(language, captions);
    window.show();
    QApplication::setActiveWindow(&window);
    auto* list = window.findChild<QComboBox*>("Combo1");
    list->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(list, &enter);
    EXPECT_FALSE(list->hasFocus());
    EXPECT_EQ(language.current, UiLanguage::English);
    EXPECT_TRUE(window.isVisible());
}

// Each language has its own title and OK caption, while the program name label is the same in
// both. The version label starts with the language's word and ends in three dot-separated numbers,
// such as Version 1.2.3.
TEST_F(AppLanguageWindowTest, AboutWindowsShowTitleAndVersionInTheirLanguage) {
    struct Case {
        UiLanguage language;
        const char* title;
        const char* version;
        const char* ok;
    } cases[] = {
        {UiLanguage::English, "About TVR_7", "Version ", "&OK"},
        {UiLanguage::Chinese, "关于 TVR_7", "版本 ", "确定(&O)"},
    };
    for (const Case& c : cases) {
        gui::FrmAbout about(captions, c.language);
        EXPECT_EQ(about.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(about.findChild<QLabel*>("lblTitle")->text(), "TVR_7");
        QString version = about.findChild<QLabel*>("lblVersion")->text();
        EXPECT_TRUE(version.startsWith(QString::fromUtf8(c.version)));
        EXPECT_TRUE(version.contains(QRegularExpression(R"(\d+\.\d+\.\d+$)")))
            << version.toStdString();
        EXPECT_EQ(about.findChild<QPushButton*>("CommandOK")->text(), QString::fromUtf8(c.ok));
    }
}

}  // namespace
}  // namespace tvr7::test
