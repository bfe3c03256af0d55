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

private:
    QTimer timer_;
};

}  // namespace tvr7::qt
