/*
 * Produces toolbar icons either from the desktop theme or from vector drawings painted on demand.
 * Each drawing function paints one picture on a 24-unit grid, using a shared palette and outline
 * pen. DrawingOf and ThemeNameOf map the enum to a drawing and to a theme name. DrawnIconEngine
 * wraps a drawing so that QIcon can ask it for pixmaps of any size; it scales the grid to that
 * size and greys the result for the disabled mode. ToolbarIconOf uses a theme icon when the theme
 * has one for the name, and the drawing otherwise.
 */
#include "gui/app/ToolbarIcons.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace tvr7::gui {
namespace {

// Every drawing is made on a 24 x 24 grid; the engine scales it to the size asked for.
constexpr double kGrid = 24.0;

const QColor kOutline(0x2e, 0x34, 0x36);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kBlue(0x34, 0x65, 0xa4);
const QColor kGreen(0x4e, 0x9a, 0x06);
const QColor kOrange(0xf5, 0x79, 0x00);
const QColor kRed(0xcc, 0x00, 0x00);
const QColor kGrey(0x88, 0x8a, 0x85);
const QColor kLightGrey(0xd3, 0xd7, 0xcf);

// Round caps and joins give the thin strokes rounded ends and corners where they meet.
QPen Outline(double width = 1.0) {
    return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws a sheet whose top-right corner is cut off by `fold` units. When fold is positive it also
// fills the grey triangle of the folded flap. With fold 0 the two corner points coincide, so the
// path is a plain rectangle and no flap is drawn.
void DrawPage(QPainter& p, const QRectF& page, double fold) {
    QPainterPath sheet;
    sheet.moveTo(page.topLeft());
    sheet.lineTo(page.right() - fold, page.top());
    sheet.lineTo(page.right(), page.top() + fold);
    sheet.lineTo(page.bottomRight());
    sheet.lineTo(page.bottomLeft());
    sheet.closeSubpath();
    p.setPen(Outline());
    p.setBrush(kPaper);
    p.drawPath(sheet);
    if (fold > 0) {
        p.setBrush(kLightGrey);
        // The flap runs from the cut's top point straight down by fold units, then right to the
        // sheet's edge. For the New page (right edge 18.5, top 2.5, fold 5) its corners are (13.5,
        // 2.5), (13.5, 7.5) and (18.5, 7.5).
        p.drawPolygon(QPolygonF({QPointF(page.right() - fold, page.top()),
                                 QPointF(page.right() - fold, page.top() + fold),
                                 QPointF(page.right(), page.top() + fold)}));
    }
}

void DrawNew(QPainter& p) {
    // The half-unit offsets put the 1-unit outline on pixel centres at the 24-pixel size, so its
    // edges fall on whole pixels. The green plus is centred at (12, 14), on the lower part of the
    // page.
    DrawPage(p, QRectF(5.5, 2.5, 13, 19), 5);
    p.setPen(QPen(kGreen, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 14), QPointF(15, 14));
    p.drawLine(QPointF(12, 11), QPointF(12, 17));
}

void DrawOpen(QPainter& p) {
    p.setPen(Outline());
    // The back of the folder, with its tab, is painted first; the slanted front flap is then
    // painted over it.
    p.setBrush(QColor(0xc4, 0xa0, 0x00));
    QPainterPath back;
    back.moveTo(2.5, 20.5);
    back.lineTo(2.5, 4.5);
    back.lineTo(9, 4.5);
    back.lineTo(11, 6.5);
    back.lineTo(19.5, 6.5);
    back.lineTo(19.5, 20.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(0xed, 0xd4, 0x00));
    p.drawPolygon(QPolygonF(
        {QPointF(2.5, 20.5), QPointF(6.5, 10.5), QPointF(22.5, 10.5), QPointF(19.5, 20.5)}));
}

void DrawSave(QPainter& p) {
    p.setPen(Outline());
    // Each later shape paints over the earlier ones: first the rounded body, then a grey block on
    // its top edge, a dark notch inside that block and a white panel at the bottom. Changing the
    // order hides parts.
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 1.5, 1.5);
    p.setBrush(kLightGrey);
    p.drawRect(QRectF(7.5, 3.5, 9, 6));
    p.setBrush(kOutline);
    p.drawRect(QRectF(13, 5, 2, 3));
    p.setBrush(kPaper);
    p.drawRect(QRectF(6.5, 12.5, 11, 8));
}

// A curved arrow to the left; the redo arrow is its mirror image.
void DrawUndo(QPainter& p) {
    QPainterPath arc;
    arc.moveTo(19, 18);
    arc.cubicTo(19, 10, 14, 8, 8, 9.5);
    p.setPen(QPen(kBlue, 2.6, Qt::SolidLine, Qt::RoundCap));
    // The arc is stroked with no brush, since a brush would fill the open path between its ends.
    // The head is then filled with no pen, so no outline separates it from the shaft.
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF({QPointF(3, 10.5), QPointF(9.5, 4.5), QPointF(10.5, 14.5)}));
}

