/*
 * Computes with fixed-point numbers held in 64-bit integers, where raw 65536 stands for 1;
 * floating point appears only in the conversions and in ToString. Logarithms rest on Log2, and Pow
 * uses it too when the exponent has a fraction. Sines and cosines meet in CosRaw, which
 * interpolates in the quarter-wave table, while the inverse functions meet in Atan2Deg. The radian
 * versions convert and call the degree versions. Invalid input is reported by exceptions:
 * ArithmeticError from division and roots, std::out_of_range from logarithms and the arctangent of
 * (0, 0).
 */
#include "math/DFloat.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/Errors.h"

namespace {

// Entries are raw values, not numbers to convert: 32768 in a table means 0.5.
template <size_t N>
constexpr std::array<DFloat, N> RawTable(const int64_t (&raw)[N])
{
    std::array<DFloat, N> table{};
    for (size_t i = 0; i < N; ++i) {
        table[i] = DFloat::FromRaw(raw[i]);
    }
    return table;
}

// Truncation toward zero of a floating-point value into 64 bits, saturating
// where the value does not fit (NaN gives 0), so no input is undefined.
template <class F>
int64_t TruncateToInt64(F value)
{
    // Tested first because NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    // The bounds are powers of two and so exact in float and double, which INT64_MAX is not. 2^63
    // itself does not fit, hence >=, while -2^63 does, hence < below.
    if (value >= static_cast<F>(9223372036854775808.0)) {
        return INT64_MAX;
    }
    if (value < static_cast<F>(-9223372036854775808.0)) {
        return INT64_MIN;
    }
    return static_cast<int64_t>(value);
}

// The shortest text that reads back to the same float, laid out as the
// general format does: plain digits while the decimal exponent is below
// max(digit count, 7) and above -5, otherwise d.dddE+XX.
std::string FormatSingle(float value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    std::string out;
    size_t pos = 0;
    if (sci[pos] == '-') {
        out += '-';
        ++pos;
    }
    // Relies on an exponent being present, as it is for every finite value; ToString passes only
    // such values, since they come from a 64-bit integer.
    const size_t ePos = sci.find('e');
    std::string digits;
    for (size_t i = pos; i < ePos; ++i) {
        if (sci[i] != '.') {
            digits += sci[i];
        }
    }
    const int exponent = std::stoi(sci.substr(ePos + 1));
    // Returns a new text instead of out, so negative zero loses its sign.
    if (digits == "0") {
        return "0";
    }
    const int count = static_cast<int>(digits.size());
    // The number of digits before the decimal point: 1.5 is "1.5e+00" with digPos 1, and 100 is
    // "1e+02" with digPos 3, which needs two zeros appended. 0.001 has digPos -2 and gets two
    // zeros after "0.", while 1e8 has digPos 9, above 7, and becomes "1E+08".
    const int digPos = exponent + 1;
    if (digPos > std::max(count, 7) || digPos < -3) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out += digits.substr(1);
        }
        const int absExp = exponent < 0 ? -exponent : exponent;
        out += exponent < 0 ? "E-" : "E+";
        if (absExp < 10) {
            out += '0';
        }
        out += std::to_string(absExp);
        return out;
    }
    if (digPos <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-digPos), '0');
        out += digits;
    } else if (digPos >= count) {
        out += digits;
        out.append(static_cast<size_t>(digPos - count), '0');
    } else {
        out += digits.substr(0, static_cast<size_t>(digPos));
        out += '.';
        out += digits.substr(static_cast<size_t>(digPos));
    }
    return out;
}

} // namespace

