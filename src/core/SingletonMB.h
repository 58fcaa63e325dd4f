#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

// Base of scene-component singletons: T derives from SingletonMB<T>. The
// component registers itself when its object wakes (a later one of the same
// class replaces an earlier one) and is cleared when it is destroyed, whichever
// component was registered then. It never makes its component: before the
// wake and after the destruction Instance() is none. A subclass that overrides
// Awake or OnDestroy calls the base hook from its own.
template <typename T>
class SingletonMB : public Engine::Behaviour {
public:
    static T* Instance() { return mInstance.Get(); }
    // Whether Instance() names a live component.
    static bool Valid() { return mInstance.Get() != nullptr; }

protected:
    void Awake() override { mInstance = Engine::Ref<T>(static_cast<T*>(this)); }
    void Start() override {}
    void OnDestroy() override { mInstance = nullptr; }
    void Update() override {}

private:
    // A handle, so a component the engine has destroyed reads as none.
    static inline Engine::Ref<T> mInstance;
};
