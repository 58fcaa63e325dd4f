/*
 * Puts fixed moments and field values to the alarm timers and compares the answers with expected
 * values in tables; the system clock is not read, so results do not depend on the day of the run.
 * The timers are held as shared pointers to the base AlarmTimer, which lets one table mix the
 * kinds, and two of the tests repeat the question through AlarmInfo. Covered are the wait until
 * the next call, the exception for bad fields, and equality.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/AlarmInfo.h"
#include "shell/DailyAlarmTimer.h"
#include "shell/DateAlarmTimer.h"
#include "shell/HourlyAlarmTimer.h"
#include "shell/MinutelyAlarmTimer.h"
#include "shell/MonthlyAlarmTimer.h"
#include "shell/WeeklyAlarmTimer.h"
#include "shell/YearlyAlarmTimer.h"

namespace {

using namespace std::chrono;

// Builds a local time with no time zone attached, so a day is 86400 seconds throughout.
// Microseconds let a case sit a fraction of a second off an alarm; left out, the time is midnight.
LocalDateTime At(year_month_day date, microseconds time = microseconds{0})
{
    return LocalDateTime{local_days{date} + time};
}

struct NextCallCase {
    const char* name;
    std::shared_ptr<const AlarmTimer> timer;
    LocalDateTime now;
    // Whole seconds, a started second counting in full: half a second to go gives 1, and 1.75
    // seconds gives 2.
    std::int32_t seconds;
};

// 2026-12-28 is a Monday, 2026-12-30 a Wednesday, 2027-01-02 a Saturday.
TEST(AlarmTimerTest, NextCallSecondsAtThePeriodEdges)
{
    const auto daily = std::make_shared<DailyAlarmTimer>(8, 0, 0);
    const auto hourly = std::make_shared<HourlyAlarmTimer>(30, 0);
    const auto minutely = std::make_shared<MinutelyAlarmTimer>(15);
    const auto monday = std::make_shared<WeeklyAlarmTimer>(1, 9, 0, 0);
    const auto sunday = std::make_shared<WeeklyAlarmTimer>(0, 0, 0, 0);
    // Noon on day 31, or on the last day of a shorter month. From 31 January 2026 at 13:00 the
    // next call is 28 February at 12:00: 28 days less an hour, 2415600 seconds.
    const auto day31 = std::make_shared<MonthlyAlarmTimer>(31, 12, 0, 0);
    // At midnight on 28 February 2027 that year's call falls on the moment itself, so the next is
    // 29 February 2028, 366 days on.
    const auto leapDay = std::make_shared<YearlyAlarmTimer>(2, 29, 0, 0, 0);
    // A date does not repeat: at its moment and afterwards the answer is 0.
    const auto newYear = std::make_shared<DateAlarmTimer>(2027, 1, 1, 0, 0, 0);
    // Repeating timers look for a call strictly after now, so daily at exactly 8:00 gives 86400,
    // not 0. Monday 9:00 asked on Wednesday 12:00 is 4 days and 21 hours off: 345600 + 75600 =
    // 421200.
    const std::vector<NextCallCase> cases = {
        {"daily half a second before", daily, At(2026y / June / 10, 7h + 59min + 59s + 500ms), 1},
        {"daily at the moment", daily, At(2026y / June / 10, 8h), 86400},
        {"daily half a second after", daily, At(2026y / June / 10, 8h + 500ms), 86400},
        {"daily an hour before", daily, At(2026y / June / 10, 7h), 3600},
        {"daily over the year's end", daily, At(2026y / December / 31, 9h), 82800},
        {"hourly at 10:45 ends at 11:30", hourly, At(2026y / June / 10, 10h + 45min), 2700},
        {"hourly a second before", hourly, At(2026y / June / 10, 10h + 29min + 59s), 1},
        {"hourly at the moment", hourly, At(2026y / June / 10, 10h + 30min), 3600},
        {"hourly over midnight", hourly, At(2026y / June / 10, 23h + 45min), 2700},
        {"minutely before", minutely, At(2026y / June / 10, 12h + 10s), 5},
        {"minutely at the moment", minutely, At(2026y / June / 10, 12h + 15s), 60},
        {"minutely after", minutely, At(2026y / June / 10, 12h + 59s), 16},
        {"Monday asked on Wednesday", monday, At(2026y / December / 30, 12h), 421200},
        {"Monday asked on Monday before", monday, At(2026y / December / 28, 8h), 3600},
        {"Monday asked on Monday at the moment", monday, At(2026y / December / 28, 9h), 604800},
        {"Monday as day 8", std::make_shared<WeeklyAlarmTimer>(8, 9, 0, 0), At(2026y / December / 30, 12h), 421200},
        {"Sunday asked on Saturday night", sunday, At(2027y / January / 2, 23h), 3600},
        {"day 31 after the time on 31 January", day31, At(2026y / January / 31, 13h), 2415600},
        {"day 31 after the time on 31 January of a leap year", day31, At(2028y / January / 31, 13h), 2502000},
        {"day 31 in April is the 30th", day31, At(2026y / April / 15, 12h), 15 * 86400},
        {"day 31 after the 30th of April is 31 May", day31, At(2026y / April / 30, 13h), 2674800},
        {"day 31 over the year's end", day31, At(2026y / December / 31, 13h), 2674800},
        {"29 February of a common year is the 28th", leapDay, At(2026y / February / 1), 27 * 86400},
        {"29 February at the 28th of a common year", leapDay, At(2027y / February / 28), 366 * 86400},
        {"29 February of a leap year", leapDay, At(2028y / February / 28, 12h), 43200},
        // Single precision would take 2^24 + 14672385 s a second short.
        {"yearly wait beyond 2^24 seconds", std::make_shared<YearlyAlarmTimer>(12, 31, 0, 0, 1),
         At(2026y / January / 1), 31449601},
        {"date a fraction before", newYear, At(2026y / December / 31, 23h + 59min + 58s + 250ms), 2},
        {"date at the moment", newYear, At(2027y / January / 1), 0},
        {"date past", newYear, At(2027y / January / 1, 1s), 0},
    };
    for (const NextCallCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.timer->GetNextCallTime(c.now), c.seconds);
        // An alarm answers for its timer.
        EXPECT_EQ(AlarmInfo(c.timer).GetNextCallTime(c.now), c.seconds);
    }
}

// Bad fields are accepted when a timer is made and refused when it is asked: the timers are built
// outside EXPECT_THROW, so a throwing constructor would end the test before the loop. A yearly 31
// April fails, although 29 February is accepted in common years.
TEST(AlarmTimerTest, FieldsOutsideTheirRangeFail)
{
    const std::vector<std::shared_ptr<const AlarmTimer>> timers = {
        std::make_shared<DailyAlarmTimer>(24, 0, 0),
        std::make_shared<DailyAlarmTimer>(8, -1, 0),
        std::make_shared<HourlyAlarmTimer>(60, 0),
        std::make_shared<MinutelyAlarmTimer>(60),
        std::make_shared<WeeklyAlarmTimer>(1, 9, 0, 60),
        std::make_shared<MonthlyAlarmTimer>(0, 12, 0, 0),
        std::make_shared<MonthlyAlarmTimer>(32, 12, 0, 0),
        std::make_shared<YearlyAlarmTimer>(13, 1, 0, 0, 0),
        std::make_shared<YearlyAlarmTimer>(4, 31, 0, 0, 0),
        // A date names one day: no day is taken in its place.
        std::make_shared<DateAlarmTimer>(2027, 2, 29, 0, 0, 0),
        std::make_shared<DateAlarmTimer>(0, 1, 1, 0, 0, 0),
    };
    for (std::size_t i = 0; i < timers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_THROW(timers[i]->GetNextCallTime(At(2026y / June / 10)), std::out_of_range);
    }
}

// Equality compares kind and fields, not the moments that result: weekdays 1 and 8 both give
// Monday in the table of the first test, yet the timers differ.
TEST(AlarmTimerTest, SameTimeIsTheSameKindWithEqualFields)
{
    struct Case {
        std::shared_ptr<const AlarmTimer> a;
        std::shared_ptr<const AlarmTimer> b;
        bool same;
    };
    const std::vector<Case> cases = {
        {std::make_shared<DailyAlarmTimer>(8, 0, 0), std::make_shared<DailyAlarmTimer>(8, 0, 0), true},
        {std::make_shared<DailyAlarmTimer>(8, 0, 0), std::make_shared<DailyAlarmTimer>(8, 0, 1), false},
        {std::make_shared<HourlyAlarmTimer>(0, 5), std::make_shared<MinutelyAlarmTimer>(5), false},
        {std::make_shared<WeeklyAlarmTimer>(1, 9, 0, 0), std::make_shared<WeeklyAlarmTimer>(8, 9, 0, 0), false},
        {std::make_shared<DateAlarmTimer>(2027, 1, 1, 0, 0, 0), std::make_shared<DateAlarmTimer>(2027, 1, 1, 0, 0, 0),
         true},
        {std::make_shared<MonthlyAlarmTimer>(31, 0, 0, 0), std::make_shared<YearlyAlarmTimer>(1, 31, 0, 0, 0), false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // Asked from both sides, because the answer must not depend on which timer is the
        // receiver.
        EXPECT_EQ(cases[i].a->IsSameTime(*cases[i].b), cases[i].same);
        EXPECT_EQ(cases[i].b->IsSameTime(*cases[i].a), cases[i].same);
        EXPECT_EQ(AlarmInfo(cases[i].a).IsSameTime(*cases[i].b), cases[i].same);
    }
}

} // namespace
