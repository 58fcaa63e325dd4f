/*
 * Provides the process-wide random draws: a small generator yields 32-bit words, and Random shapes
 * them into integers or floats under one mutex. Integer and float draws advance the same sequence,
 * so an added call of either kind shifts the results of those after it.
 */
#include "engine/Random.h"

#include <cmath>
#include <cstdint>
#include <mutex>
#include <random>

namespace Engine {
namespace {

// xoshiro128**: small, fast and statistically sound for non-cryptographic
// use; the state is filled from the seed through splitmix64.
class Generator {
public:
    void Seed(std::uint64_t seed)
    {
        for (std::uint32_t& word : s_) {
            // Adding the constant in each round gives every state word its own input, so even seed
            // 0 spreads over the whole state.
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = static_cast<std::uint32_t>(z ^ (z >> 31));
        }
        seeded_ = true;
    }

    std::uint32_t Next()
    {
        // The state starts as all zeros, from which the steps below would yield zeros for ever, so
        // it is filled before the first draw.
        if (!seeded_) {
            std::random_device source;
            Seed((static_cast<std::uint64_t>(source()) << 32) | source());
        }
        const std::uint32_t result = Rotl(s_[1] * 5u, 7) * 9u;
        const std::uint32_t t = s_[1] << 9;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 11);
        return result;
    }

    // Uniform in [0, bound), without modulo bias (bound > 0).
    std::uint32_t Below(std::uint32_t bound)
    {
        // The high half of the 64-bit product is the result, a scaling of the draw to the bound.
        std::uint64_t m = static_cast<std::uint64_t>(Next()) * bound;
        auto low = static_cast<std::uint32_t>(m);
        if (low < bound) {
            // This is 2^32 mod bound. For bound 6 it is 4, so products whose low half is 0 to 3
            // are drawn again, leaving each result equally many draws. One call may therefore use
            // several words.
            const std::uint32_t threshold = (0u - bound) % bound;
            while (low < threshold) {
                m = static_cast<std::uint64_t>(Next()) * bound;
                low = static_cast<std::uint32_t>(m);
            }
        }
        return static_cast<std::uint32_t>(m >> 32);
    }

private:
    static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    std::uint32_t s_[4] = {};
    bool seeded_ = false;
};

std::mutex gMutex;
Generator gGenerator;

} // namespace

void Random::InitState(int seed)
{
    std::lock_guard lock(gMutex);
    // Going through unsigned 32 bits makes -1 enter as 4294967295, without sign extension.
    gGenerator.Seed(static_cast<std::uint32_t>(seed));
}

int Random::Range(int minInclusive, int maxExclusive)
{
    // An empty range returns before drawing and leaves the sequence where it was.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Widened first because the difference can exceed int: the full int range spans 4294967295,
    // which just fits 32 unsigned bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    std::lock_guard lock(gMutex);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + gGenerator.Below(span));
}

float Random::Range(float minInclusive, float maxInclusive)
{
    std::uint32_t bits;
    {
        std::lock_guard lock(gMutex);
        // A float holds 24-bit integers exactly, so the conversion below does not round.
        bits = gGenerator.Next() >> 8;
    }
    // 24 random bits over [0, 1], both ends reachable; lerp gives exactly
    // the bounds at 0 and 1.
    const float t = static_cast<float>(bits) / 16777215.0f;
    return std::lerp(minInclusive, maxInclusive, t);
}

} // namespace Engine
