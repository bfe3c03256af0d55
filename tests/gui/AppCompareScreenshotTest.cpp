// Pictures of the Compare with Radio window and of the Program and Setting menus in both
// languages, for a person to look at. Runs only when TVR7_SCREENSHOT_DIR names a folder to write
// them to.
#include <gtest/gtest.h>

#include <QDir>
#include <QMenu>
#include <QTest>

#include "AppFixture.h"
#include "gui/link/FrmCompare.h"

namespace tvr7::test {
namespace {

class AppCompareScreenshotTest : public MainWindowFixture {
protected:
    // GTEST_SKIP in SetUp keeps the test body from running, so no window is built unless the
    // variable names a folder.
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("TVR7_SCREENSHOT_DIR")) {
            GTEST_SKIP() << "TVR7_SCREENSHOT_DIR not set";
        }
    }
    // Waits for the window system to expose the widget first, so the grab has something to show.
    // The picture is written as <name>.png in that folder. A failed wait ends only this call, and
    // a failed write is reported without stopping the loop.
    void Save(QWidget& shown, const QString& name) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
        QDir shots(qEnvironmentVariable("TVR7_SCREENSHOT_DIR"));
        EXPECT_TRUE(shown.grab().save(shots.filePath(name + ".png")));
    }
};

TEST_F(AppCompareScreenshotTest, SavesTheWindowAndTheMenusInBothLanguages) {
    const std::vector<core::FieldChange> changes = {
        {"channel 3 rxFrequency", "446.00625", "446.01875"},
        {"channel 3 txFrequency", "446.00625", "446.01875"},
        {"options timeOutTimer", "600 s", "Off"},
        {"embeddedMessage line1", "\"CALL 0042 BASE STATION NORTH\"", "\"\""},
        {"scan priorityChannel 2", "4", "none"},
    };
    // Each language gives four pictures: the window with the five changes, the Same window with an
    // empty change list, and the two menus. A Chinese name ends in -zh, for example
    // FrmCompareSame-zh.png.
    for (core::UiLanguage lang : {core::UiLanguage::English, core::UiLanguage::Chinese}) {
        const QString suffix = lang == core::UiLanguage::English ? "-en" : "-zh";
        for (bool same : {false, true}) {
            gui::FrmCompare compare(same ? std::vector<core::FieldChange>{} : changes, captions,
                                    lang);
            // With WA_DeleteOnClose turned off, a close cannot make Qt delete this object, which
            // lives on the stack and is destroyed at the end of the loop body.
            compare.setAttribute(Qt::WA_DeleteOnClose, false);
            compare.show();
            Save(compare, QString("FrmCompare%1%2").arg(same ? "Same" : "").arg(suffix));
        }
        // The menus belong to the main window, so it is built again in the language being
        // pictured.
        Load(lang);
        window->show();
        for (const char* name : {"mnuProgram", "mnuSet"}) {
            auto* menu = window->findChild<QMenu*>(name);
            // popup shows the menu as a window of its own at 40,40 inside the main window, and
            // that window is what Save grabs.
            menu->popup(window->mapToGlobal(QPoint(40, 40)));
            Save(*menu, QString(name) + suffix);
            menu->hide();
        }
    }
}

}  // namespace
}  // namespace tvr7::test
