/*
 * Waits for a single fixed moment, so unlike a repeating timer it has no later candidate to fall
 * back on.
 */
#pragma once

#include "shell/AlarmTimer.h"

#include <tuple>

// Once, at a local date and time.
class DateAlarmTimer final : public AlarmTimer {
public:
    DateAlarmTimer(int year_, int month_, int day_, int hour_, int minute_, int second_)
        : year(year_), month(month_), day(day_), hour(hour_), minute(minute_), second(second_)
    {
    }

    // 0 once the moment is not later than now.
    std::int32_t GetNextCallTime(LocalDateTime now) const override
    {
        const LocalDateTime target = MakeDateTime(year, month, day, hour, minute, second);
        // A target equal to now counts as reached and gives 0, so a past date never yields a
        // negative wait.
        return target > now ? CeilSeconds(target, now) : 0;
    }
    bool IsSameTime(const AlarmTimer& other) const override { return SameKindAndFields(*this, other); }
    // The tuple holds references to the members, so it must not outlive the timer.
    auto Fields() const { return std::tie(year, month, day, hour, minute, second); }

    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
    std::int32_t hour;
    std::int32_t minute;
    std::int32_t second;
};
