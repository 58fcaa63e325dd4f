/*
 * Keeps a list of alarms, one per moment, each with a routine that waits, calls the callbacks and
 * starts the next wait. The Add methods build a timer and pass it to AddAlarm, which joins the
 * alarm of that moment or makes one; the Remove methods build an equal timer to find it again. An
 * alarm's routine handle is set only while a routine waits for it, so removal can stop a wait but
 * not the routine that is running callbacks.
 */
#include "shell/AlarmClock.h"

#include "data/DataCenterHooks.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "shell/DailyAlarmTimer.h"
#include "shell/DateAlarmTimer.h"
#include "shell/HourlyAlarmTimer.h"
#include "shell/MinutelyAlarmTimer.h"
#include "shell/MonthlyAlarmTimer.h"
#include "shell/TimeFormater.h"
#include "shell/WeeklyAlarmTimer.h"
#include "shell/YearlyAlarmTimer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

AlarmClock* AlarmClock::Instance()
{
    if (!instance) {
        Engine::GameObject* object = Engine::GameObject::Create("AlarmClock");
        Engine::DontDestroyOnLoad(object);
        instance = Engine::Ref<AlarmClock>(object->AddComponent<AlarmClock>());
    }
    return instance.Get();
}

void AlarmClock::InstallStoreClock()
{
    // The lambda looks the clock up when the store calls it, so installing creates no clock
    // object. An empty function brings back the device clock.
    DataCenterHooks::RegisterNowTimeFunction = [](std::function<std::chrono::local_seconds()> now) {
        if (!now) {
            Instance()->UnregisterNowTimeFunction();
            return;
        }
        Instance()->RegisterNowTimeFunction([now = std::move(now)]() -> LocalDateTime { return now(); });
    };
}

// A change of source does not touch waits already running: an alarm reads the new now only when
// its next wait is worked out.
LocalDateTime AlarmClock::GetNowTime() const
{
    return OnNowTimeFunction ? OnNowTimeFunction() : DeviceClock::LocalNow();
}

void AlarmClock::AddAlarm(std::shared_ptr<const AlarmTimer> timer, AlarmCallback callback, bool oneShot)
{
    if (!timer)
        return;
    auto call = std::make_shared<CallbackInfo>(std::move(callback), oneShot);
    // Worked out before the lookup, so a timer that throws leaves the list as it was.
    const std::int32_t seconds = timer->GetNextCallTime(GetNowTime());
    if (seconds < 1)
        return;
    // An alarm already there keeps its running wait and the new callback joins it. Only the timer
    // is compared, so one-shot and periodic callbacks can share an alarm.
    std::shared_ptr<AlarmInfo> alarm = GetAlarmInfoByTimer(*timer);
    if (!alarm) {
        alarm = std::make_shared<AlarmInfo>(timer);
        AddAlarmInfo(alarm);
        // The callback is added only after this start, which works because seconds is at least 1
        // here: the routine waits at least once before it looks at the callbacks.
        alarm->routine = StartRoutine(AlarmRoutine(timer, seconds));
    }
    alarm->AddCallbackInfo(std::move(call));
}

void AlarmClock::RemoveAlarm(const AlarmTimer& timer, const AlarmCallback& callback, bool oneShot)
{
    std::shared_ptr<AlarmInfo> alarm = GetAlarmInfoByTimer(timer);
    if (!alarm)
        return;
    CallbackInfo::RemoveCallback(alarm->GetCallbackInfoList(), callback, oneShot);
    if (!alarm->HasCallbackInfo())
        RemoveAlarmInfo(alarm);
}

