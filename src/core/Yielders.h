#pragma once

#include "engine/Routine.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>

// Cached wait objects for routines, so that a routine waiting in a loop does
// not make a new wait every time:
//
//     co_await Yielders::EndOfFrame();
//     co_await *Yielders::GetWaitForSeconds(0.5f);
//
// While Enabled, each kind and each distinct duration is made once and the
// same object is handed out again; otherwise every request makes a new one.
// Main thread only.
class Yielders {
public:
    // Keys of the duration caches: equal when the floats compare equal,
    // hashed as the float.
    struct FloatComparer {
        bool operator()(float a, float b) const { return a == b; }
        std::size_t operator()(float key) const { return std::hash<float>{}(key); }
    };

    static inline bool Enabled = true;

    static std::shared_ptr<const Engine::WaitForEndOfFrame> EndOfFrame();
    static std::shared_ptr<const Engine::WaitForFixedUpdate> FixedUpdate();
    static std::shared_ptr<const Engine::WaitForSeconds> GetWaitForSeconds(float seconds);
    static std::shared_ptr<const Engine::WaitForSecondsRealtime> GetWaitForRtSeconds(float seconds);

    static void ClearWaitForSeconds();
    static void ClearWaitForRtSeconds();

private:
    template <typename Wait>
    using Cache = std::unordered_map<float, std::shared_ptr<const Wait>, FloatComparer, FloatComparer>;

    template <typename Wait>
    static std::shared_ptr<const Wait> Lookup(Cache<Wait>& cache, float seconds);

    static inline int _internalCounter = 0; // every request, for diagnostics
    static Cache<Engine::WaitForSeconds>& WaitForSecondsYielders();
    static Cache<Engine::WaitForSecondsRealtime>& WaitForRtSecondsYielders();
};
