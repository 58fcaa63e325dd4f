/*
 * Wraps one shared Mersenne Twister and remembers its seed, so that seed and draw count together
 * tell how far the sequence has run.
 */
#include "random/BattleRandom.h"

#include <stdexcept>

BattleRandom& BattleRandom::Instance()
{
    static BattleRandom instance;
    return instance;
}

BattleRandom::BattleRandom() : random(1), seed(1) {}

void BattleRandom::Initialize(int newSeed)
{
    seed = newSeed;
    random = Qorna::MersenneTwister(newSeed);
}

int BattleRandom::Range(int min, int max) { return random.Next(min, max); }

DFloat BattleRandom::Range(DFloat min, DFloat max)
{
    if (max < min)
        throw std::out_of_range("max must not be below min");
    if (max == min)
        return min;
    DFloat d = max - min;
    // The upper bound is exclusive, so 10001 lets k reach 10000 and the result reach max. With
    // bounds 2 and 4, k = 5000 gives 3.
    int k = random.Next(0, 10001);
    DFloat t = DFloat(k) / DFloat(10000);
    return min + d * t;
}

std::string BattleRandom::ToString() const
{
    return " seed " + std::to_string(seed) + " count " + std::to_string(callCount()) + " ";
}
