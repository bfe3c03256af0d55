#pragma once

#include "core/platform/Clock.h"

namespace tvr7::test {

class FixedClock : public core::Clock {
public:
    explicit FixedClock(core::CalendarDate date = {2026, 3, 7}) : date_(date) {}
    core::CalendarDate today() const override { return date_; }

private:
    core::CalendarDate date_;
};

}  // namespace tvr7::test
