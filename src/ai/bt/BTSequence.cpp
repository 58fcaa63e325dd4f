/*
 * Runs children in order, one per update, with the position kept in the agent's context.
 * OnEvaluate picks and checks the child at that position, OnUpdate runs it and moves on when it
 * finishes, and -1 means not started.
 */
#include "ai/bt/BTSequence.h"

#include "battle/StateTrace.h"

namespace BT {

void BTSequence::BTSequenceContext::AddToTrace(StateTrace& trace) const
{
    StateTrace::Scope scope(trace, "sequence");
    trace.Field("currentSelectedIndex", currentSelectedIndex);
}

BTSequence& BTSequence::SetContinueIfErrorOccors(bool v)
{
    _continueIfErrorOccors = v;
    return *this;
}

bool BTSequence::OnEvaluate(BTWorkingData& wData)
{
    auto& ctx = GetContext<BTSequenceContext>(wData);
    // Only the child about to run is evaluated; later ones are asked when their turn comes.
    const std::int32_t checkedNodeIndex = IsIndexValid(ctx.currentSelectedIndex) ? ctx.currentSelectedIndex : 0;
    if (IsIndexValid(checkedNodeIndex) && ChildNode(checkedNodeIndex).Evaluate(wData)) {
        ctx.currentSelectedIndex = checkedNodeIndex;
        return true;
    }
    return false;
}

std::int32_t BTSequence::OnUpdate(BTWorkingData& wData)
{
    auto& ctx = GetContext<BTSequenceContext>(wData);
    // Relies on a true evaluation having set the index; at -1 ChildNode would throw.
    const std::int32_t runningStatus = ChildNode(ctx.currentSelectedIndex).Update(wData);
    if (BTRunningStatus::IsError(runningStatus) && !_continueIfErrorOccors) {
        ctx.currentSelectedIndex = -1;
        return runningStatus;
    }
    if (!BTRunningStatus::IsFinished(runningStatus)) {
        return runningStatus;
    }
    // The next child waits for the next tick, so it is evaluated before it updates. Of three
    // children, the first two finishes report EXECUTING and the third returns its own status.
    ctx.currentSelectedIndex += 1;
    if (IsIndexValid(ctx.currentSelectedIndex)) {
        return BTRunningStatus::EXECUTING;
    }
    ctx.currentSelectedIndex = -1;
    return runningStatus;
}

void BTSequence::OnTransition(BTWorkingData& wData)
{
    auto& ctx = GetContext<BTSequenceContext>(wData);
    if (IsIndexValid(ctx.currentSelectedIndex)) {
        ChildNode(ctx.currentSelectedIndex).Transition(wData);
    }
    ctx.currentSelectedIndex = -1;
}

} // namespace BT