// clang-format off
const std::array<DFloat, 361> DFloat::_quarterSines = RawTable<361>({
    0, 286, 572, 858, 1144, 1430, 1716, 2001, 2287, 2573, 2859, 3144,
    3430, 3715, 4001, 4286, 4572, 4857, 5142, 5427, 5712, 5997, 6281, 6566,
    6850, 7135, 7419, 7703, 7987, 8271, 8554, 8838, 9121, 9404, 9687, 9970,
    10252, 10534, 10817, 11098, 11380, 11662, 11943, 12224, 12505, 12785, 13066, 13346,
    13626, 13905, 14185, 14464, 14742, 15021, 15299, 15577, 15855, 16132, 16409, 16686,
    16962, 17238, 17514, 17789, 18064, 18339, 18613, 18887, 19161, 19434, 19707, 19980,
    20252, 20524, 20795, 21066, 21336, 21607, 21876, 22146, 22415, 22683, 22951, 23219,
    23486, 23753, 24019, 24285, 24550, 24815, 25080, 25343, 25607, 25870, 26132, 26394,
    26656, 26917, 27177, 27437, 27697, 27956, 28214, 28472, 28729, 28986, 29242, 29498,
    29753, 30007, 30261, 30515, 30767, 31019, 31271, 31522, 31772, 32022, 32271, 32520,
    32768, 33015, 33262, 33508, 33754, 33998, 34242, 34486, 34729, 34971, 35212, 35453,
    35693, 35933, 36172, 36410, 36647, 36884, 37120, 37355, 37590, 37824, 38057, 38289,
    38521, 38752, 38982, 39212, 39441, 39669, 39896, 40122, 40348, 40573, 40797, 41021,
    41243, 41465, 41686, 41906, 42126, 42344, 42562, 42779, 42995, 43211, 43425, 43639,
    43852, 44064, 44275, 44486, 44695, 44904, 45112, 45319, 45525, 45730, 45935, 46138,
    46341, 46543, 46744, 46944, 47143, 47341, 47538, 47735, 47930, 48125, 48318, 48511,
    48703, 48894, 49084, 49273, 49461, 49648, 49834, 50019, 50203, 50387, 50569, 50751,
    50931, 51111, 51289, 51467, 51643, 51819, 51993, 52167, 52339, 52511, 52682, 52851,
    53020, 53187, 53354, 53519, 53684, 53847, 54010, 54171, 54332, 54491, 54650, 54807,
    54963, 55118, 55273, 55426, 55578, 55729, 55879, 56028, 56175, 56322, 56468, 56612,
    56756, 56898, 57040, 57180, 57319, 57457, 57594, 57730, 57865, 57999, 58131, 58263,
    58393, 58522, 58650, 58777, 58903, 59028, 59152, 59274, 59396, 59516, 59635, 59753,
    59870, 59986, 60100, 60214, 60326, 60437, 60547, 60656, 60764, 60870, 60976, 61080,
    61183, 61285, 61386, 61485, 61584, 61681, 61777, 61872, 61966, 62058, 62149, 62239,
    62328, 62416, 62503, 62588, 62672, 62755, 62837, 62918, 62997, 63075, 63152, 63228,
    63303, 63376, 63449, 63520, 63589, 63658, 63725, 63791, 63856, 63920, 63983, 64044,
    64104, 64163, 64220, 64277, 64332, 64386, 64439, 64490, 64540, 64589, 64637, 64684,
    64729, 64773, 64816, 64858, 64898, 64937, 64975, 65012, 65048, 65082, 65115, 65146,
    65177, 65206, 65234, 65261, 65287, 65311, 65334, 65356, 65376, 65396, 65414, 65431,
    65446, 65461, 65474, 65485, 65496, 65505, 65514, 65520, 65526, 65530, 65534, 65535,
    65536,
});

// Entry i is atan(2^-i) in degrees, so the first is 45 * 65536 = 2949120. Atan2Deg uses the first
// 18; its steps and these angles must stay matched by index.
const std::array<DFloat, 24> DFloat::_cordicAngles = RawTable<24>({
    2949120, 1740967, 919879, 466945, 234379, 117304,
    58666, 29335, 14668, 7334, 3667, 1833,
    917, 458, 229, 115, 57, 29,
    14, 7, 4, 2, 1, 0,
});

