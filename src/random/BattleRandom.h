#pragma once

#include "math/DFloat.h"
#include "random/MersenneTwister.h"

#include <cstdint>
#include <string>

// The battle's random generator, the only randomness that reaches the
// simulation. Process-wide; every client reseeds it at the same points of the
// frame stream (the ready notice, each player entry, a snapshot) and so draws
// the same numbers in the same order.
class BattleRandom {
public:
    static BattleRandom& Instance();

    BattleRandom();

    // Replaces the generator by a new one seeded with seed (draw count 0).
    void Initialize(int seed);

    int GetSeed() const { return seed; }
    // 32-bit outputs consumed since the last seeding.
    std::uint32_t callCount() const { return random.generateCount(); }

    // An integer in [min, max); equal bounds give min without a draw.
    int Range(int min, int max);
    // A DFloat in [min, max], both ends reachable: min + (max - min) × k/10000
    // for one draw k from 0 to 10000; equal bounds give min without a draw;
    // std::out_of_range when max < min.
    DFloat Range(DFloat min, DFloat max);

    std::string ToString() const;

private:
    Qorna::MersenneTwister random;
    int seed;
};
