/*
 * Generates 32-bit outputs from a state of 624 words and shapes them into fractions, integers and
 * bytes. Seeding fills the state and marks it as used up, so the first output renews the whole
 * block. Fractions and the Next family go through NextFraction, whereas the NextUInt32 overloads
 * scale the raw output in double precision. Each output raises the count, so a change in how many
 * a method draws shifts all later results.
 */
#include "random/MersenneTwister.h"

#include <chrono>
#include <random>
#include <stdexcept>
#include <vector>

namespace Qorna {

namespace {

// The largest single-precision value below 2^31. The 128 largest 32-bit
// outputs, halved, round to 2^31 itself in single precision; their quotient by
// 2^31 - 1 would reach one (and, shifted into the 64-bit fixed-point dividend,
// wrap to a negative value). They are saturated to this value, which yields
// the largest fraction below one (raw 65535) like the output just below them,
// and still consume exactly one output.
constexpr float kLargestBelowTwoPow31 = 2147483520.0f;

} // namespace

MersenneTwister::MersenneTwister()
{
    std::mt19937 clockSeeded(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    init(static_cast<std::uint32_t>(clockSeeded()));
}

MersenneTwister::MersenneTwister(int seed) { init(static_cast<std::uint32_t>(seed)); }

MersenneTwister::MersenneTwister(std::span<const int> key)
{
    // Negative key values wrap modulo 2^32, so -1 becomes 0xFFFFFFFF.
    std::vector<std::uint32_t> words(key.begin(), key.end());
    init(words);
}

void MersenneTwister::init(std::uint32_t seed)
{
    _generateCount = 0;
    _mt[0] = seed;
    for (int i = 1; i < N; ++i)
        _mt[i] = 1812433253u * (_mt[i - 1] ^ (_mt[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    // An index of N means that no word is left, which makes the next draw renew the state.
    _mti = N;
}

void MersenneTwister::init(std::span<const std::uint32_t> key)
{
    // Gives the state a fixed start for the key to be mixed into, and also resets the count and
    // the index.
    init(19650218u);
    int i = 1;
    int j = 0;
    const int length = static_cast<int>(key.size());
    // Runs for the longer of state and key, so every key word is used; a shorter key repeats. The
    // key must hold at least one word, since key[0] is read in the first round.
    for (int k = N > length ? N : length; k > 0; --k) {
        _mt[i] = (_mt[i] ^ ((_mt[i - 1] ^ (_mt[i - 1] >> 30)) * 1664525u)) + key[static_cast<std::size_t>(j)] +
                 static_cast<std::uint32_t>(j);
        ++i;
        ++j;
        if (i >= N) {
            // Word 0 takes over the last word so that the next round, back at index 1, still mixes
            // with its predecessor.
            _mt[0] = _mt[N - 1];
            i = 1;
        }
        if (j >= length)
            j = 0;
    }
    for (int k = N - 1; k > 0; --k) {
        _mt[i] = (_mt[i] ^ ((_mt[i - 1] ^ (_mt[i - 1] >> 30)) * 1566083941u)) - static_cast<std::uint32_t>(i);
        ++i;
        if (i >= N) {
            _mt[0] = _mt[N - 1];
            i = 1;
        }
    }
    // The set top bit guarantees a state that is not all zero, from which the generator could
    // never leave zero.
    _mt[0] = 0x80000000u;
}

std::uint32_t MersenneTwister::GenerateUInt32()
{
    ++_generateCount;
    if (_mti >= N) {
        // The renewal works in place and must run upwards: from k = 227 on, (k + M) % N points to
        // words already renewed in this pass, as the algorithm requires.
        for (int k = 0; k < N; ++k) {
            std::uint32_t y = (_mt[k] & UpperMask) | (_mt[(k + 1) % N] & LowerMask);
            _mt[k] = _mt[(k + M) % N] ^ (y >> 1) ^ _mag01[y & 1u];
        }
        _mti = 0;
    }
    std::uint32_t y = _mt[static_cast<std::size_t>(_mti++)];
    y ^= y >> 11;
    y ^= (y << 7) & TemperingMaskB;
    y ^= (y << 15) & TemperingMaskC;
    y ^= y >> 18;
    return y;
}

DFloat MersenneTwister::NextFraction()
{
    // Dropping the lowest bit leaves 31 bits, which match the divisor: output 0x80000000 becomes
    // 1073741824 and gives the fraction 0.5.
    std::uint32_t v = GenerateUInt32() >> 1;
    float f = static_cast<float>(v);
    if (f > kLargestBelowTwoPow31)
        f = kLargestBelowTwoPow31;
    return DFloat(f) / DFloat(2147483647);
}

double MersenneTwister::NextDouble() { return static_cast<double>(NextFraction()); }

double MersenneTwister::NextDouble(bool includeOne)
{
    (void)includeOne;
    // The flag has no effect: one is not returned either way.
    return NextDouble();
}

double MersenneTwister::NextDoublePositive() { return NextDouble(); }

float MersenneTwister::NextSingle() { return static_cast<float>(NextDouble()); }

float MersenneTwister::NextSingle(bool includeOne)
{
    (void)includeOne;
    return NextSingle();
}

float MersenneTwister::NextSinglePositive() { return NextSingle(); }

int MersenneTwister::Next() { return Next(2147483647); }

int MersenneTwister::Next(int maxValue)
{
    if (maxValue < 0)
        throw std::out_of_range("maxValue must not be negative");
    // Only 0 is possible here, and returning early leaves the draw count as it was.
    if (maxValue <= 1)
        return 0;
    // NextDouble is virtual, so a subclass that overrides it also changes the bounded draws. A
    // fraction of 0.5 with maxValue 10 gives 5.
    DFloat q(NextDouble());
    return static_cast<int>(q * DFloat(maxValue));
}

int MersenneTwister::Next(int minValue, int maxValue)
{
    if (minValue > maxValue)
        throw std::out_of_range("minValue must not exceed maxValue");
    if (minValue == maxValue)
        return minValue;
    // Taken in 64 bits because the difference can overflow an int: -2000000000 to 2000000000 spans
    // 4000000000 and is refused.
    std::int64_t span = std::int64_t{maxValue} - minValue;
    if (span > 2147483647)
        throw std::out_of_range("range wider than 2147483647");
    // A span of 1 draws nothing either: Next(5, 6) gives 5 and leaves the count alone.
    return minValue + Next(static_cast<int>(span));
}

void MersenneTwister::NextBytes(std::span<std::uint8_t> buffer)
{
    // Takes one full output for each byte, so a buffer of 16 raises the count by 16.
    for (auto& byte : buffer)
        byte = static_cast<std::uint8_t>(Next(256));
}

std::uint32_t MersenneTwister::NextUInt32() { return GenerateUInt32(); }

std::uint32_t MersenneTwister::NextUInt32(std::uint32_t maxValue)
{
    // The largest output gives maxValue itself: for 10 the divisor is 429496729.5, and 4294967295
    // divided by it is 10.
    return static_cast<std::uint32_t>(GenerateUInt32() / (4294967295.0 / maxValue));
}

std::uint32_t MersenneTwister::NextUInt32(std::uint32_t minValue, std::uint32_t maxValue)
{
    if (minValue >= maxValue)
        throw std::out_of_range("minValue must be below maxValue");
    return static_cast<std::uint32_t>(minValue + GenerateUInt32() / (4294967295.0 / (maxValue - minValue)));
}

} // namespace Qorna
