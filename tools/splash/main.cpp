// Paints the splash pictures StartE.jpg and StartC.jpg: tvr7-splash <output.jpg> <english|chinese>
// and the program's icon at one size: tvr7-splash <output.png> icon <pixels>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Size of the splash picture in pixels; every coordinate below is placed within it.
constexpr int kWidth = 480;
constexpr int kHeight = 300;

void PaintBackground(QPainter& painter) {
    // The vertical gradient runs from a lighter blue at the top to a near-black blue at the
    // bottom.
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(18, 52, 96));
    sky.setColorAt(1.0, QColor(6, 18, 38));
    painter.fillRect(0, 0, kWidth, kHeight, sky);
    // Radio waves spreading from the antenna.
    painter.setPen(QPen(QColor(120, 180, 240, 90), 3));
    for (int ring = 1; ring <= 4; ++ring) {
        int r = ring * 28;
        // The arcs are centred at (106, 34), the top of the antenna, with radii 28, 56, 84 and
        // 112. Qt angles are in sixteenths of a degree, so each arc runs from -40 to 60 degrees,
        // on the side facing the text.
        painter.drawArc(QRect(106 - r, 34 - r, 2 * r, 2 * r), -40 * 16, 100 * 16);
    }
}

void PaintRadio(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 44));
    painter.drawRoundedRect(QRect(100, 30, 12, 60), 4, 4);  // antenna
    painter.setBrush(QColor(58, 60, 66));
    painter.drawRoundedRect(QRect(70, 86, 90, 180), 14, 14);  // body
    painter.setBrush(QColor(150, 210, 170));
    painter.drawRoundedRect(QRect(84, 104, 62, 36), 4, 4);  // display
    painter.setBrush(QColor(90, 92, 100));
    // The keypad has 4 rows of 3 keys; each key is 16 pixels wide, spaced 20 pixels across and 24
    // pixels down.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            painter.drawRoundedRect(QRect(86 + col * 20, 154 + row * 24, 16, 16), 3, 3);
        }
    }
    painter.setBrush(QColor(200, 40, 40));
    painter.drawEllipse(QRect(138, 72, 12, 12));  // channel knob
}

void PaintTexts(QPainter& painter, bool chinese) {
    painter.setPen(Qt::white);
    QFont title("Sans", 40, QFont::Bold);
    painter.setFont(title);
    // The texts start at x = 190, to the right of the radio body, which ends at x = 160.
    painter.drawText(QRect(190, 70, 280, 70), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("TVR_7"));
    // The Chinese subtitle asks for a font family that carries CJK glyphs; the English texts use
    // "Sans".
    QFont subtitle(chinese ? "WenQuanYi Micro Hei" : "Sans", 15);
    painter.setFont(subtitle);
    painter.setPen(QColor(200, 220, 245));
    painter.drawText(
        QRect(192, 140, 280, 60), Qt::AlignLeft | Qt::TextWordWrap,
        chinese ? QStringLiteral("对讲机编程软件") : QStringLiteral("Radio Programming Software"));
    painter.setFont(QFont("Sans", 10));
    painter.setPen(QColor(150, 170, 200));
    painter.drawText(QRect(192, 240, 280, 30), Qt::AlignLeft,
                     QStringLiteral("136-174 · 200-260 · 400-480 MHz"));
}

// The shapes of data/desktop/tvr7.svg, drawn on a 48 by 48 grid.
void PaintIcon(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x12, 0x34, 0x60));
    painter.drawRoundedRect(QRectF(1, 1, 46, 46), 8, 8);
    QPen wave(QColor(0x78, 0xb4, 0xf0), 2, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(wave);
    painter.setBrush(Qt::NoBrush);
    // Two concentric quarter arcs, from 0 to 90 degrees, show waves above the antenna.
    painter.drawArc(QRectF(17, 9, 16, 16), 0, 90 * 16);
    painter.drawArc(QRectF(12, 4, 26, 26), 0, 90 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x28, 0x28, 0x2c));
    painter.drawRoundedRect(QRectF(17, 5, 4, 14), 1.5, 1.5);
    painter.setBrush(QColor(0x3a, 0x3c, 0x42));
    painter.drawRoundedRect(QRectF(12, 16, 22, 29), 4, 4);
    painter.setBrush(QColor(0x96, 0xd2, 0xaa));
    painter.drawRoundedRect(QRectF(15, 19, 16, 8), 1, 1);
    painter.setBrush(QColor(0x5a, 0x5c, 0x64));
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            painter.drawRoundedRect(QRectF(15 + col * 6, 30 + row * 6, 4, 4), 1, 1);
        }
    }
    painter.setBrush(QColor(0xc8, 0x28, 0x28));
    painter.drawEllipse(QPointF(30, 13), 2.5, 2.5);
}

int SaveIcon(const QString& path, int pixels) {
    // A size that is not a number converts to 0 and ends here with code 2.
    if (pixels <= 0) return 2;
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // The transparent fill keeps the corners outside the rounded square see-through in the PNG.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The scale maps the 48-unit grid onto the image; for example, 256 pixels gives a factor of
    // 5.33.
    painter.scale(pixels / 48.0, pixels / 48.0);
    PaintIcon(painter);
    painter.end();
    return image.save(path, "PNG") ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets the tool run with no display, and it must be set before
    // QGuiApplication is created.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Icon mode is recognised first: four arguments with "icon" as the second.
    if (argc == 4 && QString::fromLocal8Bit(argv[2]) == QLatin1String("icon")) {
        return SaveIcon(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[3]).toInt());
    }
    if (argc != 3) return 2;
    // Any language word other than "chinese" gives the English picture.
    bool chinese = QString::fromLocal8Bit(argv[2]) == QLatin1String("chinese");
    // RGB32 carries no alpha, which suits JPEG, saved here at quality 90.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintBackground(painter);
    PaintRadio(painter);
    PaintTexts(painter, chinese);
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[1]), "JPG", 90) ? 0 : 1;
}