// The timer is taken by value so that the coroutine's frame shares ownership of it through the
// waits.
Engine::Routine AlarmClock::AlarmRoutine(std::shared_ptr<const AlarmTimer> timer, std::int32_t seconds)
{
    // The engine's wait is single precision: beyond 2^24 seconds it may end
    // a second early, so what is left of the wait is waited again.
    const double end = Engine::Time::RealtimeSinceStartup() + seconds;
    // With 16,777,217 s left the float becomes 16,777,216; after that wait about 1 s is left and
    // the loop waits for it. Measuring against a fixed end keeps the lateness of single waits from
    // adding up.
    for (double left = seconds; left > 0.0; left = end - Engine::Time::RealtimeSinceStartup())
        co_await Engine::WaitForSecondsRealtime(static_cast<float>(left));
    std::shared_ptr<AlarmInfo> alarm = GetAlarmInfoByTimer(*timer);
    if (!alarm)
        co_return;
    // From here on this routine is no longer the alarm's waiting one, so
    // that a callback removing the alarm does not stop the routine running
    // it.
    alarm->routine = {};
    // The local shared pointer keeps the alarm and its callback list alive here, even when a
    // callback removes the alarm.
    CallbackInfo::Execute(alarm->GetCallbackInfoList());
    // A callback may have removed the alarm, or removed it and added its
    // moment again as a new alarm with a routine of its own.
    if (std::find(alarmList.begin(), alarmList.end(), alarm) != alarmList.end()) {
        // Stays 0, which leads to removal, when no callbacks are left or the next call cannot be
        // worked out.
        std::int32_t next = 0;
        if (alarm->HasCallbackInfo()) {
            try {
                // Counted from a fresh now, so time spent in callbacks does not carry over into
                // the next period.
                next = alarm->GetNextCallTime(GetNowTime());
            } catch (const std::out_of_range& error) {
                Engine::Debug::LogError(std::string("AlarmClock: no next call: ") + error.what());
            }
        }
        // In the removal branch the handle is still empty, so RemoveAlarmInfo drops the alarm
        // without stopping this routine.
        if (next >= 1)
            alarm->routine = StartRoutine(AlarmRoutine(timer, next));
        else
            RemoveAlarmInfo(alarm);
    }
    co_await Engine::WaitForNextFrame{};
}

void AlarmClock::AddDateAlarm(int year, int month, int day, int hour, int minute, int second, AlarmCallback callback)
{
    // A date comes once, hence one-shot; RemoveDateAlarm has to pass the same flag to match.
    AddAlarm(std::make_shared<DateAlarmTimer>(year, month, day, hour, minute, second), std::move(callback), true);
}

void AlarmClock::RemoveDateAlarm(int year, int month, int day, int hour, int minute, int second,
                                 const AlarmCallback& callback)
{
    RemoveAlarm(DateAlarmTimer(year, month, day, hour, minute, second), callback, true);
}

