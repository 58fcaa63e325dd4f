#include "shell/DeviceClock.h"

#include <ctime>
#include <utility>

std::chrono::system_clock::time_point DeviceClock::Now()
{
    const Source& clock = source();
    return clock ? clock() : std::chrono::system_clock::now();
}

void DeviceClock::SetSource(Source clock) { source() = std::move(clock); }

std::chrono::seconds DeviceClock::UtcOffsetAt(std::chrono::sys_seconds moment)
{
    // localtime_r need not read TZ again by itself.
    tzset();
    const std::time_t at = static_cast<std::time_t>(moment.time_since_epoch().count());
    std::tm local{};
    if (localtime_r(&at, &local) == nullptr)
        return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

LocalDateTime DeviceClock::LocalNow()
{
    using namespace std::chrono;
    const sys_time<microseconds> now = floor<microseconds>(Now());
    const seconds offset = UtcOffsetAt(floor<seconds>(now));
    return LocalDateTime{now.time_since_epoch() + offset};
}

DeviceClock::Source& DeviceClock::source()
{
    static Source clock;
    return clock;
}
