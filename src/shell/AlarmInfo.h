#pragma once

#include "engine/Routine.h"
#include "shell/AlarmTimer.h"
#include "shell/CallbackInfo.h"

#include <memory>

// An alarm: its timer, the callbacks of that moment in order of adding and
// the routine waiting for the next call.
class AlarmInfo final : public AlarmTimer {
public:
    explicit AlarmInfo(std::shared_ptr<const AlarmTimer> timer_) : timer(std::move(timer_)) {}

    std::int32_t GetNextCallTime(LocalDateTime now) const override { return timer->GetNextCallTime(now); }
    bool IsSameTime(const AlarmTimer& other) const override { return timer->IsSameTime(other); }

    void AddCallbackInfo(std::shared_ptr<CallbackInfo> info) { calls.push_back(std::move(info)); }
    void RemoveCallbackInfo(const std::shared_ptr<CallbackInfo>& info) { std::erase(calls, info); }
    CallbackInfo::List& GetCallbackInfoList() { return calls; }
    bool HasCallbackInfo() const { return !calls.empty(); }

    std::shared_ptr<const AlarmTimer> timer;
    CallbackInfo::List calls;
    // The routine waiting to fire this alarm (stopped when it is removed).
    Engine::RoutineHandle routine;
};
