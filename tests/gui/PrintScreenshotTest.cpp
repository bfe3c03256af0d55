// Pictures of the test data and print list windows and of the print preview in both languages,
// for a person to look at. Runs only when TVR7_SCREENSHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "AppFixture.h"
#include "DocumentFixture.h"
#include "gui/common/Captions.h"
#include "gui/print/FrmPrintList.h"
#include "gui/print/PrintDialogs.h"
#include "gui/testdata/FrmTestData.h"
#include "report/PrintReport.h"

namespace tvr7::test {
namespace {

// Skips unless TVR7_SCREENSHOT_DIR is set, and otherwise saves grabs of real windows as PNG files
// in that folder.
class PrintScreenshotTest : public DocumentFixture {
protected:
    void SetUp() override {
        folder = qEnvironmentVariable("TVR7_SCREENSHOT_DIR");
        // GTEST_SKIP in SetUp skips the test body as well.
        if (folder.isEmpty()) GTEST_SKIP() << "TVR7_SCREENSHOT_DIR not set";
    }
    void save(QWidget& window, const QString& name) {
        // Showing the window and processing events lets layout and painting finish before the
        // grab. A failed save fails the test.
        window.show();
        QApplication::processEvents();
        ASSERT_TRUE(window.grab().save(QDir(folder).filePath(name)));
    }

    QString folder;
    gui::CaptionTables captions = gui::FillCaptionTables();
    ScriptedFileDialogs dialogs;
};

TEST_F(PrintScreenshotTest, WindowsAndPreviewInBothLanguages) {
    document.workingTestData = {0x12, 0xFF, 0x80, 0x3FF, 1, 2, 3, 4, 0x400, 5, 6, 7, 8, 9};
    for (auto [chosen, suffix] :
         {std::pair{core::UiLanguage::English, "en"}, std::pair{core::UiLanguage::Chinese, "zh"}}) {
        language.current = chosen;
        gui::FrmTestData testData(document, captions, dialogs);
        save(testData, QStringLiteral("FrmTestData-%1.png").arg(suffix));
        // Real print dialogs are passed in, but the window is only grabbed and never used to
        // print.
        gui::FrmPrintList list(document, captions, std::make_unique<gui::QtPrintDialogs>());
        save(list, QStringLiteral("FrmPrintList-%1.png").arg(suffix));

        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewDialog preview(&printer);
        preview.resize(1200, 900);
        // Value-initialised and then filled with true, so every section is selected.
        report::PrintSelection all{};
        all.fill(true);
        // The preview emits paintRequested whenever it needs pages. Each request builds a new
        // report with the document and current language, and paints every section into the
        // preview's printer.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&](QPrinter* target) {
                             report::PrintReport report(document, captions);
                             report.Print(*target, all);
                         });
        save(preview, QStringLiteral("Preview-%1.png").arg(suffix));
    }
}

}  // namespace
}  // namespace tvr7::test
