// Pictures of the Scan Information window and the three DTMF pages in both languages, for a
// person to look at. Runs only when TVR7_SCREENSHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QTableWidget>

#include "ScanDtmfWindowFixture.h"
#include "gui/editors/functions/FrmDTMF.h"
#include "gui/editors/functions/FrmScanInfo.h"

using namespace tvr7;

namespace {

// SetUp fills the document before any window opens: two channels, priority mode 1, revert channel
// 3, both DTMF codes, a group code and two DTMF memory entries. The pictures therefore show filled
// controls rather than defaults.
class ScanDtmfScreenshotTest : public test::ScanDtmfWindowFixture {
protected:
    void SetUp() override {
        folder = qEnvironmentVariable("TVR7_SCREENSHOT_DIR");
        // Skipping inside SetUp also skips the test body, so nothing is drawn or written unless a
        // folder is given.
        if (folder.isEmpty()) GTEST_SKIP() << "TVR7_SCREENSHOT_DIR not set";
        addChannel(1, "440");
        addChannel(2, "441");
        core::RadioData& record = document.WorkingRecord;
        record.scan.priorityMode = 1;
        record.scan.revertChannel = 3;
        record.dtmf.dtmfBotCode.assign("12E4");
        record.dtmf.remoteKillCode.assign("ABCDEF0123456789");
        record.dtmf.groupCode = 14;
        record.dtmfMemoryCount = 2;
        record.dtmfMemory[0].number = 3;
        record.dtmfMemory[0].digits.assignValueThenNul("5551234");
        record.dtmfMemory[1].number = 16;
        record.dtmfMemory[1].digits.assignValueThenNul("E0F");
    }

    void save(QWidget& window, const QString& name) {
        // Pending events are processed so layout and painting finish before grab takes the
        // picture.
        QApplication::processEvents();
        ASSERT_TRUE(window.grab().save(QDir(folder).filePath(name)));
    }

    QString folder;
};

TEST_F(ScanDtmfScreenshotTest, BothWindowsInBothLanguages) {
    for (auto [chosen, suffix] :
         {std::pair{core::UiLanguage::English, "en"}, std::pair{core::UiLanguage::Chinese, "zh"}}) {
        language.current = chosen;
        gui::FrmScanInfo scan(document, captions);
        show(scan);
        save(scan, QStringLiteral("FrmScanInfo-%1.png").arg(suffix));
        gui::FrmDTMF dtmf(document, captions);
        show(dtmf);
        auto* tabs = dtmf.findChild<QTabWidget*>("SSTab1");
        for (int page = 0; page < tabs->count(); ++page) {
            // Each page is made current before saving, because grab draws only the tab that is
            // shown.
            tabs->setCurrentIndex(page);
            if (page == 2) {  // the cell editor open over row 3
                auto* grid = dtmf.findChild<QTableWidget*>("Grid");
                QRect cell = grid->visualItemRect(grid->item(2, 1));
                // Row index 2 is the third row. Clicking its value cell opens the editor, which
                // then appears in the page 3 picture.
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            }
            save(dtmf, QStringLiteral("FrmDTMF-%1-%2.png").arg(page + 1).arg(suffix));
        }
    }
}

}  // namespace