void DrawRedo(QPainter& p) {
    // Translating by the grid width and then scaling x by -1 maps x to 24 - x, so the undo head's
    // tip at x = 3 lands at x = 21. The transform is not restored; the painter in
    // DrawnIconEngine::pixmap ends right after the drawing.
    p.translate(kGrid, 0);
    p.scale(-1, 1);
    DrawUndo(p);
}

void DrawPrint(QPainter& p) {
    p.setPen(Outline());
    p.setBrush(kPaper);
    p.drawRect(QRectF(6.5, 2.5, 11, 8));
    p.setBrush(kGrey);
    p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 1.5, 1.5);
    p.setBrush(kPaper);
    p.drawRect(QRectF(6.5, 14.5, 11, 7));
    p.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
    p.drawLine(QPointF(8.5, 19.2), QPointF(13.5, 19.2));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(18.5, 11), 1, 1);
}

// The handheld radio on the right of the read and write pictures.
void DrawRadio(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x28, 0x28, 0x2c));
    p.drawRoundedRect(QRectF(15.5, 1.5, 2.5, 6), 0.8, 0.8);
    p.setBrush(QColor(0x3a, 0x3c, 0x42));
    p.drawRoundedRect(QRectF(13.5, 6, 9, 16.5), 2, 2);
    p.setBrush(QColor(0x96, 0xd2, 0xaa));
    p.drawRect(QRectF(15, 8, 6, 4));
    p.setBrush(QColor(0x8a, 0x8c, 0x94));
    // Two rows of three keys: x steps by 2.25 from 15 to 19.5, and the rows sit at y 14 and 17.5,
    // all inside the body, which spans x 13.5 to 22.5.
    for (double y : {14.0, 17.5}) {
        for (double x : {15.0, 17.25, 19.5}) p.drawRect(QRectF(x, y, 1.5, 1.8));
    }
}

