/*
 * Gives today's date from the local calendar and writes dates as year-month-day: {2024, 3, 7}
 * becomes "2024-03-07".
 */
#include "core/platform/Clock.h"

#include <ctime>

namespace tvr7::core {

std::string TwoDigits(int value) {
    // Only the last two digits are kept, so 123 gives "23".
    std::string text = std::to_string(value % 100);
    return text.size() < 2 ? "0" + text : text;
}

std::string Clock::shortDate(CalendarDate date) const {
    return std::to_string(date.year) + "-" + TwoDigits(date.month) + "-" + TwoDigits(date.day);
}

CalendarDate SystemClock::today() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace tvr7::core