// Entry i is the product of cos(atan(2^-k)) for k from 0 to i: 46341 is 0.7071, and the product
// settles at 39797, about 0.6073.
const std::array<DFloat, 24> DFloat::_cordicGains = RawTable<24>({
    46341, 41449, 40211, 39901, 39823, 39803, 39799, 39797,
    39797, 39797, 39797, 39797, 39797, 39797, 39797, 39797,
    39797, 39797, 39797, 39797, 39797, 39797, 39797, 39797,
});

// Entry k is 1/k! with 32 fraction bits, unlike the 16 of the tables above: 2147483648 is 1/2. The
// last entry, 1/13!, has already shrunk to 1.
const std::array<int64_t, 14> DFloat::_invFacts = {
    4294967296, 4294967296, 2147483648, 715827883, 178956971,
    35791394, 5965232, 852176, 106522, 11836,
    1184, 108, 9, 1,
};
// clang-format on

DFloat::DFloat(float f) : _rawValue(TruncateToInt64(f * 65536.0f)) {}

DFloat::DFloat(double d) : _rawValue(TruncateToInt64(d * 65536.0)) {}

DFloat::operator float() const { return static_cast<float>(_rawValue) * (1.0f / 65536.0f); }

DFloat::operator double() const { return static_cast<double>(_rawValue) * (1.0 / 65536.0); }

// Going through float keeps 24 significant bits, so different numbers can print alike: raw
// 16777217 prints as "256", just as raw 16777216 does.
std::string DFloat::ToString() const { return FormatSingle(static_cast<float>(*this)); }

int64_t DFloat::DivRaw(int64_t dividend, int64_t divisor)
{
    if (divisor == 0) {
        throw ArithmeticError("Attempted to divide by zero.");
    }
    // The quotient would be 2^63, one more than the type holds, and the division is undefined in
    // C++.
    if (dividend == INT64_MIN && divisor == -1) {
        throw ArithmeticError("Arithmetic operation resulted in an overflow.");
    }
    return dividend / divisor;
}

int64_t DFloat::RemRaw(int64_t dividend, int64_t divisor)
{
    if (divisor == 0) {
        throw ArithmeticError("Attempted to divide by zero.");
    }
    // The remainder would be 0, but C++ leaves % undefined wherever the quotient overflows, so
    // this case throws as in DivRaw.
    if (dividend == INT64_MIN && divisor == -1) {
        throw ArithmeticError("Arithmetic operation resulted in an overflow.");
    }
    return dividend % divisor;
}

// --- roots ------------------------------------------------------------------

DFloat DFloat::Sqrt(DFloat v, int iterations)
{
    const int64_t raw = v._rawValue;
    if (raw < 0) {
        throw ArithmeticError("Negative value");
    }
    // Without this exit the estimate would halve toward zero and, with enough iterations, become
    // the divisor.
    if (raw == 0) {
        return Zero;
    }
    // The extra shift makes the integer root come out in raw form: sqrt(raw * 65536) is the raw
    // value of the root. Newton's steps then average x with dividend / x. For 4 (raw 262144) x
    // runs 163840, 134348, 131112, 131072, which is 2.
    const int64_t dividend = ShiftLeft(raw, SHIFT);
    int64_t x = WrapAdd(raw, ONE) >> 1;
    for (int i = 0; i < iterations; ++i) {
        x = WrapAdd(DivRaw(dividend, x), x) >> 1;
    }
    if (x < 0) {
        throw ArithmeticError("Overflow");
    }
    return FromRaw(x);
}

DFloat DFloat::InvSqrt(DFloat v)
{
    const DFloat h = v >> 1;
    DFloat y = h;
    for (int i = 0; i < 8; ++i) {
        y = y * (ThreeHalfs - (y * h) * y);
    }
    return y;
}

// --- logarithms and powers -----------------------------------------------------

