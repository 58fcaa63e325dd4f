#pragma once

#include "shell/AlarmTimer.h"

#include <tuple>

// Every month at a day and time. A day the month lacks (31 in a 30-day
// month) is the month's last day in that month.
class MonthlyAlarmTimer final : public AlarmTimer {
public:
    MonthlyAlarmTimer(int day_, int hour_, int minute_, int second_)
        : day(day_), hour(hour_), minute(minute_), second(second_)
    {
    }

    std::int32_t GetNextCallTime(LocalDateTime now) const override
    {
        using namespace std::chrono;
        const year_month_day today{floor<days>(now)};
        const year_month thisMonth = today.year() / today.month();
        const year_month nextMonth = thisMonth + months{1};
        return WaitFor(At(thisMonth), At(nextMonth), now);
    }
    bool IsSameTime(const AlarmTimer& other) const override { return SameKindAndFields(*this, other); }
    auto Fields() const { return std::tie(day, hour, minute, second); }

    std::int32_t day;
    std::int32_t hour;
    std::int32_t minute;
    std::int32_t second;

private:
    LocalDateTime At(std::chrono::year_month month) const
    {
        return MakeDateTime(static_cast<int>(month.year()), static_cast<int>(static_cast<unsigned>(month.month())), day,
                            hour, minute, second, DayRule::AnyMonth);
    }
};
