#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>

// The number type of the deterministic battle: a signed fixed-point number
// with 16 fraction bits held in a 64-bit integer. Every operation is defined
// on the raw integer exactly, so that every client computes the same bits.
//
// Raw arithmetic wraps modulo 2^64 (it runs through uint64_t, so there is no
// signed overflow); a product keeps the low 64 bits of the full product and
// shifts them right arithmetically by 16. Division or remainder by zero, and
// the one quotient that does not fit (dividend -2^63 by raw -1), throw
// ArithmeticError instead of trapping.
class DFloat {
public:
    // Named integer constants.
    static constexpr int SHIFT = 16;
    static constexpr int NBITS = 64;
    static constexpr int NSQRT = 8;
    static constexpr int64_t ONE = 65536;
    static constexpr int INTEGER_BITS = 48;
    static constexpr int64_t FRACTION_MASK = 65535;
    static constexpr int64_t INTEGER_MASK = -65536;
    static constexpr int64_t FRACTION_RANGE = 65536;
    static constexpr int _quarterSineResPower = 2;
    static constexpr int64_t Real_Max_Value = 140737488355327;
    static constexpr int64_t Real_Min_Value = -140737488355328;
    static constexpr int64_t Safe_Max_Value = 2147483647;
    static constexpr int64_t Safe_Min_Value = -2147483648LL;
    // Raw logarithm constants (16 fraction bits).
    static constexpr int64_t _ln2 = 45426;
    static constexpr int64_t _log2E = 94548;
    static constexpr int64_t _log10E = 28461;
    static constexpr int64_t _log2_10 = 217705;
    static constexpr int64_t _log10_2 = 19728;

    // Shared values (defined below the class).
    static const DFloat MaxValue;
    static const DFloat MinValue;
    static const DFloat One;
    static const DFloat Zero;
    static const DFloat Epsilon;
    static const DFloat Half;
    static const DFloat ThreeHalfs;
    static const DFloat Rad2Deg;
    static const DFloat Deg2Rad;
    static const DFloat E;
    static const DFloat Pi;
    static const DFloat PiOver2;
    static const DFloat PiOver4;
    static const DFloat TwoPi;

    // Lookup tables, constants of the source (DFloat.cpp); each follows a
    // rule that the tests recompute.
    // sin(k/4 degrees) * 65536, rounded, k = 0..360.
    static const std::array<DFloat, 361> _quarterSines;
    // atan(2^-k) in degrees * 65536, rounded, k = 0..23.
    static const std::array<DFloat, 24> _cordicAngles;
    // 65536 * prod_{j<=k} 1/sqrt(1 + 2^-2j), rounded; kept for completeness.
    static const std::array<DFloat, 24> _cordicGains;
    // 2^32 / k!, rounded, k = 0..13.
    static const std::array<int64_t, 14> _invFacts;

    // --- construction and conversion ---------------------------------
    constexpr DFloat() = default;
    // raw = n * 65536 (sign-extended, shifted left 16).
    constexpr DFloat(int32_t n) : _rawValue(ShiftLeft(n, SHIFT)) {}
    // raw = n shifted left 16; bits shifted out are lost.
    constexpr DFloat(int64_t n) : _rawValue(ShiftLeft(n, SHIFT)) {}
    // Other integer types convert like a 64-bit integer.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, int32_t> && !std::same_as<T, int64_t>) constexpr DFloat(T n)
        : DFloat(static_cast<int64_t>(n))
    {
    }
    // raw = (f * 65536 in single precision) truncated toward zero.
    DFloat(float f);
    // raw = (d * 65536 in double precision) truncated toward zero.
    DFloat(double d);

    // A value from its raw representation, unchanged.
    static constexpr DFloat FromRaw(int64_t raw)
    {
        DFloat v;
        v._rawValue = raw;
        return v;
    }
    constexpr int64_t GetRaw() const { return _rawValue; }
    constexpr void SetRaw(int64_t raw) { _rawValue = raw; }

    // Floor of the value, low 32 bits: -1.5 gives -2.
    explicit constexpr operator int32_t() const { return static_cast<int32_t>(_rawValue >> SHIFT); }
    // Floor of the value.
    explicit constexpr operator int64_t() const { return _rawValue >> SHIFT; }
    explicit operator float() const;
    explicit operator double() const;

