#pragma once

#include <string>

namespace tvr7::core {

struct CalendarDate {
    int year = 2000;
    int month = 1;
    int day = 1;
};

// Today's date and its short written form, injectable so that new-document dates are testable.
class Clock {
public:
    virtual ~Clock() = default;
    virtual CalendarDate today() const = 0;
    // The short date form of the user's settings; ISO form unless an adapter knows better.
    virtual std::string shortDate(CalendarDate date) const;
};

// The machine's local calendar.
class SystemClock : public Clock {
public:
    CalendarDate today() const override;
};

// Two-digit, zero-padded decimal text ("07").
std::string TwoDigits(int value);

}  // namespace tvr7::core
