// The toolbar's pictures: every one drawn, sharp at any scale and greyed when disabled.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "gui/app/ToolbarIcons.h"

namespace tvr7::test {
namespace {

using gui::ToolbarIcon;

// The fourteen icons the first test walks through; an icon missing from this list is never checked
// there.
constexpr ToolbarIcon kAll[] = {
    ToolbarIcon::New,          ToolbarIcon::Open,  ToolbarIcon::Save,      ToolbarIcon::Undo,
    ToolbarIcon::Redo,         ToolbarIcon::Print, ToolbarIcon::ReadRadio, ToolbarIcon::WriteRadio,
    ToolbarIcon::PortSettings, ToolbarIcon::Cut,   ToolbarIcon::Copy,      ToolbarIcon::Paste,
    ToolbarIcon::Delete,       ToolbarIcon::About,
};

// Renders an icon at a logical 24 x 24, and scale multiplies the pixel size. The picture is
// converted to ARGB32 so that image equality and qAlpha work on the same layout for every icon.
QImage Drawn(ToolbarIcon which, QIcon::Mode mode = QIcon::Normal, qreal scale = 1.0) {
    return gui::DrawnToolbarIcon(which)
        .pixmap(QSize(24, 24), scale, mode)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// Counts pixels whose alpha is above 128, as a measure of how much of the picture was drawn.
int OpaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 128;
    }
    return count;
}

}  // namespace

TEST(ToolbarIconsTest, EveryPictureIsDrawnDistinctAndGreyedWhenDisabled) {
    std::vector<QImage> seen;
    for (ToolbarIcon which : kAll) {
        const int index = static_cast<int>(which);
        QImage normal = Drawn(which);
        // More than 24 such pixels out of 576 means the icon is more than a blank or a single
        // row's worth of pixels.
        EXPECT_GT(OpaquePixels(normal), 24) << "icon " << index;
        for (const QImage& other : seen) EXPECT_NE(normal, other) << "icon " << index;
        seen.push_back(normal);

        QImage disabled = Drawn(which, QIcon::Disabled);
        EXPECT_NE(disabled, normal) << "icon " << index;
        QRgb sample = 0;
        // The row loop stops at the first row holding any visible pixel. The inner loop keeps the
        // last visible pixel of that row, and the check needs it to have equal red and blue, as a
        // grey would.
        for (int y = 0; y < disabled.height() && !sample; ++y) {
            for (int x = 0; x < disabled.width(); ++x) {
                if (qAlpha(disabled.pixel(x, y)) > 0) sample = disabled.pixel(x, y);
            }
        }
        EXPECT_EQ(qRed(sample), qBlue(sample)) << "icon " << index << " keeps its colour";
    }
}

TEST(ToolbarIconsTest, PicturesAreDrawnAtTheScreensScale) {
    QImage scaled = Drawn(ToolbarIcon::Save, QIcon::Normal, 1.5);
    EXPECT_EQ(scaled.size(), QSize(36, 36));
    // At 1.5 the picture is 36 x 36, 2.25 times the area. More than twice the opaque pixels shows
    // the shape fills the larger image.
    EXPECT_GT(OpaquePixels(scaled), OpaquePixels(Drawn(ToolbarIcon::Save)) * 2);
}

TEST(ToolbarIconsTest, ThePicturesWithoutAThemeNameAreAlwaysOurs) {
    // ReadRadio and WriteRadio must come out exactly as the drawn pictures, whatever icon theme is
    // installed.
    for (ToolbarIcon which : {ToolbarIcon::ReadRadio, ToolbarIcon::WriteRadio}) {
        EXPECT_EQ(gui::ToolbarIconOf(which)
                      .pixmap(QSize(24, 24))
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32),
                  Drawn(which));
    }
}

}  // namespace tvr7::test
