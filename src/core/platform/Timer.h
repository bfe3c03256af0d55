#pragma once

#include <functional>

namespace tvr7::core {

// A window timer with a fixed interval: enabling it (again) restarts the interval; on expiry
// the handler runs and the timer stays enabled until someone disables it.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;

    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

protected:
    void notifyExpired() {
        if (handler_) handler_();
    }

private:
    std::function<void()> handler_;
};

}  // namespace tvr7::core
