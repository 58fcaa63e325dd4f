/*
 * Adds the battle clock's delta to a per-agent sum on each update and finishes when the sum
 * reaches the configured wait.
 */
#include "ai/bt/BTActionWaitTime.h"

#include "battle/GameTimer.h"
#include "battle/StateTrace.h"

namespace BT {

void BTActionWaitTime::BTActionWaitTimeContext::AddToTrace(StateTrace& trace) const
{
    StateTrace::Scope scope(trace, "waitTime");
    trace.Field("currentTime", currentTime);
}

BTActionWaitTime& BTActionWaitTime::SetWaitTime(DFloat time)
{
    _waitTime = time;
    return *this;
}

std::int32_t BTActionWaitTime::OnUpdate(BTWorkingData& wData)
{
    auto& ctx = GetContext<BTActionWaitTimeContext>(wData);
    ctx.currentTime += GameTimer::Instance().deltaTime;
    if (ctx.currentTime >= _waitTime) {
        // Subtracting keeps the excess: with a wait of 10 and a delta of 4, the third update
        // reaches 12, finishes and leaves 2.
        ctx.currentTime -= _waitTime;
        return BTRunningStatus::FINISHED;
    }
    return BTRunningStatus::EXECUTING;
}

void BTActionWaitTime::OnTransition(BTWorkingData& wData)
{
    // An interrupted wait also loses any carried excess.
    GetContext<BTActionWaitTimeContext>(wData).currentTime = DFloat::Zero;
}

} // namespace BT
