// Pictures of the CSV import options and report windows in both languages, for a person to
// look at. Runs only when TVR7_SCREENSHOT_DIR names a folder; nothing is compared.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "gui/common/Captions.h"
#include "gui/editors/channels/FrmCsvImport.h"
#include "gui/editors/channels/FrmCsvReport.h"

using namespace tvr7;

namespace {

// This waits for one round of pending events instead of waiting for the window to be exposed. The
// name passed in already carries its .png ending.
void Save(QWidget& window, const QString& name) {
    window.show();
    QApplication::processEvents();
    ASSERT_TRUE(
        window.grab().save(QDir(qEnvironmentVariable("TVR7_SCREENSHOT_DIR")).filePath(name)));
}

TEST(AppCsvDialogShots, OptionsAndReportInBothLanguages) {
    if (qEnvironmentVariable("TVR7_SCREENSHOT_DIR").isEmpty()) {
        GTEST_SKIP() << "TVR7_SCREENSHOT_DIR not set";
    }
    const gui::CaptionTables captions = gui::FillCaptionTables();
    // The report mixes taken rows, rows skipped with their reason, and a closing count, so one
    // picture shows each kind of line.
    const std::string report =
        "line 2: channel 1\nline 3: skipped, out of band: 146.52000 MHz is outside 400-480 MHz\n"
        "line 4: channel 2 (power 5.0W taken as High)\n"
        "line 5: skipped, mode: mode \"AM\" is neither FM nor NFM\n"
        "2 rows taken, 2 skipped\n";
    // Runs twice, English then Chinese. Each round saves FrmCsvImport and FrmCsvReport pictures
    // ending in -en.png or -zh.png.
    for (auto [chosen, suffix] :
         {std::pair{core::UiLanguage::English, "en"}, std::pair{core::UiLanguage::Chinese, "zh"}}) {
        gui::FrmCsvImport options("/home/user/plans/a rather long channel plan name.csv", captions,
                                  chosen);
        Save(options, QStringLiteral("FrmCsvImport-%1.png").arg(suffix));
        gui::FrmCsvReport shown(report, captions, chosen);
        Save(shown, QStringLiteral("FrmCsvReport-%1.png").arg(suffix));
    }
}

}  // namespace
