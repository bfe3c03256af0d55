#pragma once

#include "core/platform/Timer.h"

namespace tvr7::test {

// A timer that expires only when the test says so, so that timeouts cost no wall time.
class ManualTimer : public core::Timer {
public:
    void setEnabled(bool enabled) override {
        enabled_ = enabled;
        if (enabled) ++starts;
    }
    bool isEnabled() const override { return enabled_; }

    // The interval has passed: runs the handler when the timer is enabled.
    void Expire() {
        if (enabled_) notifyExpired();
    }

    int starts = 0;

private:
    bool enabled_ = false;
};

}  // namespace tvr7::test
