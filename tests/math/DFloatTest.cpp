// Representation, conversions, operators, rounding and text of DFloat.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "RawCase.h"
#include "core/Errors.h"
#include "math/DFloat.h"

namespace {

TEST(DFloatTest, SharedValuesHaveTheirRawValues)
{
    ExpectRaw({
        {"MaxValue", DFloat::MaxValue, INT64_MAX},
        {"MinValue", DFloat::MinValue, INT64_MIN},
        {"One", DFloat::One, 65536},
        {"Zero", DFloat::Zero, 0},
        {"Epsilon", DFloat::Epsilon, 1},
        {"Half", DFloat::Half, 32768},
        {"ThreeHalfs", DFloat::ThreeHalfs, 98304},
        {"Rad2Deg", DFloat::Rad2Deg, 3754936},
        {"Deg2Rad", DFloat::Deg2Rad, 1143},
        {"E", DFloat::E, 178145},
        {"Pi", DFloat::Pi, 205887},
        {"PiOver2", DFloat::PiOver2, 102943},
        {"PiOver4", DFloat::PiOver4, 51471},
        {"TwoPi", DFloat::TwoPi, 411774},
    });
    // The irrational ones are the exact value * 65536 truncated toward zero.
    const std::vector<std::pair<DFloat, long double>> irrational = {
        {DFloat::Rad2Deg, 180.0L / M_PIl},
        {DFloat::Deg2Rad, M_PIl / 180.0L},
        {DFloat::E, M_El},
        {DFloat::Pi, M_PIl},
        {DFloat::PiOver2, M_PIl / 2},
        {DFloat::PiOver4, M_PIl / 4},
        {DFloat::TwoPi, 2 * M_PIl},
    };
    for (const auto& [value, exact] : irrational) {
        EXPECT_EQ(value.GetRaw(), static_cast<int64_t>(std::trunc(exact * 65536.0L))) << static_cast<double>(exact);
    }
}

TEST(DFloatTest, ConstructionFromNumbers)
{
    ExpectRaw({
        {"int 3", DFloat(3), 3 * 65536},
        {"int -3", DFloat(-3), -3 * 65536},
        {"int64 loses the shifted-out bits", DFloat(int64_t{1} << 48), 0},
        {"int64 large", DFloat(int64_t{1} << 40), int64_t{1} << 56},
        {"unsigned converts like int64", DFloat(7u), 7 * 65536},
        {"0.1f", DFloat(0.1f), 6553},
        {"-0.1f", DFloat(-0.1f), -6553},
        {"0.00001f", DFloat(0.00001f), 0},
        {"physics step 0.033333335f", DFloat(0.033333335f), 2184},
        {"double -1.5", DFloat(-1.5), -98304},
        {"double 0.1", DFloat(0.1), 6553},
        {"double truncates toward zero", DFloat(-0.9999999 / 65536), 0},
    });
}

TEST(DFloatTest, ConversionOfFloatsOutsideTheRangeSaturates)
{
    ExpectRaw({
        {"NaN", DFloat(std::numeric_limits<float>::quiet_NaN()), 0},
        {"+inf", DFloat(std::numeric_limits<float>::infinity()), INT64_MAX},
        {"-inf", DFloat(-std::numeric_limits<double>::infinity()), INT64_MIN},
        {"1e30f", DFloat(1e30f), INT64_MAX},
        {"-1e30", DFloat(-1e30), INT64_MIN},
    });
}

TEST(DFloatTest, ConversionToNumbers)
{
    struct Case {
        DFloat value;
        int32_t asInt;
        int64_t asLong;
    };
    const std::vector<Case> cases = {
        {DFloat(-1.5), -2, -2},
        {DFloat(-0.5), -1, -1},
        {DFloat(1.75), 1, 1},
        {DFloat(int64_t{1} << 33), 0, int64_t{1} << 33}, // int keeps the low 32 bits
        {DFloat::MinValue, 0, -(int64_t{1} << 47)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int32_t>(c.value), c.asInt) << c.value.GetRaw();
        EXPECT_EQ(static_cast<int64_t>(c.value), c.asLong) << c.value.GetRaw();
    }
    EXPECT_EQ(static_cast<float>(DFloat(0.1f)), 6553.0f / 65536.0f);
    EXPECT_EQ(static_cast<double>(Raw(-98305)), -98305.0 / 65536.0);
    // Raw rounds to the nearest float before scaling.
    EXPECT_EQ(static_cast<float>(Raw((int64_t{1} << 40) + 1)), 16777216.0f);
}

TEST(DFloatTest, RawAccessors)
{
    DFloat v;
    EXPECT_EQ(v.GetRaw(), 0);
    v.SetRaw(-12345);
    EXPECT_EQ(v.GetRaw(), -12345);
    EXPECT_EQ(v, Raw(-12345));
}

TEST(DFloatTest, ArithmeticOnRawValues)
{
    ExpectRaw({
        {"1.5 * 1.5", DFloat(1.5) * DFloat(1.5), 147456},
        {"-Epsilon * 0.5 rounds toward minus infinity", -DFloat::Epsilon * DFloat::Half, -1},
        {"product keeps the low 64 bits", DFloat::MaxValue * DFloat::MaxValue, 0},
        {"product wraps", Raw(int64_t{1} << 46) * DFloat(2), INT64_MIN >> 16},
        {"1 / 3", DFloat(1) / DFloat(3), 21845},
        {"-1 / 3 truncates toward zero", DFloat(-1) / DFloat(3), -21845},
        {"dividend loses shifted-out bits", DFloat::MinValue / DFloat(-1), 0},
        {"7 % 3", DFloat(7) % DFloat(3), 65536},
        {"-7 % 3 has the sign of a", DFloat(-7) % DFloat(3), -65536},
        {"7 % -3", DFloat(7) % DFloat(-3), 65536},
        {"MaxValue + Epsilon", DFloat::MaxValue + DFloat::Epsilon, INT64_MIN},
        {"MinValue - Epsilon", DFloat::MinValue - DFloat::Epsilon, INT64_MAX},
        {"-MinValue saturates", -DFloat::MinValue, INT64_MAX},
        {"-MaxValue", -DFloat::MaxValue, INT64_MIN + 1},
        {"One << 1", DFloat::One << 1, 131072},
        {"shift is taken mod 64", DFloat::One << 65, 131072},
        {"negative shift count mod 64", DFloat::One << -1, 0},
        {"shift out of the top", DFloat::One << 48, 0},
        {"arithmetic right shift", DFloat(-1) >> 17, -1},
        {"right shift mod 64", DFloat(-4) >> 66, -65536},
        {"mixed with int", DFloat(2.5) * 2 + 1, 6 * 65536},
    });
}

TEST(DFloatTest, CompoundAssignment)
{
    DFloat v = 10;
    v += 2;
    v -= DFloat(0.5);
    v *= 2;
    v /= 3;
    EXPECT_EQ(v.GetRaw(), (23 * 65536) / 3);
    v %= 1;
    v <<= 2;
    v >>= 1;
    EXPECT_EQ(v.GetRaw(), ((23 * 65536 / 3) % 65536) * 2);
}

TEST(DFloatTest, DivisionFaultsThrowArithmeticError)
{
    // The shifted dividend of 2^31 and of -2^31 is -2^63: its quotient by raw
    // -1 does not fit in 64 bits.
    const DFloat shiftsToMin = DFloat(int64_t{1} << 31);
    const std::vector<std::pair<const char*, std::function<DFloat()>>> cases = {
        {"divide by zero", [] { return DFloat::One / DFloat::Zero; }},
        {"zero by zero", [] { return DFloat::Zero / DFloat::Zero; }},
        {"remainder by zero", [] { return DFloat(5) % DFloat::Zero; }},
        {"quotient overflow", [&] { return shiftsToMin / -DFloat::Epsilon; }},
        {"negative quotient overflow", [] { return DFloat(INT32_MIN) / -DFloat::Epsilon; }},
        {"remainder overflow", [] { return DFloat::MinValue % -DFloat::Epsilon; }},
        {"compound divide by zero",
         [] {
             DFloat v = 1;
             return v /= 0;
         }},
    };
    for (const auto& [name, op] : cases) {
        EXPECT_THROW(op(), ArithmeticError) << name;
    }
    // The next dividend is fine.
    EXPECT_EQ((shiftsToMin / DFloat::Epsilon).GetRaw(), INT64_MIN);
}

TEST(DFloatTest, Comparisons)
{
    EXPECT_LT(DFloat::MinValue, DFloat::MaxValue);
    EXPECT_LT(DFloat(-1), DFloat::Epsilon);
    EXPECT_GE(DFloat(2), 2);
    EXPECT_NE(DFloat(0.5), DFloat::Zero);
    EXPECT_TRUE(DFloat(0.5).Equals(DFloat::Half));
    EXPECT_GT(DFloat(0.5).CompareTo(DFloat::Zero), 0);
    EXPECT_LT(DFloat::Zero.CompareTo(DFloat(0.5)), 0);
    EXPECT_EQ(DFloat::One.CompareTo(DFloat(1)), 0);
    EXPECT_FALSE(DFloat::IsNaN(DFloat::MinValue));
    EXPECT_FALSE(DFloat::IsInfinity(DFloat::MaxValue));
}

TEST(DFloatTest, HashCodeFoldsTheHalves)
{
    EXPECT_EQ(Raw(0x0000000100000002).GetHashCode(), 3);
    EXPECT_EQ(Raw(-1).GetHashCode(), 0);
    EXPECT_EQ(Raw(0x7FFFFFFF).GetHashCode(), 0x7FFFFFFF);
    EXPECT_EQ(DFloat::MinValue.GetHashCode(), INT32_MIN);
}

TEST(DFloatTest, RoundingSignAndBounds)
{
    struct Case {
        double value;
        double floor, ceiling, round, truncate;
    };
    const std::vector<Case> cases = {
        {-1.5, -2, -1, -1, -1}, {-1, -1, -1, -1, -1}, {2.5, 2, 3, 3, 2},  {-2.5, -3, -2, -2, -2},
        {0.25, 0, 1, 0, 0},     {-0.25, -1, 0, 0, 0}, {3.75, 3, 4, 4, 3}, {0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const DFloat v(c.value);
        EXPECT_EQ(DFloat::Floor(v), DFloat(c.floor)) << c.value;
        EXPECT_EQ(DFloat::Ceiling(v), DFloat(c.ceiling)) << c.value;
        EXPECT_EQ(DFloat::Round(v), DFloat(c.round)) << c.value;
        EXPECT_EQ(DFloat::Truncate(v), DFloat(c.truncate)) << c.value;
    }
    // Rounding up past MaxValue wraps.
    EXPECT_EQ(DFloat::Ceiling(DFloat::MaxValue), DFloat::MinValue);

    EXPECT_EQ(DFloat::Abs(DFloat(-2.5)), DFloat(2.5));
    EXPECT_EQ(DFloat::Abs(DFloat::MinValue), DFloat::MinValue);
    EXPECT_EQ(DFloat::Sign(DFloat(-0.01)), -1);
    EXPECT_EQ(DFloat::Sign(DFloat::Zero), 0);
    EXPECT_EQ(DFloat::Sign(DFloat::Epsilon), 1);
    EXPECT_EQ(DFloat::Min(1, 2), DFloat(1));
    EXPECT_EQ(DFloat::Max(1, 2), DFloat(2));
}

TEST(DFloatTest, ClampTestsTheUpperBoundFirst)
{
    struct Case {
        int value, min, max, expected;
    };
    const std::vector<Case> cases = {
        {5, 1, 3, 3},
        {0, 1, 3, 1},
        {2, 1, 3, 2},
        // min > max: above max gives max, below min gives min.
        {5, 3, 1, 1},
        {2, 3, 1, 1},
        {0, 3, 1, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DFloat::Clamp(c.value, c.min, c.max), DFloat(c.expected))
            << c.value << " in [" << c.min << ", " << c.max << "]";
    }
}

TEST(DFloatTest, ToStringWritesTheShortestSinglePrecisionText)
{
    const std::vector<std::pair<DFloat, std::string>> cases = {
        {DFloat(1.5), "1.5"},
        {DFloat(-2), "-2"},
        {DFloat::Zero, "0"},
        {DFloat(0.1f), "0.099990845"},
        {DFloat::Epsilon, "1.5258789E-05"},
        {Raw(7), "0.00010681152"},
        {DFloat(1234567), "1234567"},
        {DFloat(16777216), "16777216"},
        {DFloat(10000000), "1E+07"},
        {DFloat(-123456789), "-1.2345679E+08"},
        {DFloat::MaxValue, "1.4073749E+14"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.ToString(), text) << value.GetRaw();
    }
}

} // namespace