DFloat DFloat::Log2(DFloat v)
{
    int64_t x = v._rawValue;
    if (x <= 0) {
        throw std::out_of_range("Value must be positive. (Parameter 'value')");
    }
    int64_t y = 0;
    // Each doubling or halving of x is paid for by one whole unit in y: 0.25 is doubled twice and
    // leaves y at -2.
    while (x < ONE) {
        x <<= 1;
        y -= ONE;
    }
    while (x >= 2 * ONE) {
        x >>= 1;
        y += ONE;
    }
    // x is now in [1, 2): square it 16 times, one result bit per square.
    int64_t b = ONE >> 1;
    for (int i = 0; i < SHIFT; ++i) {
        // x is below 2^17, so the square stays below 2^34. It has 32 fraction bits, so 2^33 means
        // 2: from there on the result bit is set and the shift by 17 also halves. For 3, x starts
        // at 1.5 with y at 1; the square 2.25 sets the bit worth 0.5 and leaves 1.125.
        const int64_t z = x * x;
        if (z >= (int64_t{1} << 33)) {
            x = z >> 17;
            y += b;
        } else {
            x = z >> 16;
        }
        b >>= 1;
    }
    return FromRaw(y);
}

DFloat DFloat::Log(DFloat v) { return Log2(v) * FromRaw(_ln2); }

DFloat DFloat::Log10(DFloat v) { return Log2(v) * FromRaw(_log10_2); }

DFloat DFloat::Log(DFloat v, DFloat b)
{
    if (b == DFloat(2)) {
        return Log2(v);
    }
    if (b == E) {
        return Log(v);
    }
    if (b == DFloat(10)) {
        return Log10(v);
    }
    // Change of base. Both logarithms need a positive argument, so a base of zero or less ends in
    // Log2's exception.
    return Log2(v) / Log2(b);
}

DFloat DFloat::Pow(DFloat b, DFloat e)
{
    // Comes before everything else, so zero to the power zero is 1.
    if (b == One || e == Zero) {
        return One;
    }
    // Only this branch takes a base of zero or less, as in (-2)^3 = -8; with a fractional exponent
    // such a base reaches Log2, which throws.
    if ((e._rawValue & FRACTION_MASK) == 0) {
        // Integral exponent: square and multiply. n is the nearest 32-bit
        // integer; negating the most negative one leaves it negative (no loop).
        int32_t n = static_cast<int32_t>(WrapAdd(e._rawValue, 32768) >> SHIFT);
        if (n < 0) {
            // The base is inverted first and then raised, so 2^-3 is computed as 0.5^3 = 0.125,
            // and any rounding of the inverse is carried into each multiplication.
            b = One / b;
            n = static_cast<int32_t>(0u - static_cast<uint32_t>(n));
        }
        DFloat r = One;
        // Each bit of n, lowest first, decides whether the current square joins the result: for 5
        // (binary 101) r takes b, skips b^2 and takes b^4.
        while (n > 0) {
            if ((n & 1) != 0) {
                r = r * b;
            }
            b = b * b;
            n >>= 1;
        }
        return r;
    }
    // Fractional exponent: 2^(e * log2 b) = 2^n * e^x with n the nearest
    // integer and x = (the rest) * ln 2, |x| <= 0.35. e^x is summed as a
    // Taylor series with 32 fraction bits, weighted by _invFacts.
    const DFloat y = Log2(b) * e;
    // Adding half a unit before the shift rounds to the nearest integer. For 2^1.5, y is 1.5, n
    // becomes 2 and f is -0.5, so the result is 4 * e^(-0.3466), about 2.828.
    const int32_t n = static_cast<int32_t>(WrapAdd(y._rawValue, 32768) >> SHIFT);
    const DFloat f = y - DFloat(n);
    const int64_t x = WrapAdd(WrapMul(f._rawValue, _ln2), 32768) >> SHIFT;
    const int64_t x32 = ShiftLeft(x, SHIFT);
    int64_t sum = WrapAdd(_invFacts[0], x32);
    int64_t power = x32;
    for (size_t k = 2; k < _invFacts.size(); ++k) {
        // The first two terms, 1 and x, are already in sum. Multiplying two values with 32
        // fraction bits gives 64, so each product is shifted back by 32 before it is used again.
        power = WrapMul(power, x32) >> 32;
        const int64_t term = WrapMul(power, _invFacts[k]) >> 32;
        // With |x| this small the terms shrink fast; once one vanishes at 32 fraction bits, the
        // later ones are smaller still.
        if (term == 0) {
            break;
        }
        sum = WrapAdd(sum, term);
    }
    const DFloat ex = FromRaw(WrapAdd(sum, 32768) >> SHIFT);
    // The negation is unsigned because -n would overflow for the most negative int.
    const DFloat scale = n >= 0 ? One << n : One >> static_cast<int>(0u - static_cast<uint32_t>(n));
    return scale * ex;
}

