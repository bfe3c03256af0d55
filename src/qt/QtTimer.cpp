/*
 * Backs the core timer with a QTimer: each timeout calls notifyExpired, setEnabled starts or stops
 * it, and isEnabled reports whether it runs.
 */
#include "qt/QtTimer.h"

namespace tvr7::qt {

QtTimer::QtTimer(int intervalMs) {
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { notifyExpired(); });
}

void QtTimer::setEnabled(bool enabled) {
    if (enabled) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

bool QtTimer::isEnabled() const { return timer_.isActive(); }

}  // namespace tvr7::qt
