/*
 * Shows the start-up picture in a frameless splash window centred on the primary screen. A
 * single-shot timer or a click on the picture closes it; both paths meet in Finish, which runs
 * once and then emits finished.
 */
#include "gui/app/frmSplash.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace tvr7::gui {

namespace {
constexpr int kSplashMilliseconds = 2000;
}

frmSplash::frmSplash(const QString& picturePath, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), picture1_(new QLabel(this)) {
    setObjectName("frmSplash");
    picture1_->setObjectName("Picture1");
    picture1_->installEventFilter(this);
    QPixmap picture(picturePath);
    if (!picture.isNull()) {
        picture1_->setPixmap(picture);
        picture1_->setFixedSize(picture.size());
    } else {
        // Without a picture the box keeps a fixed 480 by 300 size, so the window does not collapse
        // to nothing.
        picture1_->setFixedSize(480, 300);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture1_);

    timer1_.setObjectName("Timer1");
    timer1_.setSingleShot(true);
    timer1_.setInterval(kSplashMilliseconds);
    connect(&timer1_, &QTimer::timeout, this, &frmSplash::Finish);
}

void frmSplash::ShowNow() {
    adjustSize();
    if (QScreen* screen = QApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    show();
    // repaint paints at once instead of waiting for the event loop, so the picture is visible
    // before start-up goes on.
    repaint();
    timer1_.start();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture1_ && event->type() == QEvent::MouseButtonPress) {
        Finish();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmSplash::Finish() {
    // The timer and a click may both arrive; the flag turns the second into a no-op, so finished
    // is emitted once.
    if (finished_) return;
    finished_ = true;
    timer1_.stop();
    close();
    emit finished();
}

}  // namespace tvr7::gui
