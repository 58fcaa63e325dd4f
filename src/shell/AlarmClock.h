#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "shell/AlarmCallback.h"
#include "shell/AlarmInfo.h"
#include "shell/AlarmTimer.h"
#include "shell/DeviceClock.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Calls code at local wall-clock moments: once at a date and time, or every
// year, month, week, day, hour or minute at a place in that period. Each
// alarm waits in a routine for its number of seconds of real time (the
// engine's monotonic clock), calls the callbacks of that moment and waits
// again while periodic ones remain. The wall clock only says when the next
// moment is. A component on its own object "AlarmClock", made on first use
// and kept across scene changes. Main thread only.
class AlarmClock final : public Engine::Behaviour {
public:
    // The source of the present local date and time.
    using NowTimeFunction = std::function<LocalDateTime()>;

    // The clock, made with its object on first use.
    static AlarmClock* Instance();
    // Makes the data store's clock registration (DataCenterHooks) reach this
    // clock, so that its clock becomes the source of now. At start-up,
    // before the store registers its handlers.
    static void InstallStoreClock();

    void RegisterNowTimeFunction(NowTimeFunction function) { OnNowTimeFunction = std::move(function); }
    void UnregisterNowTimeFunction() { OnNowTimeFunction = nullptr; }
    // The registered function's now, else the device's local date and time.
    LocalDateTime GetNowTime() const;

    // Adds the callback to the alarm of the timer's moment, making the alarm
    // when there is none. A timer without a next call (a date not later than
    // now) registers nothing. Throws std::out_of_range, registering nothing,
    // when a field of the timer is outside its range.
    void AddAlarm(std::shared_ptr<const AlarmTimer> timer, AlarmCallback callback, bool oneShot);
    // Removes the callback with that one-shot flag from the alarm of the
    // timer's moment; an alarm left without callbacks is removed and its
    // routine stopped. Nothing when no such alarm or callback is there.
    void RemoveAlarm(const AlarmTimer& timer, const AlarmCallback& callback, bool oneShot);

    void AddDateAlarm(int year, int month, int day, int hour, int minute, int second, AlarmCallback callback);
    void RemoveDateAlarm(int year, int month, int day, int hour, int minute, int second, const AlarmCallback& callback);
    // At the local date and time of a server timestamp (GetDateTime).
    void AddDateAlarm(std::uint32_t timestamp, AlarmCallback callback);
    void RemoveDateAlarm(std::uint32_t timestamp, const AlarmCallback& callback);
    void AddYearlyAlarm(int month, int day, int hour, int minute, int second, AlarmCallback callback, bool oneShot);
    void RemoveYearlyAlarm(int month, int day, int hour, int minute, int second, const AlarmCallback& callback,
                           bool oneShot);
    void AddMonthlyAlarm(int day, int hour, int minute, int second, AlarmCallback callback, bool oneShot);
    void RemoveMonthlyAlarm(int day, int hour, int minute, int second, const AlarmCallback& callback, bool oneShot);
    void AddWeeklyAlarm(int dayOfWeek, int hour, int minute, int second, AlarmCallback callback, bool oneShot);
    void RemoveWeeklyAlarm(int dayOfWeek, int hour, int minute, int second, const AlarmCallback& callback,
                           bool oneShot);
    void AddDailyAlarm(int hour, int minute, int second, AlarmCallback callback, bool oneShot);
    void RemoveDailyAlarm(int hour, int minute, int second, const AlarmCallback& callback, bool oneShot);
    void AddHourlyAlarm(int minute, int second, AlarmCallback callback, bool oneShot);
    void RemoveHourlyAlarm(int minute, int second, const AlarmCallback& callback, bool oneShot);
    void AddMinutelyAlarm(int second, AlarmCallback callback, bool oneShot);
    void RemoveMinutelyAlarm(int second, const AlarmCallback& callback, bool oneShot);

    // The local date and time of a timestamp, as TimeFormater::GetDateTime.
    static std::chrono::local_seconds GetDateTime(std::uint32_t timestamp);

    // The first alarm of the timer's moment, or none.
    std::shared_ptr<AlarmInfo> GetAlarmInfoByTimer(const AlarmTimer& timer) const;
    void AddAlarmInfo(std::shared_ptr<AlarmInfo> info);
    // Removes the alarm and stops its waiting routine.
    void RemoveAlarmInfo(const std::shared_ptr<AlarmInfo>& info);
    // Removes every alarm and stops their routines.
    void ClearAlarmInfo();
    const std::vector<std::shared_ptr<AlarmInfo>>& Alarms() const { return alarmList; }

private:
    Engine::Routine AlarmRoutine(std::shared_ptr<const AlarmTimer> timer, std::int32_t seconds);

    static inline Engine::Ref<AlarmClock> instance;
    std::vector<std::shared_ptr<AlarmInfo>> alarmList;
    NowTimeFunction OnNowTimeFunction;
};
