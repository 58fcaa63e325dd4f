#pragma once

#include "shell/DeviceClock.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

// Clock texts and time conversions for the windows and the data store.
// Timestamps are whole seconds since 1970-01-01 00:00 UTC. Every text field
// below has at least two digits (a leading zero below 10).
class TimeFormater {
public:
    static constexpr std::uint32_t SECOND_PER_HOUR = 3600;
    static constexpr std::uint32_t SECOND_PER_MINUTE = 60;

    // "hh:mm:ss"; the hours are not limited to 23 (360000 gives 100:00:00).
    static std::string Format(std::uint32_t seconds);
    // "mm:ss" with the total minutes (3725 gives 62:05).
    static std::string FormatMinute(std::uint32_t seconds);
    // The digits of the total minutes and the seconds, each in one element:
    // minutes tens, minutes units, seconds tens, seconds units (minutes of
    // 100 or more lose their hundreds). Leaves a span whose size is not 4
    // as it is.
    static void FormatMinute(std::uint32_t seconds, std::span<std::int32_t> digits);
    // "hh:mm:ss" with hours, else "mm:ss" with minutes, else "ss".
    static std::string FormatShrinkIfNeeded(std::uint32_t seconds);

    // The local date and time of a timestamp: the zone's local time of
    // 1970-01-01 00:00 UTC plus the timestamp, so with the offset the zone
    // had then; a daylight-saving offset in force at the timestamp itself
    // is not applied.
    static std::chrono::local_seconds GetDateTime(std::uint32_t timestamp);
    // Whether both timestamps fall on one local date (by GetDateTime).
    static bool IsInSameDay(std::uint32_t a, std::uint32_t b);

    // The device's local date and time now, counted from 1970-01-01 00:00
    // without a zone conversion: Unix time plus the zone offset in force.
    // A wall-clock reading for display, never a duration.
    static double GetTotalSeconds();
    // The same in milliseconds, truncated toward zero.
    static std::int64_t GetTotalMilliseconds();
};
