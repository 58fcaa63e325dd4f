// The plane vector: operators, lengths, normalising, conversions and text.
#include <gtest/gtest.h>

#include <vector>

#include "core/Errors.h"
#include "math/DVector2.h"
#include "math/FMatrix.h"

namespace {

DVector2 RawVector(int64_t x, int64_t y) { return {DFloat::FromRaw(x), DFloat::FromRaw(y)}; }

// Stand-ins for the engine's floating-point vectors.
struct TwoFloats {
    float x = 0;
    float y = 0;
};
struct ThreeFloats {
    float x = 0;
    float y = 0;
    float z = 0;
};

TEST(DVector2Test, SharedValues)
{
    EXPECT_EQ(DVector2::Zero(), RawVector(0, 0));
    EXPECT_EQ(DVector2::One(), RawVector(65536, 65536));
    EXPECT_EQ(DVector2::Down(), RawVector(0, -65536));
    EXPECT_EQ(DVector2::Up(), RawVector(0, 65536));
    EXPECT_EQ(DVector2(DFloat(2.5)), DVector2(DFloat(2.5), DFloat(2.5)));
}

TEST(DVector2Test, Operators)
{
    struct Case {
        const char* name;
        DVector2 actual;
        DVector2 expected;
    };
    const DVector2 a(DFloat(1.5), DFloat(-2));
    const std::vector<Case> cases = {
        {"a * 2", a * 2, DVector2(3, -4)},
        {"a * float", a * 2.0f, DVector2(3, -4)},
        {"a * DFloat", a * DFloat::Half, DVector2(DFloat(0.75), DFloat(-1))},
        {"(3, -4) / 2", DVector2(3, -4) / 2, a},
        {"(1, 1) / 3", DVector2::One() / 3, RawVector(21845, 21845)},
        {"componentwise product", a * DVector2(2, 3), DVector2(3, -6)},
        {"componentwise quotient", DVector2(3, -6) / DVector2(2, 3), a},
        {"sum", a + DVector2(1, 1), DVector2(DFloat(2.5), DFloat(-1))},
        {"difference", a - DVector2(1, 1), DVector2(DFloat(0.5), DFloat(-3))},
        {"negation saturates", -DVector2(DFloat::MinValue, DFloat::Zero), DVector2(DFloat::MaxValue, DFloat::Zero)},
        {"sum wraps", DVector2(DFloat::MaxValue, DFloat::Zero) + RawVector(1, 0),
         DVector2(DFloat::MinValue, DFloat::Zero)},
        {"Abs", DVector2::Abs(DVector2(DFloat::MinValue, DFloat(-3))), DVector2(DFloat::MinValue, DFloat(3))},
        {"Clamp", DVector2::Clamp(DVector2(5, -5), DVector2(0, 0), DVector2(3, 3)), DVector2(3, 0)},
        {"Max", DVector2::Max(DVector2(1, 5), DVector2(2, 4)), DVector2(2, 5)},
        {"Min", DVector2::Min(DVector2(1, 5), DVector2(2, 4)), DVector2(1, 4)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.name << ": " << c.actual.ToString();
    }
    DVector2 v(1, 2);
    v += DVector2(1, 1);
    v *= 3;
    v -= DVector2(0, 1);
    v /= 2;
    EXPECT_EQ(v, DVector2(3, 4));
    EXPECT_THROW(DVector2(1, 1) / DVector2(1, 0), ArithmeticError);
}

TEST(DVector2Test, LengthsAndProducts)
{
    EXPECT_EQ(DVector2(3, 4).Magnitude(), DFloat(25));
    EXPECT_EQ(DVector2(3, 4).SqrtMagnitude(), DFloat(5));
    EXPECT_EQ(DVector2::Dot(DVector2(1, 2), DVector2(3, -4)), DFloat(-5));
    EXPECT_EQ(DVector2::DistanceSquared(DVector2(4, 6), DVector2(1, 2)), DFloat(25));
    EXPECT_EQ(DVector2::Distance(DVector2(4, 6), DVector2(1, 2)), DFloat(5));
    // Each product is truncated by itself before the sum.
    EXPECT_EQ(DVector2::Dot(RawVector(1, 1), RawVector(-1, -1)).GetRaw(), -2);
    EXPECT_THROW(DVector2(50000, 50000).SqrtMagnitude(), ArithmeticError);
}

TEST(DVector2Test, Normalize)
{
    struct Case {
        const char* name;
        DVector2 input;
        DVector2 expected;
    };
    const std::vector<Case> cases = {
        {"(3, 4)", DVector2(3, 4), RawVector(39321, 52428)},
        {"(1, 1)", DVector2(1, 1), RawVector(46341, 46341)},
        {"(0.01, 0.01)", DVector2(DFloat(0.01f), DFloat(0.01f)), RawVector(48449, 48449)},
        {"(0, -5) takes the signs", DVector2(0, -5), DVector2(0, -1)},
        {"(5, 0) takes the signs", DVector2(5, 0), DVector2(1, 0)},
        {"(100, Epsilon)", DVector2(DFloat(100), DFloat::Epsilon), RawVector(65500, 0)},
        {"(0.001, 0.001): product has no bit left", DVector2(DFloat(0.001f), DFloat(0.001f)), DVector2(1, 1)},
        // Here the product rounds down to -Epsilon, which is not zero; the
        // squared length has no bit left, so the factor is zero.
        {"(-0.001, 0.001)", DVector2(DFloat(-0.001f), DFloat(0.001f)), DVector2::Zero()},
        {"zero stays zero", DVector2::Zero(), DVector2::Zero()},
    };
    for (const auto& c : cases) {
        DVector2 v = c.input;
        v.Normalize();
        EXPECT_EQ(v, c.expected) << c.name << ": " << v.x.GetRaw() << ", " << v.y.GetRaw();
        EXPECT_EQ(c.input.Normalized(), c.expected) << c.name;
    }
    const DVector2 kept(3, 4);
    (void)kept.Normalized();
    EXPECT_EQ(kept, DVector2(3, 4));
}

TEST(DVector2Test, FloatVectorConversions)
{
    const DVector2 fromTwo = TwoFloats{0.1f, -0.1f};
    EXPECT_EQ(fromTwo, RawVector(6553, -6553));
    EXPECT_EQ(DVector2(ThreeFloats{1.5f, 0.033333335f, 9.0f}), RawVector(98304, 2184));
    const auto two = DVector2(DFloat(1.5), DFloat(-2)).ToVector2<TwoFloats>();
    EXPECT_EQ(two.x, 1.5f);
    EXPECT_EQ(two.y, -2.0f);
    const auto three = DVector2(DFloat(0.25), DFloat(4)).ToVector3<ThreeFloats>();
    EXPECT_EQ(three.x, 0.25f);
    EXPECT_EQ(three.y, 4.0f);
    EXPECT_EQ(three.z, 0.0f);
}

TEST(DVector2Test, TransformByAMatrix)
{
    const FMatrix move = FMatrix::CreateTranslation(10, 20, 30);
    EXPECT_EQ(DVector2::Transform(DVector2(1, 2), move), DVector2(11, 22));
    const FMatrix turn = FMatrix::CreateRotationZ(DFloat::PiOver2);
    const DVector2 turned = DVector2::Transform(DVector2(1, 0), turn);
    EXPECT_EQ(turned.x, DFloat::Cos(DFloat::PiOver2));
    EXPECT_EQ(turned.y, DFloat::Sin(DFloat::PiOver2));
    EXPECT_NEAR(static_cast<double>(turned.y), 1.0, 1e-4);
    DVector2 out;
    EXPECT_THROW(DVector2::Transform(&out, move, &out), NotImplementedError);
}

TEST(DVector2Test, IdentityAndText)
{
    EXPECT_TRUE(DVector2(1, 2).Equals(DVector2(1, 2)));
    EXPECT_NE(DVector2(1, 2), DVector2(2, 1));
    EXPECT_EQ(RawVector(0x0000000100000002, 5).GetHashCode(), 8);
    EXPECT_EQ(RawVector(0x7FFFFFFF, 1).GetHashCode(), INT32_MIN);
    EXPECT_EQ(DVector2(DFloat(1.5), DFloat(-2)).ToString(), "(1.5, -2)");
}

} // namespace
