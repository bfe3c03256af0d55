// Pictures of the local message, embedded message and model information windows in both
// languages, for a person to look at. Runs only when TVR7_SCREENSHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "AppFixture.h"
#include "gui/editors/functions/FrmEMG.h"
#include "gui/editors/functions/FrmEmbMsg.h"
#include "gui/editors/functions/FrmModelInfo.h"

namespace tvr7::test {
namespace {

// Skips every test unless the folder variable is set. Save shows a widget, lets pending events
// run, grabs it into a PNG in that folder, and closes it.
class FunctionsMessageScreenshotTest : public MainWindowFixture {
protected:
    void SetUp() override {
        folder = qEnvironmentVariable("TVR7_SCREENSHOT_DIR");
        if (folder.isEmpty()) GTEST_SKIP() << "TVR7_SCREENSHOT_DIR not set";
    }
    void Save(QWidget& shown, const QString& name) {
        shown.show();
        // Pending events are handled first so that the grab sees the laid-out, painted window.
        QApplication::processEvents();
        ASSERT_TRUE(shown.grab().save(QDir(folder).filePath(name)));
        shown.close();
    }
    QString folder;
};

TEST_F(FunctionsMessageScreenshotTest, ThreeWindowsInBothLanguages) {
    // Each pass pairs a language with the file-name suffix, so each window yields an en and a zh
    // picture.
    for (auto [chosen, suffix] :
         {std::pair{core::UiLanguage::English, "en"}, std::pair{core::UiLanguage::Chinese, "zh"}}) {
        Load(chosen);
        document.localMessage.serialNumber.assign("2026010100000042");
        document.localMessage.productionDate.assignValueThenNul("2026-01-01");
        document.WorkingRecord.embeddedMessage.line1.assign("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
        document.WorkingRecord.embeddedMessage.line2.assignValueThenNul("WELCOME");
        // The windows are built after the fields are set, so each picture shows those values.
        gui::FrmEMG local(document, captions);
        Save(local, QStringLiteral("FrmEMG-%1.png").arg(suffix));
        gui::FrmEmbMsg message(document, captions);
        Save(message, QStringLiteral("FrmEmbMsg-%1.png").arg(suffix));
        // The model information window also takes the main window, unlike the other two.
        gui::FrmModelInfo model(document, captions, *window);
        Save(model, QStringLiteral("FrmModelInfo-%1.png").arg(suffix));
    }
}

}  // namespace
}  // namespace tvr7::test
