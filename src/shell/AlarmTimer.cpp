/*
 * Checks the fields of alarm timers, builds dates and times from them and turns a moment into
 * whole seconds to wait. A field out of range throws before a date is built from it.
 */
#include "shell/AlarmTimer.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

void CheckRange(const char* field, int value, int low, int high)
{
    if (value < low || value > high)
        throw std::out_of_range("alarm " + std::string(field) + " " + std::to_string(value) + " is outside " +
                                std::to_string(low) + " to " + std::to_string(high));
}

int LastDay(int year, int month)
{
    const std::chrono::year_month_day_last monthEnd{
        std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(monthEnd.day()));
}

// Day 31 in April throws under Exact but becomes the 30th under AnyMonth; 29 February 2023 becomes
// the 28th under LeapYear. The month is checked before LastDay, which needs a valid one.
std::chrono::year_month_day CheckedDate(int year, int month, int day, AlarmTimer::DayRule rule)
{
    CheckRange("year", year, 1, 9999);
    CheckRange("month", month, 1, 12);
    const int lastDay = LastDay(year, month);
    int longest = lastDay;
    if (rule == AlarmTimer::DayRule::AnyMonth)
        longest = 31;
    else if (rule == AlarmTimer::DayRule::LeapYear)
        longest = LastDay(2000, month);
    CheckRange("day", day, 1, longest);
    const int taken = day > lastDay ? lastDay : day;
    return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
           std::chrono::day{static_cast<unsigned>(taken)};
}

} // namespace

std::int32_t AlarmTimer::CeilSeconds(LocalDateTime target, LocalDateTime now)
{
    // Rounding up holds for the past too: a target 0.3 s ago gives 0, not -1.
    const double up = std::ceil(std::chrono::duration<double>(target - now).count());
    // Limited before the cast, since casting a double outside the 32-bit range is undefined.
    if (up >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (up <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(up);
}

// A target equal to now goes to next: a timer asked exactly at its moment gets the wait for the
// following one, not 0.
std::int32_t AlarmTimer::WaitFor(LocalDateTime target, LocalDateTime next, LocalDateTime now)
{
    return CeilSeconds(target > now ? target : next, now);
}

std::chrono::seconds AlarmTimer::MakeTimeOfDay(int hour, int minute, int second)
{
    CheckRange("hour", hour, 0, 23);
    CheckRange("minute", minute, 0, 59);
    CheckRange("second", second, 0, 59);
    return std::chrono::hours{hour} + std::chrono::minutes{minute} + std::chrono::seconds{second};
}

LocalDateTime AlarmTimer::MakeDateTime(int year, int month, int day, int hour, int minute, int second, DayRule rule)
{
    const std::chrono::local_days date{CheckedDate(year, month, day, rule)};
    return LocalDateTime{date + MakeTimeOfDay(hour, minute, second)};
}
