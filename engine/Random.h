#pragma once

namespace Engine {

// The engine's general random generator: one process-wide state, seeded from
// the system's random source on first use unless InitState seeded it. It is
// for presentation-side picks only (names, music, pictures); the battle
// simulation never draws from it. Safe to call from any thread.
class Random {
public:
    // Restarts the sequence: the same seed gives the same draws.
    static void InitState(int seed);

    // A uniform integer from minInclusive up to but not including
    // maxExclusive; minInclusive itself when the range is empty
    // (maxExclusive <= minInclusive).
    static int Range(int minInclusive, int maxExclusive);

    // A uniform float between the two bounds, both included.
    static float Range(float minInclusive, float maxInclusive);
};

} // namespace Engine
