// Pictures of the two channel windows in both languages, for a person to look at. Runs only
// when TVR7_SCREENSHOT_DIR names a folder; the pictures are not compared with anything.
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

#include "ChannelWindowFixture.h"

using namespace tvr7;
using core::ChannelFieldCode;

namespace {

class ChannelScreenshotTest : public test::ChannelWindowFixture {
protected:
    // The folder is read before the fixture's own SetUp, so without it the test is skipped before
    // any grid is built.
    void SetUp() override {
        folder = qEnvironmentVariable("TVR7_SCREENSHOT_DIR");
        if (folder.isEmpty()) GTEST_SKIP() << "TVR7_SCREENSHOT_DIR not set";
        ChannelWindowFixture::SetUp();
        // Fills three positions so the pictures show a mix of cells: a digital decode tone, an
        // empty TX frequency with a tone, a signalling option and a narrow spacing.
        addChannel(1, "435.125");
        addChannel(2, "446.00625");
        addChannel(3, "440");
        core::SetChannelField(document, 1, 2, ChannelFieldCode::DecodeTone, "D023N", true);
        core::SetChannelField(document, 1, 3, ChannelFieldCode::TxFrequency, "", true);
        core::SetChannelField(document, 1, 3, ChannelFieldCode::DecodeTone, "88.5", true);
        channel(2)->optSignal = 2;  // FleetSync, as read from a radio
        core::SetChannelField(document, 1, 3, ChannelFieldCode::ChannelSpacing, "12.5K(Narrow)",
                              true);
    }

    void save(QWidget& window, const QString& name) {
        // Pending layout and paint events are handled first so the grab shows the window as it now
        // is; a failed save fails the test.
        QApplication::processEvents();
        ASSERT_TRUE(window.grab().save(QDir(folder).filePath(name)));
    }

    QString folder;
};

TEST_F(ChannelScreenshotTest, BothWindowsInBothLanguages) {
    for (auto [chosen, suffix] :
         {std::pair{core::UiLanguage::English, "en"}, std::pair{core::UiLanguage::Chinese, "zh"}}) {
        language.current = chosen;
        grid->ReShowChInfoByLanguage();
        // The grid is pictured with channel 2's tone editor open. The edit is then committed
        // before the detail window opens for the same channel.
        openEditor(2, 3);
        save(*grid, QStringLiteral("frmCommChInfo-%1.png").arg(suffix));
        grid->CommitOpenEditor();
        clickCell(2, 1);
        grid->findChild<QPushButton*>("CommandCHInfoEdit")->click();
        auto* detail = grid->findChild<gui::FrmCHInfoEdit*>();
        ASSERT_NE(detail, nullptr);
        detail->ReShowByLanguage();
        show(*detail);
        save(*detail, QStringLiteral("FrmCHInfoEdit-%1.png").arg(suffix));
        // The grid is shown and activated again so the next language pass starts from it.
        detail->close();
        show(*grid);
    }
}

}  // namespace
