/*
 * Separates choosing a child from running it. OnEvaluate scans from child 0 and writes only
 * currentSelectedIndex; OnUpdate compares that with lastSelectedIndex, switches if they differ,
 * and runs the result.
 */
#include "ai/bt/BTPrioritizedSelector.h"

#include "battle/StateTrace.h"

namespace BT {

void BTPrioritizedSelector::BTPrioritizedSelectorContext::AddToTrace(StateTrace& trace) const
{
    StateTrace::Scope scope(trace, "selector");
    trace.Field("currentSelectedIndex", currentSelectedIndex);
    trace.Field("lastSelectedIndex", lastSelectedIndex);
}

bool BTPrioritizedSelector::OnEvaluate(BTWorkingData& wData)
{
    auto& ctx = GetContext<BTPrioritizedSelectorContext>(wData);
    ctx.currentSelectedIndex = -1;
    const std::int32_t childCount = GetChildCount();
    for (std::int32_t i = 0; i < childCount; ++i) {
        if (ChildNode(i).Evaluate(wData)) {
            ctx.currentSelectedIndex = i;
            return true;
        }
    }
    return false;
}

std::int32_t BTPrioritizedSelector::OnUpdate(BTWorkingData& wData)
{
    auto& ctx = GetContext<BTPrioritizedSelectorContext>(wData);
    if (ctx.currentSelectedIndex != ctx.lastSelectedIndex) {
        if (IsIndexValid(ctx.lastSelectedIndex)) {
            // If child 2 was running and child 0 is now chosen, child 2 is transitioned here
            // before child 0 updates below.
            ChildNode(ctx.lastSelectedIndex).Transition(wData);
        }
        ctx.lastSelectedIndex = ctx.currentSelectedIndex;
    }
    if (!IsIndexValid(ctx.lastSelectedIndex)) {
        return BTRunningStatus::FINISHED;
    }
    const std::int32_t runningState = ChildNode(ctx.lastSelectedIndex).Update(wData);
    if (BTRunningStatus::IsFinished(runningState)) {
        // A finished child needs no transition, so it is forgotten; choosing it again starts it as
        // new.
        ctx.lastSelectedIndex = -1;
    }
    return runningState;
}

void BTPrioritizedSelector::OnTransition(BTWorkingData& wData)
{
    auto& ctx = GetContext<BTPrioritizedSelectorContext>(wData);
    // Uses the last index, not the current one, because a failed evaluation has already set the
    // current one to -1.
    if (IsIndexValid(ctx.lastSelectedIndex)) {
        ChildNode(ctx.lastSelectedIndex).Transition(wData);
    }
    ctx.lastSelectedIndex = -1;
}

} // namespace BT
