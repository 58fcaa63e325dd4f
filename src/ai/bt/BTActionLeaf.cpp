/*
 * Takes an action through ready, running and finished, with the state in the agent's context.
 * OnUpdate falls through its three checks, so an action that finishes at once enters, executes and
 * exits in one call. OnTransition is the way out for an interrupted action. Neither clears the
 * user data, so what must not carry into the next run has to be reset in OnEnter.
 */
#include "ai/bt/BTActionLeaf.h"

namespace BT {

void BTActionLeaf::BTActionLeafContext::AddToTrace(StateTrace& trace) const
{
    StateTrace::Scope scope(trace, "actionLeaf");
    trace.Field("status", status);
    trace.Field("needExit", needExit);
    if (_userData) {
        _userData->AddToTrace(trace);
    }
}

std::int32_t BTActionLeaf::OnUpdate(BTWorkingData& wData)
{
    std::int32_t runningState = BTRunningStatus::FINISHED;
    auto& ctx = GetContext<BTActionLeafContext>(wData);
    if (ctx.status == ACTION_READY) {
        OnEnter(wData);
        ctx.needExit = true;
        ctx.status = ACTION_RUNNING;
    }
    if (ctx.status == ACTION_RUNNING) {
        runningState = OnExecute(wData);
        if (BTRunningStatus::IsFinished(runningState)) {
            ctx.status = ACTION_FINISHED;
        }
    }
    if (ctx.status == ACTION_FINISHED) {
        if (ctx.needExit) {
            OnExit(wData);
        }
        ctx.status = ACTION_READY;
        ctx.needExit = false;
    }
    return runningState;
}

void BTActionLeaf::OnTransition(BTWorkingData& wData)
{
    auto& ctx = GetContext<BTActionLeafContext>(wData);
    // False when the action never entered or has already exited, so OnExit runs once per OnEnter.
    if (ctx.needExit) {
        OnExit(wData);
    }
    ctx.status = ACTION_READY;
    ctx.needExit = false;
}

} // namespace BT
