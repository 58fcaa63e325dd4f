// Roots, logarithms, powers and trigonometry of DFloat, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "RawCase.h"
#include "core/Errors.h"
#include "math/DFloat.h"

namespace {

template <class Error, class Op>
void ExpectError(Op op, const std::string& message)
{
    try {
        op();
        ADD_FAILURE() << "no error, expected: " << message;
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

TEST(DFloatSqrtTest, RunsTheFixedNewtonSteps)
{
    ExpectRaw({
        {"0", DFloat::Sqrt(DFloat::Zero), 0},
        {"1", DFloat::Sqrt(DFloat::One), 65536},
        {"0.25", DFloat::Sqrt(DFloat(0.25)), 32768},
        {"2", DFloat::Sqrt(DFloat(2)), 92681},
        {"10000 is not quite 100", DFloat::Sqrt(DFloat(10000)), 6554067},
        {"Epsilon", DFloat::Sqrt(DFloat::Epsilon), 265},
        {"no steps: (v + 1) / 2", DFloat::Sqrt(DFloat(9), 0), 5 * 65536},
        {"negative step count: no steps", DFloat::Sqrt(DFloat(9), -3), 5 * 65536},
        {"one step", DFloat::Sqrt(DFloat(9), 1), 222822},
        {"more steps converge", DFloat::Sqrt(DFloat(10000), 20), 100 * 65536},
    });
}

TEST(DFloatSqrtTest, Failures)
{
    ExpectError<ArithmeticError>([] { DFloat::Sqrt(-DFloat::Epsilon); }, "Negative value");
    ExpectError<ArithmeticError>([] { DFloat::Sqrt(DFloat::MinValue); }, "Negative value");
    // The dividend's shift wraps, the start value goes negative and so does the root.
    ExpectError<ArithmeticError>([] { DFloat::Sqrt(DFloat::MaxValue); }, "Overflow");
}

TEST(DFloatSqrtTest, InverseSquareRoot)
{
    ExpectRaw({
        {"1", DFloat::InvSqrt(DFloat::One), 65536},
        {"2", DFloat::InvSqrt(DFloat(2)), 46341},
    });
}

TEST(DFloatTrigTest, DegreesHitTheTableExactly)
{
    ExpectRaw({
        {"SinDeg 30", DFloat::SinDeg(30), 32768},
        {"CosDeg 60", DFloat::CosDeg(60), 32768},
        {"CosDeg 90", DFloat::CosDeg(90), 0},
        {"CosDeg 180", DFloat::CosDeg(180), -65536},
        {"SinDeg 90", DFloat::SinDeg(90), 65536},
        {"SinDeg -90", DFloat::SinDeg(-90), -65536},
        {"CosDeg 0", DFloat::CosDeg(0), 65536},
        {"CosDeg 270", DFloat::CosDeg(270), 0},
        {"CosDeg 300", DFloat::CosDeg(300), 32768},
        {"CosDeg 720 + 60", DFloat::CosDeg(780), 32768},
        {"SinDeg 0.25", DFloat::SinDeg(DFloat(0.25)), 286},
        {"Sin Pi", DFloat::Sin(DFloat::Pi), 0},
        {"Cos 0", DFloat::Cos(DFloat::Zero), 65536},
        {"TanDeg 45", DFloat::TanDeg(45), 65536},
    });
    EXPECT_EQ(DFloat::CosDeg(-60), DFloat::CosDeg(60));
}

TEST(DFloatTrigTest, InterpolatesBetweenQuarterDegrees)
{
    // Half way between sin 0 and sin 0.25 (286): (286 * 8192 + 8192) >> 14.
    ExpectRaw({
        {"SinDeg 0.125", DFloat::SinDeg(DFloat(0.125)), 143},
        {"SinDeg 1/16", DFloat::SinDeg(DFloat(0.0625)), 72},
        {"SinDeg -0.125", DFloat::SinDeg(DFloat(-0.125)), -143},
        {"CosDeg 89.875", DFloat::CosDeg(DFloat(89.875)), 143},
    });
}

TEST(DFloatTrigTest, CosineOfTheSmallestRawStaysInItsTable)
{
    // |MinValue| is 2^63 raw = 2^49 quarter degrees, the same angle as
    // (2^49 mod 1440) quarter degrees.
    const int64_t quarterDegrees = static_cast<int64_t>((uint64_t{1} << 49) % 1440);
    EXPECT_EQ(DFloat::CosDeg(DFloat::MinValue), DFloat::CosDeg(Raw(quarterDegrees << 14)));
    EXPECT_EQ(DFloat::SinDeg(DFloat::MinValue + DFloat(90)), DFloat::CosDeg(DFloat::MinValue));
    EXPECT_EQ(DFloat::CosDeg(DFloat::MaxValue), DFloat::CosDeg(-DFloat::MaxValue));
}

TEST(DFloatTrigTest, TangentWhereTheCosineIsZeroThrows)
{
    EXPECT_THROW(DFloat::TanDeg(90), ArithmeticError);
    EXPECT_THROW(DFloat::TanDeg(-270), ArithmeticError);
}

TEST(DFloatTrigTest, Atan2DegRunsEighteenCordicSteps)
{
    ExpectRaw({
        {"(1, 1)", DFloat::Atan2Deg(1, 1), 2949120},
        {"(-1, -1)", DFloat::Atan2Deg(-1, -1), -135 * 65536},
        {"(1, -1)", DFloat::Atan2Deg(1, -1), 135 * 65536},
        {"(-1, 1)", DFloat::Atan2Deg(-1, 1), -45 * 65536},
        {"(0, 1)", DFloat::Atan2Deg(0, 1), 0},
        {"(0, -1)", DFloat::Atan2Deg(0, -1), 180 * 65536},
        {"(1, 0)", DFloat::Atan2Deg(1, 0), 5898306},
        {"(-1, 0)", DFloat::Atan2Deg(-1, 0), -5898306},
        {"AtanDeg 1", DFloat::AtanDeg(1), 2949120},
        {"AsinDeg 1", DFloat::AsinDeg(1), 5898306},
        {"AcosDeg 1", DFloat::AcosDeg(1), 0},
        {"Atan2 radians", DFloat::Atan2(1, 1), (2949120LL * 1143) >> 16},
    });
    // Large operands: every step counts; the angle stays near the truth.
    const double angle = static_cast<double>(DFloat::Atan2Deg(DFloat(300), DFloat(400)));
    EXPECT_NEAR(angle, std::atan2(3.0, 4.0) * 180.0 / M_PI, 0.001);
}

TEST(DFloatTrigTest, ArcFunctionFailures)
{
    ExpectError<std::out_of_range>([] { DFloat::Atan2Deg(0, 0); }, "y and x cannot both be 0.");
    ExpectError<std::out_of_range>([] { DFloat::Atan2(0, 0); }, "y and x cannot both be 0.");
    ExpectError<ArithmeticError>([] { DFloat::AsinDeg(DFloat(1.5)); }, "Negative value");
    ExpectError<ArithmeticError>([] { DFloat::Acos(DFloat(-2)); }, "Negative value");
}

TEST(DFloatLogTest, LogarithmsAndTheirFailures)
{
    ExpectRaw({
        {"log2 8", DFloat::Log(8, 2), 3 * 65536},
        {"log2 0.5", DFloat::Log(DFloat::Half, 2), -65536},
        {"log2 1", DFloat::Log(1, 2), 0},
        {"log2 3", DFloat::Log(3, 2), 103872},
    });
    const std::vector<std::pair<DFloat, double>> natural = {
        {DFloat::E, 1.0}, {DFloat(10), std::log(10.0)}, {DFloat(0.125), std::log(0.125)}};
    for (const auto& [v, expected] : natural) {
        EXPECT_NEAR(static_cast<double>(DFloat::Log(v)), expected, 4.0 / 65536) << v.ToString();
    }
    EXPECT_NEAR(static_cast<double>(DFloat::Log10(1000)), 3.0, 8.0 / 65536);
    EXPECT_EQ(DFloat::Log(1000, 10), DFloat::Log10(1000));
    EXPECT_EQ(DFloat::Log(5, DFloat::E), DFloat::Log(5));
    EXPECT_EQ(DFloat::Log(81, 3), DFloat::Log(81, 2) / DFloat::Log(3, 2));

    const std::string message = "Value must be positive. (Parameter 'value')";
    ExpectError<std::out_of_range>([] { DFloat::Log(DFloat::Zero); }, message);
    ExpectError<std::out_of_range>([] { DFloat::Log10(-DFloat::Epsilon); }, message);
    ExpectError<std::out_of_range>([] { DFloat::Log(-1, 3); }, message);
    // Base one has a zero logarithm.
    EXPECT_THROW(DFloat::Log(5, 1), ArithmeticError);
}

TEST(DFloatPowTest, IntegralExponents)
{
    ExpectRaw({
        {"2^3", DFloat::Pow(2, 3), 8 * 65536},
        {"2^-1", DFloat::Pow(2, -1), 32768},
        {"1.5^2", DFloat::Pow(DFloat(1.5), 2), 147456},
        {"-2^3", DFloat::Pow(-2, 3), -8 * 65536},
        {"x^0", DFloat::Pow(7, 0), 65536},
        {"0^0", DFloat::Pow(0, 0), 65536},
        {"0^2", DFloat::Pow(0, 2), 0},
        {"10^-2 rounds each step", DFloat::Pow(10, -2), 655},
        // The exponent's integer becomes 32 bits: 2^32 + 3 is 3.
        {"exponent narrowed to 32 bits", DFloat::Pow(2, DFloat((int64_t{1} << 32) + 3)), 8 * 65536},
        // -(-2^31) is still negative in 32 bits: no step runs.
        {"most negative 32-bit exponent", DFloat::Pow(2, DFloat(INT32_MIN)), 65536},
    });
    for (const DFloat e : {DFloat(3), DFloat(-7), DFloat(0.5), DFloat::MinValue, DFloat::MaxValue}) {
        EXPECT_EQ(DFloat::Pow(DFloat::One, e), DFloat::One) << e.GetRaw();
    }
    EXPECT_THROW(DFloat::Pow(0, -1), ArithmeticError);
}

TEST(DFloatPowTest, FractionalExponentsFollowTwoToTheLogarithm)
{
    struct Case {
        double base, exponent;
    };
    const std::vector<Case> cases = {
        {2, 0.5}, {4, 0.5}, {2, -0.5}, {10, 1.5}, {0.5, 2.25}, {3, 0.1}, {100, 0.75}, {1.1, 10.5},
    };
    for (const auto& c : cases) {
        const double expected = std::pow(c.base, c.exponent);
        const double actual = static_cast<double>(DFloat::Pow(DFloat(c.base), DFloat(c.exponent)));
        // Log2 and the Q16 product carry the error; relative to the result.
        EXPECT_NEAR(actual, expected, expected * 1e-3 + 2.0 / 65536) << c.base << "^" << c.exponent;
    }
    EXPECT_NEAR(static_cast<double>(DFloat::Exp(DFloat(1.5))), std::exp(1.5), 1e-3);
    EXPECT_EQ(DFloat::Exp(2), DFloat::E * DFloat::E);
    // Far below one the power of two shifts out entirely.
    EXPECT_EQ(DFloat::Pow(2, DFloat(-20.5)), DFloat::Zero);

    const std::string message = "Value must be positive. (Parameter 'value')";
    ExpectError<std::out_of_range>([] { DFloat::Pow(-2, DFloat(0.5)); }, message);
    ExpectError<std::out_of_range>([] { DFloat::Pow(0, DFloat(0.5)); }, message);
}

} // namespace