// A thick arrow along y = 14 between x = 1.5 and x = 12.5, its head on `headLeft`'s side.
void DrawArrow(QPainter& p, bool headLeft, const QColor& fill) {
    // The shaft spans x 7 to 12.5 and y 12 to 16. The head runs from the tip at x 1.5 to barbs at
    // y 8.5 and 19.5.
    QPolygonF arrow({QPointF(1.5, 14), QPointF(7, 8.5), QPointF(7, 12), QPointF(12.5, 12),
                     QPointF(12.5, 16), QPointF(7, 16), QPointF(7, 19.5)});
    if (!headLeft) {
        // Reflecting about x = 7 (14 - x) keeps the arrow between 1.5 and 12.5. The tip moves to
        // 12.5, just left of the radio body at 13.5, and the shaft's end moves to 1.5.
        for (QPointF& point : arrow) point.setX(14 - point.x());
    }
    // The outline is a darker shade of the fill, so each arrow gets a matching edge without a
    // second colour constant.
    p.setPen(QPen(fill.darker(140), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(arrow);
}

// Reading points the arrow away from the radio and writing points it toward the radio. The radio
// is drawn first, so the arrow lies on top.
void DrawReadRadio(QPainter& p) {
    DrawRadio(p);
    DrawArrow(p, true, kGreen);
}

void DrawWriteRadio(QPainter& p) {
    DrawRadio(p);
    DrawArrow(p, false, kOrange);
}

// A nine-pin serial plug seen from the front.
void DrawPortSettings(QPainter& p) {
    p.setPen(Outline());
    p.setBrush(kGrey);
    // A trapezoid, wider at the top. Five holes sit on the upper row at x 6 to 18, and four on the
    // lower row, shifted by 1.5, at x 7.5 to 16.5: nine in all.
    p.drawPolygon(QPolygonF(
        {QPointF(2.5, 7.5), QPointF(21.5, 7.5), QPointF(18.5, 17.5), QPointF(5.5, 17.5)}));
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    for (int pin = 0; pin < 5; ++pin) p.drawEllipse(QPointF(6 + 3 * pin, 11), 1, 1);
    for (int pin = 0; pin < 4; ++pin) p.drawEllipse(QPointF(7.5 + 3 * pin, 14.5), 1, 1);
}

void DrawCut(QPainter& p) {
    p.setPen(QPen(kGrey.darker(130), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 15), QPointF(16.5, 2.5));
    p.drawLine(QPointF(14.5, 15), QPointF(7.5, 2.5));
    // The two blades are drawn first and the rings after them. NoBrush keeps the rings hollow, so
    // the stroke is all that shows.
    p.setPen(QPen(kRed, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(7.5, 18), 3, 3);
    p.drawEllipse(QPointF(16.5, 18), 3, 3);
}

void DrawCopy(QPainter& p) {
    // The second sheet is drawn after the first and overlaps it down and to the right, so it
    // covers it. The lines are drawn only on that front sheet.
    DrawPage(p, QRectF(3.5, 2.5, 11, 14), 0);
    DrawPage(p, QRectF(9.5, 7.5, 11, 14), 0);
    p.setPen(QPen(kGrey, 1));
    for (double y : {11.0, 14.0, 17.0}) p.drawLine(QPointF(11.5, y), QPointF(18.5, y));
}

void DrawPaste(QPainter& p) {
    p.setPen(Outline());
    p.setBrush(QColor(0x8f, 0x59, 0x02));
    p.drawRoundedRect(QRectF(4.5, 4.5, 15, 18), 1.5, 1.5);
    p.setBrush(kPaper);
    p.drawRect(QRectF(7.5, 7.5, 9, 12.5));
    p.setBrush(kLightGrey);
    // The clip is drawn last so that it overlaps the top edges of the board and of the sheet.
    p.drawRoundedRect(QRectF(8.5, 2.5, 7, 4), 1, 1);
    p.setPen(QPen(kGrey, 1));
    for (double y : {11.0, 14.0, 17.0}) p.drawLine(QPointF(9.5, y), QPointF(14.5, y));
}

void DrawDelete(QPainter& p) {
    p.setPen(QPen(kRed, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 6), QPointF(18, 18));
    p.drawLine(QPointF(18, 6), QPointF(6, 18));
}

void DrawAbout(QPainter& p) {
    p.setPen(Outline());
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    // A white dot above a white bar on the blue disc forms an "i".
    p.drawEllipse(QPointF(12, 7.2), 1.7, 1.7);
    p.drawRoundedRect(QRectF(10.6, 10, 2.8, 8.5), 0.8, 0.8);
}

using Drawing = void (*)(QPainter&);

// The switch covers every enumerator. The return after it is reached only for a value outside the
// enum, which then gets the About drawing.
Drawing DrawingOf(ToolbarIcon which) {
    switch (which) {
        case ToolbarIcon::New:
            return DrawNew;
        case ToolbarIcon::Open:
            return DrawOpen;
        case ToolbarIcon::Save:
            return DrawSave;
        case ToolbarIcon::Undo:
            return DrawUndo;
        case ToolbarIcon::Redo:
            return DrawRedo;
        case ToolbarIcon::Print:
            return DrawPrint;
        case ToolbarIcon::ReadRadio:
            return DrawReadRadio;
        case ToolbarIcon::WriteRadio:
            return DrawWriteRadio;
        case ToolbarIcon::PortSettings:
            return DrawPortSettings;
        case ToolbarIcon::Cut:
            return DrawCut;
        case ToolbarIcon::Copy:
            return DrawCopy;
        case ToolbarIcon::Paste:
            return DrawPaste;
        case ToolbarIcon::Delete:
            return DrawDelete;
        case ToolbarIcon::About:
            return DrawAbout;
    }
    return DrawAbout;
}

// The freedesktop icon names; nullptr where no theme has a fitting picture.
const char* ThemeNameOf(ToolbarIcon which) {
    // The three radio pictures map to nullptr, so ToolbarIconOf uses the drawing for them in every
    // case.
    switch (which) {
        case ToolbarIcon::New:
            return "document-new";
        case ToolbarIcon::Open:
            return "document-open";
        case ToolbarIcon::Save:
            return "document-save";
        case ToolbarIcon::Undo:
            return "edit-undo";
        case ToolbarIcon::Redo:
            return "edit-redo";
        case ToolbarIcon::Print:
            return "document-print";
        case ToolbarIcon::Cut:
            return "edit-cut";
        case ToolbarIcon::Copy:
            return "edit-copy";
        case ToolbarIcon::Paste:
            return "edit-paste";
        case ToolbarIcon::Delete:
            return "edit-delete";
        case ToolbarIcon::About:
            return "help-about";
        case ToolbarIcon::ReadRadio:
        case ToolbarIcon::WriteRadio:
        case ToolbarIcon::PortSettings:
            return nullptr;
    }
    return nullptr;
}

// Greys a picture out and lightens it, as a disabled button shows it.
void Disable(QImage& image) {
    // The caller converts the image to ARGB32 first, so each scanline holds unpremultiplied QRgb
    // values. Each pixel's grey level is compressed to 128..213 (128 + gray/3) and its alpha is
    // halved, so a black opaque pixel becomes mid grey at half opacity.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = 128 + qGray(line[x]) / 3;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
        }
    }
}

// Holds only the drawing function. Every pixmap is painted afresh at the size asked for, and
// nothing is cached.
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(Drawing drawing) : drawing_(drawing) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // Painting goes through pixmap at the target rectangle's size, so both ways of drawing
        // give the same picture.
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    // QIcon asks for the size in device pixels at high-dpi scales, so one size is all we draw.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The block ends the painter before the image is converted or returned, so all drawing
            // on it is finished by then.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // Maps the grid onto the requested size. For 48 x 48 the scale is 2, so the New page's
            // left edge at 5.5 lands at 11 pixels. A size that is not square stretches the
            // picture.
            painter.scale(size.width() / kGrid, size.height() / kGrid);
            drawing_(painter);
        }
        if (mode == QIcon::Disabled) {
            // Disable reads pixels as plain QRgb, so the premultiplied image is first converted to
            // unpremultiplied ARGB.
            image = image.convertToFormat(QImage::Format_ARGB32);
            Disable(image);
        }
        return QPixmap::fromImage(image);
    }
    // Any size is honoured exactly, since the drawing scales to it.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new DrawnIconEngine(drawing_); }
    QString key() const override { return QStringLiteral("tvr7-drawn"); }

private:
    Drawing drawing_;
};

}  // namespace

// The QIcon takes ownership of the engine it is given.
QIcon DrawnToolbarIcon(ToolbarIcon which) { return QIcon(new DrawnIconEngine(DrawingOf(which))); }

QIcon ToolbarIconOf(ToolbarIcon which) {
    const char* themeName = ThemeNameOf(which);
    // The theme is asked first, so for every icon that has a theme name, the theme's picture wins
    // over the drawing.
    if (themeName && QIcon::hasThemeIcon(QString::fromLatin1(themeName))) {
        return QIcon::fromTheme(QString::fromLatin1(themeName));
    }
    return DrawnToolbarIcon(which);
}

}  // namespace tvr7::gui
