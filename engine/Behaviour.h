#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

#include <string>

namespace Engine {

// A component with an enabled flag and the engine's hooks. The engine calls:
//   Awake      once, when the object first becomes active in the hierarchy
//              (also when the behaviour itself is disabled);
//   OnEnable   each time it becomes enabled and active in the hierarchy;
//   Start      once, before its first Update, at the start of the first
//              frame after it was woken enabled;
//   Update, LateUpdate, OnGUI  every frame while started, enabled and active;
//   OnDisable  each time it stops being enabled and active (also before
//              OnDestroy);
//   OnDestroy  once, at destruction, if it ever woke.
// An exception leaving a hook is caught, logged with the object's name, and
// ends only that call.
class Behaviour : public Component {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Resumable routines. The routine's first segment runs inside this call.
    // Routines end when this behaviour is destroyed or its object becomes
    // inactive in the hierarchy (not when only the behaviour is disabled).
    // Starting on an inactive object is refused with an error (empty handle).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed calls by method name (methods registered for the class): the
    // method runs once after the given scaled seconds, unless cancelled or
    // the behaviour is destroyed first.
    void Invoke(const std::string& method, float seconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& method) const;

protected:
    friend class Runtime;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    bool enabled_ = true;
    bool woken_ = false;
    bool enableCalled_ = false; // OnEnable ran, OnDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyHooksRun_ = false;
};

} // namespace Engine
