#pragma once

#include "shell/AlarmTimer.h"

#include <tuple>

// Every week at a day of the week (Sunday 0 to Saturday 6, taken modulo 7)
// and a time.
class WeeklyAlarmTimer final : public AlarmTimer {
public:
    WeeklyAlarmTimer(int dayOfWeek_, int hour_, int minute_, int second_)
        : dayOfWeek(dayOfWeek_), hour(hour_), minute(minute_), second(second_)
    {
    }

    // The target is today's date moved by (dayOfWeek modulo 7) minus
    // today's day of the week, which may move it back.
    std::int32_t GetNextCallTime(LocalDateTime now) const override
    {
        using namespace std::chrono;
        const local_days today = floor<days>(now);
        const int todayOfWeek = static_cast<int>(weekday{today}.c_encoding());
        const LocalDateTime target = today + days{dayOfWeek % 7 - todayOfWeek} + MakeTimeOfDay(hour, minute, second);
        return WaitFor(target, target + days{7}, now);
    }
    bool IsSameTime(const AlarmTimer& other) const override { return SameKindAndFields(*this, other); }
    auto Fields() const { return std::tie(dayOfWeek, hour, minute, second); }

    std::int32_t dayOfWeek;
    std::int32_t hour;
    std::int32_t minute;
    std::int32_t second;
};
