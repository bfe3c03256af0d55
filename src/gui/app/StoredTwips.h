#pragma once

class QWidget;

namespace tvr7::gui {

// Pixels back to twips (1/1440 inch) with the widget's logical DPI, for geometry that is stored.
int PixelsToTwipsX(int pixels, const QWidget& widget);
int PixelsToTwipsY(int pixels, const QWidget& widget);

}  // namespace tvr7::gui
