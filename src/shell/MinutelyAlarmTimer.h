/*
 * Takes the set second in the current minute and in the next as candidates for WaitFor.
 */
#pragma once

#include "shell/AlarmTimer.h"

#include <tuple>

// Every minute at a second.
class MinutelyAlarmTimer final : public AlarmTimer {
public:
    explicit MinutelyAlarmTimer(int second_) : second(second_) {}

    std::int32_t GetNextCallTime(LocalDateTime now) const override
    {
        using namespace std::chrono;
        // With second 10 and now 14:30:45, the candidates are 14:30:10 and 14:31:10.
        const LocalDateTime target = floor<minutes>(now) + MakeTimeOfDay(0, 0, second);
        return WaitFor(target, target + minutes{1}, now);
    }
    bool IsSameTime(const AlarmTimer& other) const override { return SameKindAndFields(*this, other); }
    auto Fields() const { return std::tie(second); }

    std::int32_t second;
};
