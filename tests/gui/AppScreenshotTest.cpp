// The main window with the grid and the detail window filling a 1280 x 1024 screen, for a person
// to look at (QT_SCALE_FACTOR=1.5 shows them scaled). Runs only when TVR7_SCREENSHOT_DIR names
// a folder; the pictures are not compared with anything.
#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "AppFixture.h"

namespace tvr7::test {

class AppScreenshotTest : public MainWindowFixture {};

TEST_F(AppScreenshotTest, MainWindowGridAndDetailInBothLanguages) {
    const QString shots = qEnvironmentVariable("TVR7_SCREENSHOT_DIR");
    if (shots.isEmpty()) GTEST_SKIP() << "TVR7_SCREENSHOT_DIR not set";
    for (auto [chosen, suffix] :
         {std::pair{core::UiLanguage::English, "en"}, std::pair{core::UiLanguage::Chinese, "zh"}}) {
        Load(chosen);
        window->show();
        // A 1280 x 1024 screen, filled, at the scale QT_SCALE_FACTOR sets.
        window->resize(QSizeF(QSizeF(1280, 1024) / window->devicePixelRatioF()).toSize());
        QApplication::processEvents();
        window->OpenEditor(gui::EditorId::ChannelGrid);
        window->OpenEditor(gui::EditorId::ChannelDetail);
        QApplication::processEvents();
        ASSERT_TRUE(window->grab().save(
            QDir(shots).filePath(QStringLiteral("frmMain-grid-detail-%1.png").arg(suffix))));
        window->CloseCurAllWindows();
        window.reset();
    }
}

}  // namespace tvr7::test
