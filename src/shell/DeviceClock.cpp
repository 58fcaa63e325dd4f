/*
 * Reads the wall clock through a replaceable source and adds the zone's offset to get local time.
 */
#include "shell/DeviceClock.h"

#include <utility>

#include "core/TimeZoneOffset.h"

std::chrono::system_clock::time_point DeviceClock::Now()
{
    const Source& clock = source();
    return clock ? clock() : std::chrono::system_clock::now();
}

void DeviceClock::SetSource(Source clock) { source() = std::move(clock); }

std::chrono::seconds DeviceClock::UtcOffsetAt(std::chrono::sys_seconds moment) { return TimeZoneOffset::At(moment); }

LocalDateTime DeviceClock::LocalNow()
{
    using namespace std::chrono;
    // Floored rather than cast, so moments before 1970 also round towards the past.
    const sys_time<microseconds> now = floor<microseconds>(Now());
    const seconds offset = UtcOffsetAt(floor<seconds>(now));
    // With an offset of 3600 seconds, 12:00 UTC becomes 13:00 local.
    return LocalDateTime{now.time_since_epoch() + offset};
}

DeviceClock::Source& DeviceClock::source()
{
    static Source clock;
    return clock;
}
