#pragma once

#include "shell/AlarmTimer.h"

#include <tuple>

// Every year at a month, day and time. A day the month lacks (29 February
// in a common year) is the month's last day in that year.
class YearlyAlarmTimer final : public AlarmTimer {
public:
    YearlyAlarmTimer(int month_, int day_, int hour_, int minute_, int second_)
        : month(month_), day(day_), hour(hour_), minute(minute_), second(second_)
    {
    }

    std::int32_t GetNextCallTime(LocalDateTime now) const override
    {
        const int thisYear =
            static_cast<int>(std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(now)}.year());
        return WaitFor(MakeDateTime(thisYear, month, day, hour, minute, second, DayRule::LeapYear),
                       MakeDateTime(thisYear + 1, month, day, hour, minute, second, DayRule::LeapYear), now);
    }
    bool IsSameTime(const AlarmTimer& other) const override { return SameKindAndFields(*this, other); }
    auto Fields() const { return std::tie(month, day, hour, minute, second); }

    std::int32_t month;
    std::int32_t day;
    std::int32_t hour;
    std::int32_t minute;
    std::int32_t second;
};