// Whole arguments therefore take Pow's repeated multiplication and the others its series.
DFloat DFloat::Exp(DFloat v) { return Pow(E, v); }

// --- cosine and sine ---------------------------------------------------------

DFloat DFloat::CosRawLookup(uint64_t quarterDegrees)
{
    // A turn has 1440 quarter degrees, and each quadrant mirrors one table of sines from 0 to 90
    // degrees. 60 degrees (240) reads entry 120, which is 0.5; 120 degrees (480) and 240 degrees
    // (960) read the same entry negated, and 300 degrees (1200) reads it as it is. Every index
    // stays within 0 to 360, and entry 360 is needed for m = 0 and m = 720.
    const uint64_t m = quarterDegrees % 1440;
    if (m < 360) {
        return _quarterSines[360 - m];
    }
    if (m < 720) {
        return -_quarterSines[m - 360];
    }
    if (m < 1080) {
        return -_quarterSines[1080 - m];
    }
    return _quarterSines[m - 1080];
}

DFloat DFloat::CosRaw(int64_t raw)
{
    // The cosine is even. The magnitude is taken unsigned, so that raw
    // MinValue (2^63) stays a positive angle and indexes inside the table.
    const uint64_t a = raw < 0 ? 0u - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
    // Shifting by this many bits leaves the angle in quarter degrees: 60 degrees is raw 3932160,
    // and with 14 bits removed that is 240.
    const int fractionBits = SHIFT - _quarterSineResPower;
    const uint64_t fractionMask = (uint64_t{1} << fractionBits) - 1;
    const int64_t f = static_cast<int64_t>(a & fractionMask);
    const uint64_t q = a >> fractionBits;
    // Angles on a table step are returned exactly, without interpolation.
    if (f == 0) {
        return CosRawLookup(q);
    }
    const int64_t c0 = CosRawLookup(q).GetRaw();
    // q + 1 may reach a full turn; the lookup's modulo takes it back to 0.
    const int64_t c1 = CosRawLookup(q + 1).GetRaw();
    const int64_t span = int64_t{1} << fractionBits;
    // Linear interpolation, with half the span added to round to nearest: at 0.125 degrees the
    // neighbours 65536 and 65535 meet halfway, and 65535.5 becomes 65536.
    return FromRaw((c0 * (span - f) + c1 * f + (span >> 1)) >> fractionBits);
}

DFloat DFloat::CosDeg(DFloat degrees) { return CosRaw(degrees._rawValue); }

// Uses sin(a) = cos(a - 90): for 30 degrees CosRaw gets -60, and as the cosine is even the answer
// is 0.5.
DFloat DFloat::SinDeg(DFloat degrees) { return CosRaw((degrees - DFloat(90))._rawValue); }

// At 90 degrees the cosine is exactly zero, so the outcome there is that of DFloat's division by
// zero.
DFloat DFloat::TanDeg(DFloat degrees) { return SinDeg(degrees) / CosDeg(degrees); }

