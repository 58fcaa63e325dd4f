/*
 * Guards the requests a behaviour makes and passes them on: enabled changes to Runtime, routines
 * and delayed calls to RoutineScheduler, which gets this behaviour as their owner.
 */
#include "engine/Behaviour.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"
#include "engine/Runtime.h"

namespace Engine {

void Behaviour::SetEnabled(bool enabled)
{
    // Setting the same value again does not notify Runtime, which hears only of real changes.
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Runtime::BehaviourEnabledChanged(this);
}

bool Behaviour::IsActiveAndEnabled() const { return enabled_ && gameObject()->ActiveInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    // Release hands the coroutine over to this function, so the refusal below has to destroy it or
    // its frame would leak.
    Routine::Handle handle = routine.Release();
    if (!handle)
        return {};
    if (!IsAlive() || destroyHooksRun_ || !gameObject()->ActiveInHierarchy()) {
        handle.destroy();
        Debug::LogError("StartRoutine refused: " + DebugName() + " is not active");
        return {};
    }
    return RoutineScheduler::Start(this, handle);
}

void Behaviour::StopRoutine(RoutineHandle handle)
{
    if (handle)
        RoutineScheduler::Stop(handle.Id());
}

void Behaviour::StopAllRoutines() { RoutineScheduler::StopAll(this); }

void Behaviour::Invoke(const std::string& method, float seconds)
{
    // Once the destroy hooks have run, a delayed call is dropped silently, whereas a routine is
    // refused with an error.
    if (destroyHooksRun_)
        return;
    RoutineScheduler::Invoke(this, method, seconds);
}

// A null name means no particular method was given; the overloads with a name pass its address.
void Behaviour::CancelInvoke() { RoutineScheduler::CancelInvoke(this, nullptr); }
void Behaviour::CancelInvoke(const std::string& method) { RoutineScheduler::CancelInvoke(this, &method); }
bool Behaviour::IsInvoking() const { return RoutineScheduler::IsInvoking(this, nullptr); }
bool Behaviour::IsInvoking(const std::string& method) const { return RoutineScheduler::IsInvoking(this, &method); }

} // namespace Engine
