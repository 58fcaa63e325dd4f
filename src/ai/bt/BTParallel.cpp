/*
 * Runs children side by side using two per-agent lists, indexed like the children. OnEvaluate
 * rewrites evaluationStatus every tick, and OnUpdate reads it to decide who takes part, so an
 * evaluation must come first. runningStatus instead lasts across ticks, which is how a finished
 * child is remembered until the whole node finishes or is transitioned.
 */
#include "ai/bt/BTParallel.h"

#include "battle/StateTrace.h"

#include <algorithm>

namespace BT {

void BTParallel::BTParallelContext::AddToTrace(StateTrace& trace) const
{
    StateTrace::Scope scope(trace, "parallel");
    for (std::size_t i = 0; i < evaluationStatus.size(); ++i) {
        // vector<bool> yields a proxy object, so the cast hands Field a plain bool.
        trace.Field(StateTrace::Indexed("evaluationStatus", i), static_cast<bool>(evaluationStatus[i]));
    }
    for (std::size_t i = 0; i < runningStatus.size(); ++i) {
        trace.Field(StateTrace::Indexed("runningStatus", i), runningStatus[i]);
    }
}

BTParallel& BTParallel::SetEvaluationRelationship(ECHILDREN_RELATIONSHIP v)
{
    _evaluationRelationship = v;
    return *this;
}

BTParallel& BTParallel::SetRunningStatusRelationship(ECHILDREN_RELATIONSHIP v)
{
    _runningStatusRelationship = v;
    return *this;
}

bool BTParallel::OnEvaluate(BTWorkingData& wData)
{
    auto& ctx = GetContext<BTParallelContext>(wData);
    const std::int32_t childCount = GetChildCount();
    const auto count = static_cast<std::size_t>(childCount);
    if (ctx.evaluationStatus.size() == count) {
        std::fill(ctx.evaluationStatus.begin(), ctx.evaluationStatus.end(), false);
    } else {
        ctx.evaluationStatus.assign(count, false);
    }
    bool anyTrue = false;
    for (std::int32_t i = 0; i < childCount; ++i) {
        const bool ret = ChildNode(i).Evaluate(wData);
        if (_evaluationRelationship == ECHILDREN_RELATIONSHIP::AND && !ret) {
            // Later children are not evaluated in this tick, and their flags stay false from the
            // reset above.
            return false;
        }
        if (ret) {
            anyTrue = true;
        }
        ctx.evaluationStatus[static_cast<std::size_t>(i)] = ret;
    }
    // Without children this is false under AND as well, since nothing set anyTrue.
    return anyTrue;
}

std::int32_t BTParallel::OnUpdate(BTWorkingData& wData)
{
    auto& ctx = GetContext<BTParallelContext>(wData);
    const std::int32_t childCount = GetChildCount();
    const auto count = static_cast<std::size_t>(childCount);
    // Happens on the first update or after the child count changed; otherwise earlier results must
    // be kept.
    if (ctx.runningStatus.size() != count) {
        ctx.runningStatus.assign(count, BTRunningStatus::EXECUTING);
    }
    bool hasFinished = false;
    bool hasExecuting = false;
    for (std::int32_t i = 0; i < childCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Only children that evaluated true take part.
        if (index >= ctx.evaluationStatus.size() || !ctx.evaluationStatus[index]) {
            continue;
        }
        // Counted again on each tick, so that OR and AND still see a child that finished earlier.
        if (BTRunningStatus::IsFinished(ctx.runningStatus[index])) {
            hasFinished = true;
            continue;
        }
        const std::int32_t status = ChildNode(i).Update(wData);
        ctx.runningStatus[index] = status;
        if (BTRunningStatus::IsFinished(status)) {
            hasFinished = true;
        } else {
            hasExecuting = true;
        }
    }
    // With one child finished and one executing, OR finishes and AND goes on. Children that
    // evaluated false set neither flag, so they do not hold AND back.
    const bool finished = (_runningStatusRelationship == ECHILDREN_RELATIONSHIP::OR && hasFinished) ||
                          (_runningStatusRelationship == ECHILDREN_RELATIONSHIP::AND && !hasExecuting);
    if (finished) {
        std::fill(ctx.runningStatus.begin(), ctx.runningStatus.end(), BTRunningStatus::EXECUTING);
        // A child's error or own finished status is not passed on; the node reports plain
        // FINISHED.
        return BTRunningStatus::FINISHED;
    }
    return BTRunningStatus::EXECUTING;
}

void BTParallel::OnTransition(BTWorkingData& wData)
{
    auto& ctx = GetContext<BTParallelContext>(wData);
    const std::int32_t childCount = GetChildCount();
    for (std::int32_t i = 0; i < childCount; ++i) {
        // Reaches every child, including those that never ran, so a child's OnTransition must cope
        // with not having been entered.
        ChildNode(i).Transition(wData);
    }
    std::fill(ctx.runningStatus.begin(), ctx.runningStatus.end(), BTRunningStatus::EXECUTING);
}

} // namespace BT