// The product with Rad2Deg is rounded, so the radian versions can miss table steps that the degree
// versions hit exactly.
DFloat DFloat::Cos(DFloat radians) { return CosDeg(radians * Rad2Deg); }

DFloat DFloat::Sin(DFloat radians) { return SinDeg(radians * Rad2Deg); }

DFloat DFloat::Tan(DFloat radians) { return TanDeg(radians * Rad2Deg); }

// --- arctangent ----------------------------------------------------------------

DFloat DFloat::Atan2Deg(DFloat y, DFloat x)
{
    const int64_t yr = y._rawValue;
    const int64_t xr = x._rawValue;
    if (xr == 0 && yr == 0) {
        throw std::out_of_range("y and x cannot both be 0.");
    }
    // Rotate into the right half plane first.
    int64_t X;
    int64_t Y;
    int64_t angle;
    // A point in the left half is turned by a quarter and the turn is kept in angle: (-1, 1)
    // becomes (1, 1) with 90, and the first step below adds 45 to give 135. On the negative x axis
    // Y is 0, so the loop stops at once and 180 is returned.
    if (xr >= 0) {
        X = xr;
        Y = yr;
        angle = 0;
    } else if (yr > 0) {
        X = yr;
        Y = WrapSub(0, xr);
        angle = 90 * ONE;
    } else if (yr == 0) {
        X = xr;
        Y = 0;
        angle = 180 * ONE;
    } else {
        X = WrapSub(0, yr);
        Y = xr;
        angle = -90 * ONE;
    }
    for (int i = 0; i < 18; ++i) {
        // Both new coordinates must come from the old pair; with the updated X in the second
        // formula the step would no longer be a rotation.
        const int64_t oldX = X;
        // Each step turns the point toward the x axis and adds the angle turned. The steps also
        // lengthen the vector, which needs no correction because only the sign of Y steers the
        // loop.
        if (Y > 0) {
            X = WrapAdd(X, Y >> i);
            Y = WrapSub(Y, oldX >> i);
            angle += _cordicAngles[static_cast<size_t>(i)]._rawValue;
        } else if (Y < 0) {
            X = WrapSub(X, Y >> i);
            Y = WrapAdd(Y, oldX >> i);
            angle -= _cordicAngles[static_cast<size_t>(i)]._rawValue;
        } else {
            break;
        }
    }
    return FromRaw(angle);
}

// With x fixed at 1 the point lies in the right half plane, so angle starts from 0.
DFloat DFloat::AtanDeg(DFloat v) { return Atan2Deg(v, One); }

// The second argument is the cosine, sqrt(1 - v^2), in factored form. For v just outside -1 to 1
// the product is negative and Sqrt throws.
DFloat DFloat::AsinDeg(DFloat v) { return Atan2Deg(v, Sqrt((One - v) * (One + v))); }

// The arguments are swapped against AsinDeg, so a negative v falls in the left half plane and
// gives more than 90 degrees; -1 gives 180.
DFloat DFloat::AcosDeg(DFloat v) { return Atan2Deg(Sqrt((One - v) * (One + v)), v); }

DFloat DFloat::Atan2(DFloat y, DFloat x) { return Atan2Deg(y, x) * Deg2Rad; }

DFloat DFloat::Atan(DFloat v) { return AtanDeg(v) * Deg2Rad; }

DFloat DFloat::Asin(DFloat v) { return AsinDeg(v) * Deg2Rad; }

DFloat DFloat::Acos(DFloat v) { return AcosDeg(v) * Deg2Rad; }

// Drops 16 fraction bits, rounding to nearest with ties upward: 98304 (1.5 units) gives raw 2, and
// -98304 gives raw -1.
DFloat DFloat::TrigonometricToDFloat(int64_t value) { return FromRaw(WrapAdd(value, 32768) >> SHIFT); }