    // --- operators -----------------------------------------------------
    friend constexpr DFloat operator+(DFloat a, DFloat b) { return FromRaw(WrapAdd(a._rawValue, b._rawValue)); }
    friend constexpr DFloat operator-(DFloat a, DFloat b) { return FromRaw(WrapSub(a._rawValue, b._rawValue)); }
    // Negation; -MinValue is MaxValue.
    friend constexpr DFloat operator-(DFloat a)
    {
        return a._rawValue == INT64_MIN ? FromRaw(INT64_MAX) : FromRaw(WrapSub(0, a._rawValue));
    }
    friend constexpr DFloat operator*(DFloat a, DFloat b) { return FromRaw(MulRaw(a._rawValue, b._rawValue)); }
    // (a shifted left 16) / b, truncating toward zero.
    friend DFloat operator/(DFloat a, DFloat b) { return FromRaw(DivRaw(ShiftLeft(a._rawValue, SHIFT), b._rawValue)); }
    // Remainder of the raw values, with the sign of a.
    friend DFloat operator%(DFloat a, DFloat b) { return FromRaw(RemRaw(a._rawValue, b._rawValue)); }
    // Shifts by (n mod 64); the right shift is arithmetic.
    friend constexpr DFloat operator<<(DFloat a, int n) { return FromRaw(ShiftLeft(a._rawValue, n & 63)); }
    friend constexpr DFloat operator>>(DFloat a, int n) { return FromRaw(a._rawValue >> (n & 63)); }

    friend constexpr bool operator==(const DFloat& a, const DFloat& b) = default;
    friend constexpr auto operator<=>(const DFloat& a, const DFloat& b) = default;

    constexpr DFloat& operator+=(DFloat b) { return *this = *this + b; }
    constexpr DFloat& operator-=(DFloat b) { return *this = *this - b; }
    constexpr DFloat& operator*=(DFloat b) { return *this = *this * b; }
    DFloat& operator/=(DFloat b) { return *this = *this / b; }
    DFloat& operator%=(DFloat b) { return *this = *this % b; }
    constexpr DFloat& operator<<=(int n) { return *this = *this << n; }
    constexpr DFloat& operator>>=(int n) { return *this = *this >> n; }

    // --- identity ------------------------------------------------------
    constexpr bool Equals(DFloat other) const { return _rawValue == other._rawValue; }
    // Low 32 bits of raw XOR its high 32 bits.
    constexpr int32_t GetHashCode() const
    {
        return static_cast<int32_t>(static_cast<uint32_t>(_rawValue) ^
                                    static_cast<uint32_t>(static_cast<uint64_t>(_rawValue) >> 32));
    }
    constexpr int CompareTo(DFloat other) const
    {
        return _rawValue < other._rawValue ? -1 : (_rawValue > other._rawValue ? 1 : 0);
    }
    // The value in single precision, in the shortest text that reads back
    // to the same float ("1.5", "-2", "1.5258789E-05").
    std::string ToString() const;
    static constexpr bool IsNaN(DFloat) { return false; }
    static constexpr bool IsInfinity(DFloat) { return false; }

    // --- rounding, sign and bounds --------------------------------------
    static constexpr DFloat Floor(DFloat v) { return FromRaw(v._rawValue & INTEGER_MASK); }
    static constexpr DFloat Ceiling(DFloat v) { return FromRaw(WrapAdd(v._rawValue, FRACTION_MASK) & INTEGER_MASK); }
    // Halves round up: 2.5 gives 3, -2.5 gives -2.
    static constexpr DFloat Round(DFloat v) { return FromRaw(WrapAdd(v._rawValue, 32768) & INTEGER_MASK); }
    static constexpr DFloat Truncate(DFloat v) { return v._rawValue >= 0 ? Floor(v) : Ceiling(v); }
    // Abs(MinValue) is MinValue.
    static constexpr DFloat Abs(DFloat v) { return v._rawValue < 0 ? FromRaw(WrapSub(0, v._rawValue)) : v; }
    static constexpr int32_t Sign(DFloat v) { return v._rawValue < 0 ? -1 : (v._rawValue > 0 ? 1 : 0); }
    static constexpr DFloat Min(DFloat a, DFloat b) { return a < b ? a : b; }
    static constexpr DFloat Max(DFloat a, DFloat b) { return a > b ? a : b; }
    // The upper bound is tested first: when min > max, every v above max gives max.
    static constexpr DFloat Clamp(DFloat v, DFloat min, DFloat max)
    {
        if (v > max) {
            return max;
        }
        if (v < min) {
            return min;
        }
        return v;
    }

