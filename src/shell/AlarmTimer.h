#pragma once

#include "shell/DeviceClock.h"

#include <cstdint>
#include <typeinfo>

// When an alarm calls: the next moment from a given now.
class AlarmTimer {
public:
    virtual ~AlarmTimer() = default;

    // Whole seconds from now until the next call, 0 when there is none.
    // Throws std::out_of_range when a field is outside its range.
    virtual std::int32_t GetNextCallTime(LocalDateTime now) const = 0;
    // Whether the other timer names the same moments: the same kind with
    // equal fields.
    virtual bool IsSameTime(const AlarmTimer& other) const = 0;

    // Which days a date takes.
    enum class DayRule {
        Exact,    // only the days of that month
        AnyMonth, // 1 to 31; a day the month lacks is its last day
        LeapYear, // the days the month has in a leap year; one it lacks
                  // this year (29 February) is its last day
    };

protected:
    // The wait from now to the target in seconds, taken up to the next
    // whole number (0.3 s gives 1); held to the 32-bit range. Counted in
    // double precision: in single precision a wait beyond 2^24 seconds (a
    // yearly alarm) could come out a second short and call twice.
    static std::int32_t CeilSeconds(LocalDateTime target, LocalDateTime now);
    // CeilSeconds to the target when it is later than now, else to the
    // next one.
    static std::int32_t WaitFor(LocalDateTime target, LocalDateTime next, LocalDateTime now);

    // The date and time of the fields; throws std::out_of_range for a month
    // outside 1 to 12, a day outside the days the rule takes, an hour
    // outside 0 to 23, a minute or second outside 0 to 59 or a year outside
    // 1 to 9999.
    static LocalDateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second,
                                      DayRule rule = DayRule::Exact);
    // The time of day; throws std::out_of_range as MakeDateTime.
    static std::chrono::seconds MakeTimeOfDay(int hour, int minute, int second);

    // Timer::Fields() ties the fields.
    template <typename Timer>
    static bool SameKindAndFields(const Timer& self, const AlarmTimer& other)
    {
        return typeid(other) == typeid(Timer) && static_cast<const Timer&>(other).Fields() == self.Fields();
    }
};
