// Pictures of the Function Setup and Key Setting windows in both languages, for a person to look
// at. Runs only when TVR7_SCREENSHOT_DIR names a folder; the pictures are not compared.
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

#include "FunctionWindowFixture.h"

namespace tvr7::test {
namespace {

class FunctionsScreenshotTest : public FunctionWindowFixture {
protected:
    void SetUp() override {
        folder = qEnvironmentVariable("TVR7_SCREENSHOT_DIR");
        if (folder.isEmpty()) GTEST_SKIP() << "TVR7_SCREENSHOT_DIR not set";
    }
    void save(QWidget& window, const QString& name) {
        window.adjustSize();
        QApplication::processEvents();
        ASSERT_TRUE(window.grab().save(QDir(folder).filePath(name)));
    }
    QString folder;
};

TEST_F(FunctionsScreenshotTest, BothWindowsInBothLanguages) {
    for (auto [chosen, suffix] :
         {std::pair{core::UiLanguage::English, "en"}, std::pair{core::UiLanguage::Chinese, "zh"}}) {
        language.current = chosen;
        document.WorkingRecord.options.voxEnabled =
            static_cast<std::int16_t>(chosen == core::UiLanguage::English ? 1 : 0);
        save(openOptFeatures(), QStringLiteral("FrmOptFeatures-%1.png").arg(suffix));
        document.WorkingRecord.keys.pf1 = 3;
        save(openKeys(), QStringLiteral("FrmKeyAssignm-%1.png").arg(suffix));
        options.reset();
        keys.reset();
    }
}

}  // namespace
}  // namespace tvr7::test
