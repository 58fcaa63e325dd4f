#pragma once

#include <chrono>
#include <functional>

// A local date and time: the wall-clock reading of the device's time zone,
// counted from 1970-01-01 00:00 of that zone, to the microsecond.
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;

// The device's wall clock and time zone. Displayed times and the alarm
// clock's moments come from here; durations never do (they use the engine's
// monotonic real time). The zone is the process's (TZ, else the system's),
// read again on each call. Main thread only.
class DeviceClock {
public:
    using Source = std::function<std::chrono::system_clock::time_point()>;

    // The source's reading when one is set, else the system clock's.
    static std::chrono::system_clock::time_point Now();
    // Replaces the wall clock (tests); none puts the system clock back.
    static void SetSource(Source source);

    // The zone's offset from UTC in force at the moment, daylight saving
    // included.
    static std::chrono::seconds UtcOffsetAt(std::chrono::sys_seconds moment);
    // Now() as the zone's local date and time, with the offset in force now.
    static LocalDateTime LocalNow();

private:
    static Source& source();
};
