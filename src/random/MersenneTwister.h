#pragma once

#include "math/DFloat.h"

#include <array>
#include <cstdint>
#include <span>

namespace Qorna {

// MT19937 (the published 32-bit Mersenne Twister) that counts its outputs and
// derives its fractions and bounded draws through DFloat, so that every client
// computes the same values without floating-point arithmetic in between.
class MersenneTwister {
public:
    static constexpr int N = 624;
    static constexpr int M = 397;
    static constexpr std::uint32_t MatrixA = 0x9908B0DFu;
    static constexpr std::uint32_t UpperMask = 0x80000000u;
    static constexpr std::uint32_t LowerMask = 0x7FFFFFFFu;
    static constexpr std::uint32_t TemperingMaskB = 0x9D2C5680u;
    static constexpr std::uint32_t TemperingMaskC = 0xEFC60000u;

    // Seeded with the first draw of a clock-seeded generator (never used in a battle).
    MersenneTwister();
    explicit MersenneTwister(int seed);
    // MT19937's array seeding.
    explicit MersenneTwister(std::span<const int> key);
    virtual ~MersenneTwister() = default;

    // 32-bit outputs produced since the last seeding.
    std::uint32_t generateCount() const { return _generateCount; }

    // Next(2147483647).
    virtual int Next();
    // An integer in [0, maxValue): one output, except that 0 and 1 give 0
    // without drawing; std::out_of_range for a negative bound.
    virtual int Next(int maxValue);
    // An integer in [minValue, maxValue): minValue + Next(maxValue - minValue);
    // equal bounds give minValue without drawing; std::out_of_range when
    // minValue > maxValue.
    virtual int Next(int minValue, int maxValue);
    // Each byte Next(256).
    virtual void NextBytes(std::span<std::uint8_t> buffer);
    // A multiple of 1/65536 in [0, 65535/65536], from one output.
    virtual double NextDouble();

    double NextDouble(bool includeOne);
    double NextDoublePositive();
    float NextSingle();
    float NextSingle(bool includeOne);
    float NextSinglePositive();

    std::uint32_t NextUInt32();
    std::uint32_t NextUInt32(std::uint32_t maxValue);
    // std::out_of_range unless minValue < maxValue.
    std::uint32_t NextUInt32(std::uint32_t minValue, std::uint32_t maxValue);

    void init(std::uint32_t seed);
    void init(std::span<const std::uint32_t> key);

private:
    std::uint32_t GenerateUInt32();
    // The fraction of NextDouble as a DFloat (raw 0 to 65535).
    DFloat NextFraction();

    std::uint32_t _generateCount = 0;
    std::array<std::uint32_t, N> _mt{};
    std::int16_t _mti = N + 1;
    static constexpr std::array<std::uint32_t, 2> _mag01{0u, MatrixA};
};

} // namespace Qorna
