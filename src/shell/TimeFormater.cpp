/*
 * Splits whole seconds into clock parts for text and shifts timestamps into local time. The text
 * methods share TwoDigits for padding, and those that show hours take their parts from Split.
 * GetDateTime and IsInSameDay use one fixed zone offset, while the two GetTotal methods read the
 * device clock.
 */
#include "shell/TimeFormater.h"

#include <cstdio>

namespace {

std::string TwoDigits(std::uint32_t value)
{
    // The width is a minimum: 5 gives 05 and 100 stays 100. The largest value has ten digits,
    // which fits the buffer.
    char text[16];
    std::snprintf(text, sizeof text, "%02u", static_cast<unsigned>(value));
    return text;
}

struct HoursMinutesSeconds {
    std::uint32_t h;
    std::uint32_t m;
    std::uint32_t s;
};

HoursMinutesSeconds Split(std::uint32_t seconds)
{
    // 3725 gives 1 hour, then 125 / 60 = 2 minutes, then 5 seconds.
    const std::uint32_t h = seconds / TimeFormater::SECOND_PER_HOUR;
    const std::uint32_t m = (seconds - h * TimeFormater::SECOND_PER_HOUR) / TimeFormater::SECOND_PER_MINUTE;
    const std::uint32_t s = seconds - h * TimeFormater::SECOND_PER_HOUR - m * TimeFormater::SECOND_PER_MINUTE;
    return {h, m, s};
}

} // namespace

std::string TimeFormater::Format(std::uint32_t seconds)
{
    const auto [h, m, s] = Split(seconds);
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

std::string TimeFormater::FormatMinute(std::uint32_t seconds)
{
    const std::uint32_t m = seconds / SECOND_PER_MINUTE;
    return TwoDigits(m) + ":" + TwoDigits(seconds - m * SECOND_PER_MINUTE);
}

void TimeFormater::FormatMinute(std::uint32_t seconds, std::span<std::int32_t> digits)
{
    if (digits.size() != 4)
        return;
    const std::uint32_t m = seconds / SECOND_PER_MINUTE;
    const std::uint32_t s = seconds - m * SECOND_PER_MINUTE;
    // 754 seconds is 12:34 and fills 1, 2, 3, 4; the modulo keeps each element a single digit.
    digits[0] = static_cast<std::int32_t>(m / 10 % 10);
    digits[1] = static_cast<std::int32_t>(m % 10);
    digits[2] = static_cast<std::int32_t>(s / 10 % 10);
    digits[3] = static_cast<std::int32_t>(s % 10);
}

std::string TimeFormater::FormatShrinkIfNeeded(std::uint32_t seconds)
{
    const auto [h, m, s] = Split(seconds);
    // Zero minutes are kept once there are hours: 3600 gives 01:00:00, 60 gives 01:00 and 0 gives
    // 00.
    if (h != 0)
        return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
    if (m != 0)
        return TwoDigits(m) + ":" + TwoDigits(s);
    return TwoDigits(s);
}

std::chrono::local_seconds TimeFormater::GetDateTime(std::uint32_t timestamp)
{
    using namespace std::chrono;
    const seconds offset = DeviceClock::UtcOffsetAt(sys_seconds{});
    return local_seconds{offset + seconds{timestamp}};
}

bool TimeFormater::IsInSameDay(std::uint32_t a, std::uint32_t b)
{
    using std::chrono::floor;
    // floor also rounds down below zero: at an offset of -5 hours, timestamp 0 becomes -18000 and
    // falls on day -1, where a truncating cast would give day 0.
    return floor<std::chrono::days>(GetDateTime(a)) == floor<std::chrono::days>(GetDateTime(b));
}

double TimeFormater::GetTotalSeconds()
{
    return std::chrono::duration<double>(DeviceClock::LocalNow().time_since_epoch()).count();
}

std::int64_t TimeFormater::GetTotalMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(DeviceClock::LocalNow().time_since_epoch()).count();
}
