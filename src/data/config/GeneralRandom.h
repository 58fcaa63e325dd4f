#pragma once

#include <functional>

// The general-purpose random source of presentation-side picks (random player
// names, the battle music). Never used inside the simulation, which draws only
// from BattleRandom. By default a generator seeded from std::random_device;
// SetSource replaces it (the engine's generator, or a fixed one in tests).
class GeneralRandom {
public:
    // A uniform integer in [min, max); min when max <= min.
    using Source = std::function<int(int min, int max)>;

    static int Range(int min, int max);
    // An empty source restores the default.
    static void SetSource(Source source);
};
