/*
 * Converts twips to pixels with the widget's logical DPI, rounding to the nearest pixel.
 */
#include "gui/common/Twips.h"

#include <QWidget>

namespace tvr7::gui {

namespace {

constexpr int kTwipsPerInch = 1440;

int Scale(int twips, int dotsPerInch) {
    // Adding half of 1440 before the integer division rounds to nearest. For example, 1000 twips
    // at 96 dpi give (96000 + 720) / 1440 = 67.
    return (twips * dotsPerInch + kTwipsPerInch / 2) / kTwipsPerInch;
}

}  // namespace

int TwipsToPixelsX(const QWidget& widget, int twips) { return Scale(twips, widget.logicalDpiX()); }

int TwipsToPixelsY(const QWidget& widget, int twips) { return Scale(twips, widget.logicalDpiY()); }

QSize TwipsToPixels(const QWidget& widget, int widthTwips, int heightTwips) {
    return {TwipsToPixelsX(widget, widthTwips), TwipsToPixelsY(widget, heightTwips)};
}

}  // namespace tvr7::gui
