/*
 * Takes the set time on the current day and on the next as the two candidate moments, and WaitFor
 * turns them into a wait.
 */
#pragma once

#include "shell/AlarmTimer.h"

#include <tuple>

// Every day at a time.
class DailyAlarmTimer final : public AlarmTimer {
public:
    DailyAlarmTimer(int hour_, int minute_, int second_) : hour(hour_), minute(minute_), second(second_) {}

    std::int32_t GetNextCallTime(LocalDateTime now) const override
    {
        using namespace std::chrono;
        // With 09:00:00 set and now 14:30, target is 09:00 today and the second candidate 09:00
        // tomorrow.
        const LocalDateTime target = floor<days>(now) + MakeTimeOfDay(hour, minute, second);
        return WaitFor(target, target + days{1}, now);
    }
    bool IsSameTime(const AlarmTimer& other) const override { return SameKindAndFields(*this, other); }
    auto Fields() const { return std::tie(hour, minute, second); }

    std::int32_t hour;
    std::int32_t minute;
    std::int32_t second;
};
