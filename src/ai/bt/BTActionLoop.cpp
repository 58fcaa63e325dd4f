/*
 * Repeats child 0 and keeps the number of finished runs in the agent's context. OnEvaluate refuses
 * once that number reaches the limit, OnUpdate counts a run whenever the child finishes, and
 * OnTransition sets the count back to zero.
 */
#include "ai/bt/BTActionLoop.h"

#include "battle/StateTrace.h"

namespace BT {

void BTActionLoop::BTActionLoopContext::AddToTrace(StateTrace& trace) const
{
    StateTrace::Scope scope(trace, "loop");
    trace.Field("currentCount", currentCount);
}

BTActionLoop& BTActionLoop::SetLoopCount(std::int32_t count)
{
    _loopCount = count;
    return *this;
}

bool BTActionLoop::OnEvaluate(BTWorkingData& wData)
{
    auto& ctx = GetContext<BTActionLoopContext>(wData);
    // A limit of 0 refuses from the first evaluation, as 0 >= 0.
    if (_loopCount != INFINITY_COUNT && ctx.currentCount >= _loopCount) {
        return false;
    }
    if (!IsIndexValid(0)) {
        return false;
    }
    return ChildNode(0).Evaluate(wData);
}

std::int32_t BTActionLoop::OnUpdate(BTWorkingData& wData)
{
    auto& ctx = GetContext<BTActionLoopContext>(wData);
    if (!IsIndexValid(0)) {
        return BTRunningStatus::FINISHED;
    }
    // An error status counts as finished too, so a failed run uses up one repetition.
    const std::int32_t runningStatus = ChildNode(0).Update(wData);
    if (!BTRunningStatus::IsFinished(runningStatus)) {
        return runningStatus;
    }
    // Wraps rather than overflowing in an endless loop.
    ctx.currentCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(ctx.currentCount) + 1u);
    // With a limit of 3, the first two finishes report EXECUTING and the third passes on the
    // child's own status.
    if (ctx.currentCount < _loopCount || _loopCount == INFINITY_COUNT) {
        return BTRunningStatus::EXECUTING;
    }
    return runningStatus;
}

void BTActionLoop::OnTransition(BTWorkingData& wData)
{
    auto& ctx = GetContext<BTActionLoopContext>(wData);
    if (IsIndexValid(0)) {
        ChildNode(0).Transition(wData);
    }
    ctx.currentCount = 0;
}

} // namespace BT
