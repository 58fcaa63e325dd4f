#pragma once

#include "engine/Routine.h"

#include <any>
#include <cstdint>
#include <string>

namespace Engine {

class Behaviour;

// Runs the resumable routines and delayed calls of all behaviours. Routines
// resume in the order they were started:
//   fixed-step waits at each fixed step (before Update);
//   next-frame, seconds, real-time seconds and operation waits after Update,
//   on a later frame than the one in which they began waiting;
//   end-of-frame waits after rendering.
class RoutineScheduler {
public:
    static RoutineHandle Start(Behaviour* owner, Routine::Handle routine, std::uint64_t parent = 0);
    static void Stop(std::uint64_t id);
    static void StopAll(const Behaviour* owner);
    static bool IsRunning(std::uint64_t id);
    static std::size_t Count();

    static void RunFixedStep();
    static void RunFramePhase();
    static void RunEndOfFrame();

    static void Invoke(Behaviour* owner, const std::string& method, float seconds);
    static void CancelInvoke(const Behaviour* owner, const std::string* method);
    static bool IsInvoking(const Behaviour* owner, const std::string* method);
    static void RunInvokes();

    static void Reset();
};

} // namespace Engine
