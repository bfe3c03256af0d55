#pragma once

#include <QTimer>

#include "core/platform/Timer.h"

namespace tvr7::qt {

// A window timer on QTimer: a fixed interval, enabling restarts it, and it keeps firing until
// disabled.
class QtTimer : public core::Timer {
public:
    explicit QtTimer(int intervalMs);

    void setEnabled(bool enabled) override;
    bool isEnabled() const override;
    // Milliseconds until the next expiry; -1 while disabled.
    int remainingMs() const { return timer_.remainingTime(); }

private:
    QTimer timer_;
};

}  // namespace tvr7::qt
