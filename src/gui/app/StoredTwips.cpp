/*
 * Converts pixel geometry back to twips for each axis, using the widget's logical DPI, so that it
 * can be stored.
 */
#include "gui/app/StoredTwips.h"

#include <QWidget>

namespace tvr7::gui {

namespace {
constexpr int kTwipsPerInch = 1440;
}

int PixelsToTwipsX(int pixels, const QWidget& widget) {
    // Multiplying before the single division keeps precision, and the result truncates: 100 pixels
    // at 96 DPI gives 144000 / 96 = 1500 twips.
    return pixels * kTwipsPerInch / widget.logicalDpiX();
}
int PixelsToTwipsY(int pixels, const QWidget& widget) {
    return pixels * kTwipsPerInch / widget.logicalDpiY();
}

}  // namespace tvr7::gui
