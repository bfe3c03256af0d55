#pragma once

#include <QSize>

class QWidget;

namespace tvr7::gui {

// Window geometry is given in twips (1/1440 inch); these convert with the widget's logical DPI.
int TwipsToPixelsX(const QWidget& widget, int twips);
int TwipsToPixelsY(const QWidget& widget, int twips);
QSize TwipsToPixels(const QWidget& widget, int widthTwips, int heightTwips);

}  // namespace tvr7::gui