namespace {

// Splits the local moment into fields: for 5 March 2024 14:30:15 the floor gives the date and
// 52,215 s remain, which hh_mm_ss breaks into 14, 30 and 15. Floor, unlike a duration cast, also
// rounds down before 1970, so the remainder is never negative.
DateAlarmTimer DateOf(std::uint32_t timestamp)
{
    using namespace std::chrono;
    const local_seconds moment = AlarmClock::GetDateTime(timestamp);
    const local_days date = floor<days>(moment);
    const year_month_day ymd{date};
    const hh_mm_ss<seconds> time{moment - date};
    return DateAlarmTimer(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                          static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(time.hours().count()),
                          static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
}

} // namespace

void AlarmClock::AddDateAlarm(std::uint32_t timestamp, AlarmCallback callback)
{
    AddAlarm(std::make_shared<DateAlarmTimer>(DateOf(timestamp)), std::move(callback), true);
}

void AlarmClock::RemoveDateAlarm(std::uint32_t timestamp, const AlarmCallback& callback)
{
    // The fields are worked out anew, so the alarm is found only if the timestamp still converts
    // to the same local time as when it was added.
    RemoveAlarm(DateOf(timestamp), callback, true);
}

void AlarmClock::AddYearlyAlarm(int month, int day, int hour, int minute, int second, AlarmCallback callback,
                                bool oneShot)
{
    AddAlarm(std::make_shared<YearlyAlarmTimer>(month, day, hour, minute, second), std::move(callback), oneShot);
}

void AlarmClock::RemoveYearlyAlarm(int month, int day, int hour, int minute, int second, const AlarmCallback& callback,
                                   bool oneShot)
{
    RemoveAlarm(YearlyAlarmTimer(month, day, hour, minute, second), callback, oneShot);
}

void AlarmClock::AddMonthlyAlarm(int day, int hour, int minute, int second, AlarmCallback callback, bool oneShot)
{
    AddAlarm(std::make_shared<MonthlyAlarmTimer>(day, hour, minute, second), std::move(callback), oneShot);
}

void AlarmClock::RemoveMonthlyAlarm(int day, int hour, int minute, int second, const AlarmCallback& callback,
                                    bool oneShot)
{
    RemoveAlarm(MonthlyAlarmTimer(day, hour, minute, second), callback, oneShot);
}

void AlarmClock::AddWeeklyAlarm(int dayOfWeek, int hour, int minute, int second, AlarmCallback callback, bool oneShot)
{
    AddAlarm(std::make_shared<WeeklyAlarmTimer>(dayOfWeek, hour, minute, second), std::move(callback), oneShot);
}

void AlarmClock::RemoveWeeklyAlarm(int dayOfWeek, int hour, int minute, int second, const AlarmCallback& callback,
                                   bool oneShot)
{
    RemoveAlarm(WeeklyAlarmTimer(dayOfWeek, hour, minute, second), callback, oneShot);
}

// The kind is part of a timer's identity: a daily alarm at 8:00:00 and an hourly one at 0:00 are
// both due at eight, yet stay two alarms with a routine each.
void AlarmClock::AddDailyAlarm(int hour, int minute, int second, AlarmCallback callback, bool oneShot)
{
    AddAlarm(std::make_shared<DailyAlarmTimer>(hour, minute, second), std::move(callback), oneShot);
}

void AlarmClock::RemoveDailyAlarm(int hour, int minute, int second, const AlarmCallback& callback, bool oneShot)
{
    RemoveAlarm(DailyAlarmTimer(hour, minute, second), callback, oneShot);
}

void AlarmClock::AddHourlyAlarm(int minute, int second, AlarmCallback callback, bool oneShot)
{
    AddAlarm(std::make_shared<HourlyAlarmTimer>(minute, second), std::move(callback), oneShot);
}

void AlarmClock::RemoveHourlyAlarm(int minute, int second, const AlarmCallback& callback, bool oneShot)
{
    RemoveAlarm(HourlyAlarmTimer(minute, second), callback, oneShot);
}

void AlarmClock::AddMinutelyAlarm(int second, AlarmCallback callback, bool oneShot)
{
    AddAlarm(std::make_shared<MinutelyAlarmTimer>(second), std::move(callback), oneShot);
}

void AlarmClock::RemoveMinutelyAlarm(int second, const AlarmCallback& callback, bool oneShot)
{
    RemoveAlarm(MinutelyAlarmTimer(second), callback, oneShot);
}

std::chrono::local_seconds AlarmClock::GetDateTime(std::uint32_t timestamp)
{
    return TimeFormater::GetDateTime(timestamp);
}

std::shared_ptr<AlarmInfo> AlarmClock::GetAlarmInfoByTimer(const AlarmTimer& timer) const
{
    for (const auto& alarm : alarmList) {
        if (alarm->IsSameTime(timer))
            return alarm;
    }
    return nullptr;
}

// Appends without looking for an alarm of the same moment and without starting a routine; AddAlarm
// does both around it.
void AlarmClock::AddAlarmInfo(std::shared_ptr<AlarmInfo> info) { alarmList.push_back(std::move(info)); }

void AlarmClock::RemoveAlarmInfo(const std::shared_ptr<AlarmInfo>& info)
{
    if (!info)
        return;
    // Compares pointers, not moments, so another alarm of the same moment stays.
    std::erase(alarmList, info);
    if (info->routine)
        StopRoutine(std::exchange(info->routine, {}));
}

void AlarmClock::ClearAlarmInfo()
{
    // The list is emptied before any routine is stopped. When a callback calls this, its own alarm
    // has no handle to stop and is no longer listed, so AlarmRoutine does not start it again.
    const std::vector<std::shared_ptr<AlarmInfo>> removed = std::move(alarmList);
    alarmList.clear();
    for (const auto& alarm : removed) {
        if (alarm->routine)
            StopRoutine(std::exchange(alarm->routine, {}));
    }
}
