// Paints the splash pictures StartE.jpg and StartC.jpg: tvr7-splash <output.jpg> <english|chinese>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 300;

void PaintBackground(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(18, 52, 96));
    sky.setColorAt(1.0, QColor(6, 18, 38));
    painter.fillRect(0, 0, kWidth, kHeight, sky);
    // Radio waves spreading from the antenna.
    painter.setPen(QPen(QColor(120, 180, 240, 90), 3));
    for (int ring = 1; ring <= 4; ++ring) {
        int r = ring * 28;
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
    painter.drawText(QRect(190, 70, 280, 70), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("TVR_7"));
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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) return 2;
    bool chinese = QString::fromLocal8Bit(argv[2]) == QLatin1String("chinese");
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintBackground(painter);
    PaintRadio(painter);
    PaintTexts(painter, chinese);
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[1]), "JPG", 90) ? 0 : 1;
}
