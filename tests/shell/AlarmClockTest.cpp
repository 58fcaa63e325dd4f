/*
 * Runs the alarm clock on a frame loop whose time the tests control. StartAt gives it a local now
 * that moves with the engine's real time, an alarm is added, and StepTo runs a single frame that
 * ends exactly at a chosen moment. The callbacks note their name and the time in calls_, which is
 * then compared with the expected list. StartAt has to come before an alarm is added, because the
 * wait is worked out from now. The loop, the store hooks and the device clock are global and are
 * put back after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScopedTimeZone.h"
#include "data/DataCenterHooks.h"
#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "shell/AlarmClock.h"
#include "shell/DeviceClock.h"
#include "shell/TimeFormater.h"

namespace {

using namespace std::chrono;

// The time is an offset from midnight, so 7h + 59min means 7:59, and fractions down to a
// microsecond are kept.
LocalDateTime At(year_month_day date, microseconds time = microseconds{0})
{
    return LocalDateTime{local_days{date} + time};
}

struct Call {
    std::string name;
    LocalDateTime at;
    // Compares both name and moment, so whole lists of calls can be checked at once, order
    // included.
    bool operator==(const Call&) const = default;
};

// GoogleTest finds this through the argument's namespace, so it has to stay next to Call. Failed
// comparisons then print readable names and times.
void PrintTo(const Call& call, std::ostream* out)
{
    *out << call.name << " at " << call.at.time_since_epoch().count() << " us";
}

// The engine loop on a test clock, and a store clock that starts at a given
// local moment and moves with the engine's real time.
class AlarmClockTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::FrameLoop::Reset(&clock_); }
    void TearDown() override
    {
        // The loop was given a pointer to clock_, which ends with the fixture, so it is reset
        // without it first.
        Engine::FrameLoop::Reset();
        DataCenterHooks::ResetToDefaults();
        DeviceClock::SetSource(nullptr);
    }

    AlarmClock& Clock() { return *AlarmClock::Instance(); }

    void StartAt(LocalDateTime start)
    {
        // The start is captured by value because the function is called long after StartAt
        // returns. Real time is a double in seconds; rounding the sum's second part to
        // microseconds lets the tests compare moments with ==.
        Clock().RegisterNowTimeFunction(
            [start] { return start + round<microseconds>(duration<double>(Engine::Time::RealtimeSinceStartup())); });
    }

    // Runs one frame at the moment.
    void StepTo(LocalDateTime moment)
    {
        // The whole distance is covered in one frame, even if it is a year, so the moment must not
        // lie before now. The check after it makes sure that no rounding moved the target.
        Engine::FrameLoop::Step(duration<double>(moment - Clock().GetNowTime()).count());
        ASSERT_EQ(Clock().GetNowTime(), moment);
    }

    // Records its name and the clock's now at each call.
    AlarmCallback Recorder(const std::string& name)
    {
        // The time is read when the callback runs, not when it is made, so a late or early call
        // shows in the record.
        return AlarmCallback([this, name] { calls_.push_back({name, Clock().GetNowTime()}); });
    }

    Engine::TestClock clock_;
    std::vector<Call> calls_;
};

TEST_F(AlarmClockTest, ADailyMomentCallsTheLaterAddedFirstAndKeepsOnlyThePeriodicCallback)
{
    StartAt(At(2026y / June / 10, 7h + 59min + 59s + 500ms));
    Clock().AddDailyAlarm(8, 0, 0, Recorder("periodic"), false);
    Clock().AddDailyAlarm(8, 0, 0, Recorder("once"), true);
    // Both callbacks want 8:00:00 and share one alarm; the one-shot flag belongs to the callback
    // and not to the alarm.
    ASSERT_EQ(Clock().Alarms().size(), 1u);

    // Half a second before eight the wait is a whole second.
    Engine::FrameLoop::Step(0.5);
    EXPECT_TRUE(calls_.empty());
    Engine::FrameLoop::Step(0.5);
    // The start at 7:59:59.5 plus a wait of one second gives 8:00:00.5.
    const LocalDateTime first = At(2026y / June / 10, 8h + 500ms);
    EXPECT_EQ(calls_, (std::vector<Call>{{"once", first}, {"periodic", first}}));
    EXPECT_EQ(Clock().Alarms().size(), 1u);
    EXPECT_EQ(Clock().Alarms().front()->calls.size(), 1u);

    // One second short of a day after the first call. The next call is counted from 8:00:00.5, so
    // the half second carries over.
    StepTo(first + 86399s);
    EXPECT_EQ(calls_.size(), 2u);
    StepTo(first + 86400s);
    EXPECT_EQ(calls_.back(), (Call{"periodic", first + 86400s}));
    EXPECT_EQ(calls_.size(), 3u);
}

struct PeriodCase {
    const char* name;
    std::function<void(AlarmClock&, AlarmCallback)> add;
    LocalDateTime start;
    std::vector<LocalDateTime> moments;
};

// Each call comes at its moment and not a second before, and the next one
// is counted from there.
TEST_F(AlarmClockTest, PeriodicAlarmsCallAtEachMoment)
{
    // The moments listed are the ones that must follow each other without a gap. The monthly case
    // starts on 31 January at 13:00, an hour after that month's own moment, so its first call is
    // on 28 February. March must then return to the 31st, which shows that the day asked for is
    // kept and not replaced by the shortened one.
    const std::vector<PeriodCase> cases = {
        {"monthly on day 31 takes each month's last day",
         [](AlarmClock& c, AlarmCallback cb) { c.AddMonthlyAlarm(31, 12, 0, 0, cb, false); },
         At(2026y / January / 31, 13h),
         {At(2026y / February / 28, 12h), At(2026y / March / 31, 12h), At(2026y / April / 30, 12h),
          At(2026y / May / 31, 12h)}},
        {"yearly on 29 February takes the 28th of common years",
         [](AlarmClock& c, AlarmCallback cb) { c.AddYearlyAlarm(2, 29, 0, 0, 0, cb, false); },
         At(2026y / February / 1),
         {At(2026y / February / 28), At(2027y / February / 28), At(2028y / February / 29), At(2029y / February / 28)}},
        {"yearly with a wait beyond single precision, called once",
         [](AlarmClock& c, AlarmCallback cb) { c.AddYearlyAlarm(12, 31, 0, 0, 1, cb, false); },
         At(2026y / January / 1),
         {At(2026y / December / 31, 1s), At(2027y / December / 31, 1s)}},
        {"weekly on Monday at nine, started on a Wednesday",
         [](AlarmClock& c, AlarmCallback cb) { c.AddWeeklyAlarm(1, 9, 0, 0, cb, false); },
         At(2026y / December / 30, 12h),
         {At(2027y / January / 4, 9h), At(2027y / January / 11, 9h)}},
        {"hourly at half past",
         [](AlarmClock& c, AlarmCallback cb) { c.AddHourlyAlarm(30, 0, cb, false); },
         At(2026y / December / 31, 22h + 45min),
         {At(2026y / December / 31, 23h + 30min), At(2027y / January / 1, 30min)}},
        {"minutely at second 15",
         [](AlarmClock& c, AlarmCallback cb) { c.AddMinutelyAlarm(15, cb, false); },
         At(2026y / June / 10, 12h + 10s),
         {At(2026y / June / 10, 12h + 15s), At(2026y / June / 10, 12h + 1min + 15s)}},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh loop and an empty record for each case, so an alarm from the case before cannot
        // add calls to this one.
        Engine::FrameLoop::Reset(&clock_);
        calls_.clear();
        StartAt(c.start);
        c.add(Clock(), Recorder("alarm"));
        std::vector<Call> expected;
        for (LocalDateTime moment : c.moments) {
            // Stops one second early to catch a wait that is too short. From 1 January to 31
            // December at 00:00:01 are 31449601 seconds; at that size a float holds only even
            // numbers, so a wait kept in one would be a second off and fail here or at the moment
            // itself.
            StepTo(moment - 1s);
            EXPECT_EQ(calls_, expected);
            StepTo(moment);
            expected.push_back({"alarm", moment});
            EXPECT_EQ(calls_, expected);
        }
    }
}

TEST_F(AlarmClockTest, AnAlarmRemovedAndAddedAgainCallsOnce)
{
    StartAt(At(2026y / June / 10, 7h + 59min + 50s));
    // Kept in a variable so that the same callback goes to both the adds and the remove.
    const AlarmCallback daily = Recorder("daily");
    Clock().AddDailyAlarm(8, 0, 0, daily, false);
    // Halfway through the ten seconds to eight, so the first wait is still running when the alarm
    // is removed and added again. If it were left to finish, eight o'clock would bring two calls.
    Engine::FrameLoop::Step(5.0);
    Clock().RemoveDailyAlarm(8, 0, 0, daily, false);
    EXPECT_TRUE(Clock().Alarms().empty());
    Clock().AddDailyAlarm(8, 0, 0, daily, false);

    StepTo(At(2026y / June / 10, 8h));
    StepTo(At(2026y / June / 11, 8h));
    // One more hour gives a leftover wait from the first alarm the chance to show up as an extra
    // call.
    StepTo(At(2026y / June / 11, 9h));
    EXPECT_EQ(calls_, (std::vector<Call>{{"daily", At(2026y / June / 10, 8h)}, {"daily", At(2026y / June / 11, 8h)}}));
    EXPECT_EQ(Clock().Alarms().size(), 1u);
}

TEST_F(AlarmClockTest, RemovingCallbacks)
{
    StartAt(At(2026y / June / 10, 7h));
    const AlarmCallback first = Recorder("first");
    const AlarmCallback second = Recorder("second");
    Clock().AddDailyAlarm(8, 0, 0, first, false);
    Clock().AddDailyAlarm(8, 0, 0, second, false);

    // A callback never added, another moment, the other one-shot flag: nothing.
    Clock().RemoveDailyAlarm(8, 0, 0, Recorder("never added"), false);
    Clock().RemoveDailyAlarm(8, 0, 1, first, false);
    Clock().RemoveDailyAlarm(8, 0, 0, first, true);
    ASSERT_EQ(Clock().Alarms().size(), 1u);
    EXPECT_EQ(Clock().Alarms().front()->calls.size(), 2u);

    Clock().RemoveDailyAlarm(8, 0, 0, first, false);
    StepTo(At(2026y / June / 10, 8h));
    EXPECT_EQ(calls_, (std::vector<Call>{{"second", At(2026y / June / 10, 8h)}}));

    // The last callback gone, the alarm leaves and its routine calls nothing.
    Clock().RemoveDailyAlarm(8, 0, 0, second, false);
    EXPECT_TRUE(Clock().Alarms().empty());
    // Two more mornings pass without a callback, and the record must stay at its one entry.
    StepTo(At(2026y / June / 11, 8h));
    StepTo(At(2026y / June / 12, 8h));
    EXPECT_EQ(calls_.size(), 1u);
}

TEST_F(AlarmClockTest, ACallbackThatThrowsLeavesTheOthersAndTheAlarm)
{
    StartAt(At(2026y / June / 10, 7h));
    Clock().AddHourlyAlarm(0, 0, Recorder("first"), false);
    // Added later, so it runs before "first" at each hour. The exception therefore comes while the
    // other callback is still waiting for its turn.
    Clock().AddHourlyAlarm(0, 0, AlarmCallback([] { throw std::runtime_error("callback failed"); }), false);
    StepTo(At(2026y / June / 10, 8h));
    StepTo(At(2026y / June / 10, 9h));
    EXPECT_EQ(calls_, (std::vector<Call>{{"first", At(2026y / June / 10, 8h)}, {"first", At(2026y / June / 10, 9h)}}));
    // The failing callback stays too: the alarm still holds both after two rounds.
    ASSERT_EQ(Clock().Alarms().size(), 1u);
    EXPECT_EQ(Clock().Alarms().front()->calls.size(), 2u);
}

TEST_F(AlarmClockTest, DateAlarms)
{
    // The stamp counts seconds in UTC and becomes local time through the zone, so the zone is set
    // before the alarm. Read as UTC it would mean 12:00, already past at the start of 19:59:50,
    // and no alarm would be set.
    const ScopedTimeZone zone(kUtcPlus8);
    const std::uint32_t stamp = 1782907200; // 2026-07-01 12:00 UTC, 20:00 at UTC+8
    const LocalDateTime moment = At(2026y / July / 1, 20h);
    StartAt(moment - 10s);

    // In the past, at now, or no such day: nothing is set.
    Clock().AddDateAlarm(2026, 7, 1, 19, 59, 50, Recorder("now"));
    Clock().AddDateAlarm(2020, 1, 1, 0, 0, 0, Recorder("past"));
    // A day that does not exist is an error for a single date, whereas the yearly alarm on 29
    // February falls back to the 28th.
    EXPECT_THROW(Clock().AddDateAlarm(2026, 2, 29, 0, 0, 0, Recorder("no such day")), std::out_of_range);
    EXPECT_TRUE(Clock().Alarms().empty());

    Clock().AddDateAlarm(stamp, Recorder("stamp"));
    ASSERT_EQ(Clock().Alarms().size(), 1u);
    StepTo(moment - 1s);
    EXPECT_TRUE(calls_.empty());
    StepTo(moment);
    EXPECT_EQ(calls_, (std::vector<Call>{{"stamp", moment}}));
    // A date has no next moment, so the alarm leaves with its only call.
    EXPECT_TRUE(Clock().Alarms().empty());
    StepTo(moment + 24h);
    EXPECT_EQ(calls_.size(), 1u);
}

TEST_F(AlarmClockTest, NowIsTheStoresClockElseTheDevicesLocalTime)
{
    AlarmClock::InstallStoreClock();
    // Registered after the store clock was installed, and still the value the clock must report.
    DataCenterHooks::RegisterNowTimeFunction([] { return local_days{2026y / June / 10} + 8h; });
    ASSERT_NE(Engine::GameObject::Find("AlarmClock"), nullptr);
    EXPECT_EQ(Clock().gameObject(), Engine::GameObject::Find("AlarmClock"));
    EXPECT_EQ(Clock().GetNowTime(), At(2026y / June / 10, 8h));

    const ScopedTimeZone zone(kCentralEurope);
    // The device reports UTC. In July Central Europe is two hours ahead, so 12:00:00.25 becomes
    // 14:00:00.25 local time, with the fraction kept.
    DeviceClock::SetSource([] { return sys_days{2026y / July / 1} + 12h + 250ms; });
    // Without a registered function the clock turns to the device, so the store's 8:00 in June
    // must no longer be returned.
    Clock().UnregisterNowTimeFunction();
    EXPECT_EQ(Clock().GetNowTime(), At(2026y / July / 1, 14h + 250ms));
}

} // namespace
