/*
 * Checks how seconds become countdown texts and digits, and how timestamps and the device clock
 * become local time. The two kinds of local time follow different rules: timestamps take the
 * zone's offset of 1970 all year, while the running clock takes the offset in force now. Time zone
 * and clock source are state of the whole process, so each test sets what it needs and puts it
 * back.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "ScopedTimeZone.h"
#include "shell/DeviceClock.h"
#include "shell/TimeFormater.h"

namespace {

using namespace std::chrono;

// Seconds since 1970-01-01 00:00 UTC of a UTC date and time.
std::uint32_t Stamp(year_month_day date, seconds time = seconds{0})
{
    // Works in UTC whatever zone is set, so it can build inputs before a case changes the zone.
    // The result fits 32 bits for dates from 1970 until early 2106.
    return static_cast<std::uint32_t>((sys_days{date} + time).time_since_epoch().count());
}

// One count of seconds and the text expected from each of the three formats.
struct TextCase {
    std::uint32_t seconds;
    std::string format;
    std::string formatMinute;
    std::string shrink;
};

TEST(TimeFormaterTest, CountdownTexts)
{
    // 3725 s is 1 h 2 min 5 s, or 62 min 5 s where minutes are the largest unit. The shrinking
    // format leaves out hours below 3600 and minutes below 60. Fields are padded to two digits but
    // never cut, as the largest 32-bit value shows: 1193046 h 28 min 15 s.
    const std::vector<TextCase> cases = {
        {0, "00:00:00", "00:00", "00"},
        {7, "00:00:07", "00:07", "07"},
        {59, "00:00:59", "00:59", "59"},
        {60, "00:01:00", "01:00", "01:00"},
        {65, "00:01:05", "01:05", "01:05"},
        {3599, "00:59:59", "59:59", "59:59"},
        {3600, "01:00:00", "60:00", "01:00:00"},
        {3725, "01:02:05", "62:05", "01:02:05"},
        {360000, "100:00:00", "6000:00", "100:00:00"},
        {4294967295u, "1193046:28:15", "71582788:15", "1193046:28:15"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeFormater::Format(c.seconds), c.format);
        EXPECT_EQ(TimeFormater::FormatMinute(c.seconds), c.formatMinute);
        EXPECT_EQ(TimeFormater::FormatShrinkIfNeeded(c.seconds), c.shrink);
    }
}

TEST(TimeFormaterTest, CountdownDigits)
{
    struct Case {
        std::uint32_t seconds;
        std::array<std::int32_t, 4> digits;
    };
    // Two digits for minutes and two for seconds: 599 s is 09:59. 6005 s is 100 min 5 s, of which
    // only 00:05 fits.
    const std::vector<Case> cases = {
        {0, {0, 0, 0, 0}},    {599, {0, 9, 5, 9}},  {3725, {6, 2, 0, 5}},
        {5999, {9, 9, 5, 9}}, {6005, {0, 0, 0, 5}}, // 100 minutes lose their hundreds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Filled with -1, which is no digit, so a place that was not written is noticed.
        std::array<std::int32_t, 4> digits{-1, -1, -1, -1};
        TimeFormater::FormatMinute(c.seconds, digits);
        EXPECT_EQ(digits, c.digits);
    }
    // Any other length is left as it is.
    std::vector<std::int32_t> three{-1, -1, -1};
    // A length other than four must leave the whole buffer alone, not fill part of it, whether it
    // is too short or too long.
    TimeFormater::FormatMinute(3725, three);
    EXPECT_EQ(three, (std::vector<std::int32_t>{-1, -1, -1}));
    std::vector<std::int32_t> five{-1, -1, -1, -1, -1};
    TimeFormater::FormatMinute(3725, five);
    EXPECT_EQ(five, (std::vector<std::int32_t>(5, -1)));
}

struct ZoneCase {
    const char* zone;
    std::uint32_t timestamp;
    local_seconds local;
};

// The zone's offset of 1 January 1970 applies all year: a summer timestamp
// keeps the winter offset.
TEST(TimeFormaterTest, DateTimeOfATimestampTakesTheZonesOffsetOf1970)
{
    // Noon UTC on 1 July gives 13:00 in Central Europe, although clocks there show 14:00 in
    // summer. West of Greenwich timestamp 0 falls on the last day of 1969, so the result can lie
    // before 1970.
    const std::vector<ZoneCase> cases = {
        {kUtcPlus8, 0, local_days{1970y / January / 1} + 8h},
        {kUtcPlus8, Stamp(2026y / July / 1, 12h), local_days{2026y / July / 1} + 20h},
        {kUtcPlus8, Stamp(2026y / December / 31, 16h), local_days{2027y / January / 1} + 0h},
        {kCentralEurope, 0, local_days{1970y / January / 1} + 1h},
        {kCentralEurope, Stamp(2026y / January / 15, 12h), local_days{2026y / January / 15} + 13h},
        {kCentralEurope, Stamp(2026y / July / 1, 12h), local_days{2026y / July / 1} + 13h},
        {kUsEastern, 0, local_days{1969y / December / 31} + 19h},
        {kUsEastern, Stamp(2026y / July / 1, 2h), local_days{2026y / June / 30} + 21h},
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.timestamp));
        const ScopedTimeZone zone(c.zone);
        EXPECT_EQ(TimeFormater::GetDateTime(c.timestamp), c.local);
    }
}

TEST(TimeFormaterTest, SameDayIsTheSameLocalDate)
{
    struct Case {
        const char* zone;
        std::uint32_t a;
        std::uint32_t b;
        bool same;
    };
    // In the last case the two times are local seconds -1 and 0. The day must be rounded down:
    // dividing toward zero would put both into day 0 and call them the same day.
    const std::vector<Case> cases = {
        // 23:59:59 and 00:00:00 of the next local day.
        {kUtcPlus8, Stamp(2026y / March / 1, 15h + 59min + 59s), Stamp(2026y / March / 1, 16h), false},
        // Two UTC dates, one local date: 00:00:00 and 23:59:59.
        {kUtcPlus8, Stamp(2026y / March / 1, 16h), Stamp(2026y / March / 2, 15h + 59min + 59s), true},
        {kUtcPlus8, Stamp(2026y / March / 2, 15h + 59min + 59s), Stamp(2026y / March / 1, 16h), true},
        // One year apart, same day of the year.
        {kUtcPlus8, Stamp(2025y / March / 2, 0h), Stamp(2026y / March / 2, 0h), false},
        // In summer the day still turns at 23:00 UTC, not at 22:00.
        {kCentralEurope, Stamp(2026y / July / 1, 21h + 59min + 59s), Stamp(2026y / July / 1, 22h), true},
        {kCentralEurope, Stamp(2026y / July / 1, 22h + 59min + 59s), Stamp(2026y / July / 1, 23h), false},
        {kUsEastern, Stamp(1970y / January / 1, 4h + 59min + 59s), Stamp(1970y / January / 1, 5h), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.a) + " " + std::to_string(c.b));
        const ScopedTimeZone zone(c.zone);
        EXPECT_EQ(TimeFormater::IsInSameDay(c.a, c.b), c.same);
    }
}

// The local clock counts from 1970-01-01 00:00 of the zone with the offset
// in force now, daylight saving included.
TEST(TimeFormaterTest, TotalSecondsAreTheLocalClockNow)
{
    struct Case {
        const char* zone;
        sys_time<microseconds> now;
        double seconds;
        std::int64_t milliseconds;
    };
    const sys_days summer = 2026y / July / 1;
    const sys_days winter = 2026y / January / 15;
    // Dividing a duration by 1s or 1ms gives a plain number, here the UTC count at midnight to
    // which a case adds its offset.
    const double summerSeconds = static_cast<double>(summer.time_since_epoch() / 1s);
    const double winterSeconds = static_cast<double>(winter.time_since_epoch() / 1s);
    const std::int64_t summerMs = summer.time_since_epoch() / 1ms;
    const std::int64_t winterMs = winter.time_since_epoch() / 1ms;
    // In UTC+8, 1000.2506 s becomes 29800.2506 s, and the milliseconds lose the last 600
    // microseconds. Central Europe adds 3600 s in winter and 7200 s in summer. In the last case
    // -17999999.6 ms becomes -17999999; rounding down would give -18000000.
    const std::vector<Case> cases = {
        {kUtcPlus8, sys_time<microseconds>{1000250600us}, 1000.2506 + 28800, 29800250},
        {kCentralEurope, winter + 250ms, winterSeconds + 3600.25, winterMs + 3600250},
        {kCentralEurope, summer + 250ms, summerSeconds + 7200.25, summerMs + 7200250},
        // Before the zone's 1970 the count is negative and the milliseconds
        // are truncated toward zero.
        {kUsEastern, sys_time<microseconds>{400us}, -17999.9996, -17999999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        const ScopedTimeZone zone(c.zone);
        // The lambda keeps its own copy of the time, so the source stays valid after the loop's
        // case has gone.
        DeviceClock::SetSource([now = c.now] { return time_point_cast<system_clock::duration>(now); });
        EXPECT_DOUBLE_EQ(TimeFormater::GetTotalSeconds(), c.seconds);
        EXPECT_EQ(TimeFormater::GetTotalMilliseconds(), c.milliseconds);
    }
    // Removes the fixed time, which later tests in this process would otherwise read as the
    // current one.
    DeviceClock::SetSource(nullptr);
}

} // namespace
