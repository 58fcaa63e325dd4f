// A trace of mixed operations over a fixed input sequence, folded into one
// state hash of raw values. The same hash must come out of every build type
// (optimised, -O0, sanitizers), so any dependence on undefined or
// compiler-chosen behaviour shows up as a different hash.
#include <gtest/gtest.h>

#include <cstdint>

#include "math/DVector2.h"
#include "math/MathHelper.h"

namespace {

class StateHash {
public:
    // FNV-1a over the eight bytes of the raw value, low byte first.
    void Add(DFloat v)
    {
        uint64_t raw = static_cast<uint64_t>(v.GetRaw());
        for (int i = 0; i < 8; ++i) {
            hash_ = (hash_ ^ (raw & 0xFF)) * 1099511628211ULL;
            raw >>= 8;
        }
    }
    void Add(DVector2 v)
    {
        Add(v.x);
        Add(v.y);
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ULL;
};

// A fixed sequence of raw values spread over the whole 64-bit range and
// over the small values the simulation uses.
class Inputs {
public:
    DFloat Next()
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        const uint64_t bits = state_ >> 11;
        switch (state_ >> 62) {
        case 0: return DFloat::FromRaw(static_cast<int64_t>(bits << 11));                 // anything
        case 1: return DFloat::FromRaw(static_cast<int64_t>(bits & 0xFFFFFF) - 0x800000); // |v| < 128
        case 2: return DFloat::FromRaw(static_cast<int64_t>(bits & 0x3FFFFFFFF));         // 0..262144
        default: return DFloat(static_cast<int32_t>(bits % 721) - 360);                   // whole degrees
        }
    }

private:
    uint64_t state_ = 20240601;
};

template <class Op>
void Guarded(StateHash& hash, Op op)
{
    try {
        hash.Add(op());
    } catch (const std::exception&) {
        hash.Add(DFloat::MinValue); // errors are part of the trace
    }
}

uint64_t Trace()
{
    StateHash hash;
    Inputs in;
    for (int i = 0; i < 4000; ++i) {
        const DFloat a = in.Next();
        const DFloat b = in.Next();
        hash.Add(a + b);
        hash.Add(a - b);
        hash.Add(a * b);
        hash.Add(-a);
        hash.Add(a << static_cast<int>(b.GetRaw()));
        hash.Add(a >> static_cast<int>(b.GetRaw()));
        Guarded(hash, [&] { return a / b; });
        Guarded(hash, [&] { return a % b; });
        Guarded(hash, [&] { return DFloat::Sqrt(DFloat::Abs(a)); });
        hash.Add(DFloat::SinDeg(a));
        hash.Add(DFloat::Cos(b));
        Guarded(hash, [&] { return DFloat::Atan2(a, b); });
        Guarded(hash, [&] { return DFloat::Log(DFloat::Abs(a) + DFloat::Epsilon); });
        Guarded(hash, [&] { return DFloat::Pow(DFloat::Abs(a), b >> 20); });
        hash.Add(DFloat::Round(a));
        hash.Add(DFloat(static_cast<float>(a)));
        hash.Add(MathHelper::WrapAngle(a));
        hash.Add(MathHelper::CatmullRom(a, b, a, b, DFloat::FromRaw(b.GetRaw() & 0xFFFF)));
        Guarded(hash, [&] {
            DVector2 v(a, b);
            v.Normalize();
            return v.x + v.y;
        });
    }
    return hash.Value();
}

TEST(DeterminismTest, TraceHashIsTheSameOnEveryBuild)
{
    const uint64_t first = Trace();
    EXPECT_EQ(Trace(), first);
    EXPECT_EQ(first, 0x95da1c74ede31c77ULL) << std::hex << first;
}

} // namespace