    // --- roots, powers and logarithms -------------------------------------
    // Newton's method from (v + 1) / 2, exactly `iterations` steps.
    static DFloat Sqrt(DFloat v, int iterations);
    static DFloat Sqrt(DFloat v) { return Sqrt(v, NSQRT); }
    static DFloat InvSqrt(DFloat v);
    static DFloat Exp(DFloat v);
    static DFloat Pow(DFloat b, DFloat e);
    static DFloat Log(DFloat v);
    static DFloat Log(DFloat v, DFloat b);
    static DFloat Log10(DFloat v);

    // --- trigonometry (degrees) ---------------------------------------------
    static DFloat SinDeg(DFloat degrees);
    static DFloat CosDeg(DFloat degrees);
    static DFloat TanDeg(DFloat degrees);
    static DFloat AsinDeg(DFloat v);
    static DFloat AcosDeg(DFloat v);
    static DFloat AtanDeg(DFloat v);
    // CORDIC in vectoring mode; result in (-180, 180].
    static DFloat Atan2Deg(DFloat y, DFloat x);

    // --- trigonometry (radians) ---------------------------------------------
    static DFloat Sin(DFloat radians);
    static DFloat Cos(DFloat radians);
    static DFloat Tan(DFloat radians);
    static DFloat Asin(DFloat v);
    static DFloat Acos(DFloat v);
    static DFloat Atan(DFloat v);
    static DFloat Atan2(DFloat y, DFloat x);

private:
    // Raw helpers; all wrap through uint64_t.
    static constexpr int64_t WrapAdd(int64_t a, int64_t b)
    {
        return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
    }
    static constexpr int64_t WrapSub(int64_t a, int64_t b)
    {
        return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
    }
    static constexpr int64_t ShiftLeft(int64_t a, int n) { return static_cast<int64_t>(static_cast<uint64_t>(a) << n); }
    // Low 64 bits of the full product.
    static constexpr int64_t WrapMul(int64_t a, int64_t b)
    {
        return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
    }
    // Low 64 bits of the full product, shifted right arithmetically by 16.
    static constexpr int64_t MulRaw(int64_t a, int64_t b) { return WrapMul(a, b) >> SHIFT; }
    // Truncating 64-bit division and remainder; throw ArithmeticError for a
    // zero divisor and for INT64_MIN / -1.
    static int64_t DivRaw(int64_t dividend, int64_t divisor);
    static int64_t RemRaw(int64_t dividend, int64_t divisor);

    static DFloat Log2(DFloat v);
    static DFloat CosRaw(int64_t raw);
    static DFloat CosRawLookup(uint64_t quarterDegrees);
    static DFloat TrigonometricToDFloat(int64_t value);

    int64_t _rawValue = 0;
};

inline constexpr DFloat DFloat::MaxValue = DFloat::FromRaw(INT64_MAX);
inline constexpr DFloat DFloat::MinValue = DFloat::FromRaw(INT64_MIN);
inline constexpr DFloat DFloat::One = DFloat::FromRaw(65536);
inline constexpr DFloat DFloat::Zero = DFloat::FromRaw(0);
inline constexpr DFloat DFloat::Epsilon = DFloat::FromRaw(1);
inline constexpr DFloat DFloat::Half = DFloat::FromRaw(65536 >> 1);
inline constexpr DFloat DFloat::ThreeHalfs = DFloat::FromRaw(65536 + (65536 >> 1));
inline constexpr DFloat DFloat::Rad2Deg = DFloat::FromRaw(3754936);
inline constexpr DFloat DFloat::Deg2Rad = DFloat::FromRaw(1143);
inline constexpr DFloat DFloat::E = DFloat::FromRaw(178145);
inline constexpr DFloat DFloat::Pi = DFloat::FromRaw(205887);
inline constexpr DFloat DFloat::PiOver2 = DFloat::FromRaw(102943);
inline constexpr DFloat DFloat::PiOver4 = DFloat::FromRaw(51471);
inline constexpr DFloat DFloat::TwoPi = DFloat::FromRaw(411774);
