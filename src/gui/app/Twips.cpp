/*
 * Converts between twips and pixels for each axis using the widget's logical DPI, at 1440 twips to
 * the inch.
 */
#include "gui/app/Twips.h"

#include <QWidget>

namespace tvr7::gui {

namespace {
constexpr int kTwipsPerInch = 1440;
}

int TwipsToPixelsX(int twips, const QWidget& widget) {
    // Multiplying before dividing keeps precision, and the result truncates. 3000 twips at 96 DPI
    // is 288000 / 1440 = 200 pixels.
    return twips * widget.logicalDpiX() / kTwipsPerInch;
}
int TwipsToPixelsY(int twips, const QWidget& widget) {
    return twips * widget.logicalDpiY() / kTwipsPerInch;
}
int PixelsToTwipsX(int pixels, const QWidget& widget) {
    // A round trip can lose pixels: at 110 DPI one pixel becomes 13 twips, which converts back to
    // 0 pixels.
    return pixels * kTwipsPerInch / widget.logicalDpiX();
}
int PixelsToTwipsY(int pixels, const QWidget& widget) {
    return pixels * kTwipsPerInch / widget.logicalDpiY();
}

}  // namespace tvr7::gui
