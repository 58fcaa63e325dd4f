/*
 * Takes the set minute and second in the current hour and in the next as candidates for WaitFor.
 */
#pragma once

#include "shell/AlarmTimer.h"

#include <tuple>

// Every hour at a minute and second.
class HourlyAlarmTimer final : public AlarmTimer {
public:
    HourlyAlarmTimer(int minute_, int second_) : minute(minute_), second(second_) {}

    std::int32_t GetNextCallTime(LocalDateTime now) const override
    {
        using namespace std::chrono;
        // With 20:00 set and now 14:50:10, floor gives 14:00:00, so the candidates are 14:20:00
        // and 15:20:00.
        const LocalDateTime target = floor<hours>(now) + MakeTimeOfDay(0, minute, second);
        return WaitFor(target, target + hours{1}, now);
    }
    bool IsSameTime(const AlarmTimer& other) const override { return SameKindAndFields(*this, other); }
    auto Fields() const { return std::tie(minute, second); }

    std::int32_t minute;
    std::int32_t second;
};
