#pragma once

#include <chrono>
#include <ctime>

// The offset from UTC of the process's time zone (TZ, else the system's) in
// force at a moment, daylight saving included; read again on each call. The
// device clock and the data store's local time both come from here.
struct TimeZoneOffset {
    static std::chrono::seconds At(std::chrono::sys_seconds moment)
    {
        // localtime_r need not read TZ again by itself.
        tzset();
        const std::time_t at = static_cast<std::time_t>(moment.time_since_epoch().count());
        std::tm local{};
        if (localtime_r(&at, &local) == nullptr)
            return std::chrono::seconds{0};
        return std::chrono::seconds{local.tm_gmtoff};
    }
};
