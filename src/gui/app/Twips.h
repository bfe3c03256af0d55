#pragma once

class QWidget;

namespace tvr7::gui {

// Window geometry is given in twips (1/1440 inch); these convert with the screen's logical DPI.
int TwipsToPixelsX(int twips, const QWidget& widget);
int TwipsToPixelsY(int twips, const QWidget& widget);
int PixelsToTwipsX(int pixels, const QWidget& widget);
int PixelsToTwipsY(int pixels, const QWidget& widget);

}  // namespace tvr7::gui
