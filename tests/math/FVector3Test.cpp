// The spatial vector.
#include <gtest/gtest.h>

#include <vector>

#include "core/Errors.h"
#include "math/FMatrix.h"
#include "math/FVector3.h"

namespace {

TEST(FVector3Test, SharedDirections)
{
    const std::vector<std::pair<FVector3, FVector3>> cases = {
        {FVector3::Zero(), {0, 0, 0}},     {FVector3::One(), {1, 1, 1}},      {FVector3::UnitX(), {1, 0, 0}},
        {FVector3::UnitY(), {0, 1, 0}},    {FVector3::UnitZ(), {0, 0, 1}},    {FVector3::Up(), {0, 1, 0}},
        {FVector3::Down(), {0, -1, 0}},    {FVector3::Right(), {1, 0, 0}},    {FVector3::Left(), {-1, 0, 0}},
        {FVector3::Forward(), {0, 0, -1}}, {FVector3::Backward(), {0, 0, 1}},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected) << actual.ToString();
    }
}

TEST(FVector3Test, Arithmetic)
{
    struct Case {
        const char* name;
        FVector3 actual;
        FVector3 expected;
    };
    const FVector3 a(1, 2, 3);
    const std::vector<Case> cases = {
        {"Cross x y", FVector3::Cross(FVector3::UnitX(), FVector3::UnitY()), FVector3::UnitZ()},
        {"Cross y x", FVector3::Cross(FVector3::UnitY(), FVector3::UnitX()), -FVector3::UnitZ()},
        {"Cross general", FVector3::Cross(a, FVector3(4, 5, 6)), FVector3(-3, 6, -3)},
        {"sum", a + FVector3(1, 1, 1), FVector3(2, 3, 4)},
        {"difference", a - FVector3(1, 1, 1), FVector3(0, 1, 2)},
        {"scale both sides", DFloat(2) * a * DFloat::Half, a},
        {"componentwise", a * FVector3(2, 3, 4), FVector3(2, 6, 12)},
        {"componentwise quotient", FVector3(2, 6, 12) / FVector3(2, 3, 4), a},
        // Divided by s through the reciprocal: 3 * (1/3) is one raw short of 1.
        {"divide by s", FVector3(3, 6, 0) / DFloat(3), FVector3(DFloat::FromRaw(65535), DFloat::FromRaw(131070), 0)},
        {"Reflect", FVector3::Reflect(FVector3(1, -1, 0), FVector3::Up()), FVector3(1, 1, 0)},
        {"Normalize", FVector3::Normalize(FVector3(0, 0, 4)), FVector3(0, 0, 1)},
        {"Lerp", FVector3::Lerp(FVector3::Zero(), FVector3(2, 4, 8), DFloat::Half), FVector3(1, 2, 4)},
        {"Clamp", FVector3::Clamp(FVector3(5, -5, 1), FVector3::Zero(), FVector3(2, 2, 2)), FVector3(2, 0, 1)},
        {"Min", FVector3::Min(a, FVector3(3, 2, 1)), FVector3(1, 2, 1)},
        {"Max", FVector3::Max(a, FVector3(3, 2, 1)), FVector3(3, 2, 3)},
        {"SmoothStep", FVector3::SmoothStep(FVector3::Zero(), a, 2), a},
        {"Hermite at 1", FVector3::Hermite(FVector3::Zero(), a, a, a, 1), a},
        {"CatmullRom at 0", FVector3::CatmullRom(FVector3::Zero(), a, a, a, 0), a},
        {"Barycentric", FVector3::Barycentric(FVector3::Zero(), a, a, DFloat::Half, DFloat::Half), a},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.name << ": " << c.actual.ToString();
    }
    EXPECT_EQ(FVector3::Dot(FVector3::Up(), FVector3::Down()), DFloat(-1));
    EXPECT_EQ(FVector3(2, 3, 6).Length(), DFloat(7));
    EXPECT_EQ(FVector3(2, 3, 6).LengthSquared(), DFloat(49));
    EXPECT_EQ(FVector3::Distance(FVector3(2, 3, 6), FVector3::Zero()), DFloat(7));

    FVector3 result;
    FVector3::Cross(FVector3::UnitX(), FVector3::UnitY(), result);
    EXPECT_EQ(result, FVector3::UnitZ());
    FVector3 inPlace(0, 2, 0);
    inPlace.Normalize();
    EXPECT_EQ(inPlace, FVector3::Up());
}

TEST(FVector3Test, TransformByAMatrix)
{
    const FMatrix move = FMatrix::CreateTranslation(10, 0, 0);
    EXPECT_EQ(FVector3::Transform(FVector3(1, 2, 3), move), FVector3(11, 2, 3));
    EXPECT_EQ(FVector3::TransformNormal(FVector3(1, 2, 3), move), FVector3(1, 2, 3));
    const FMatrix scale = FMatrix::CreateScale(2, 3, 4);
    EXPECT_EQ(FVector3::Transform(FVector3(1, 1, 1), scale * move), FVector3(12, 3, 4));
    FVector3 out;
    EXPECT_THROW(FVector3::Transform(&out, move, &out), NotImplementedError);
    EXPECT_THROW(FVector3::Transform(&out, 0, move, &out, 0, 1), NotImplementedError);
    EXPECT_THROW(FVector3::TransformNormal(&out, move, &out), NotImplementedError);
    EXPECT_THROW(FVector3::TransformNormal(&out, 0, move, &out, 0, 1), NotImplementedError);
}

TEST(FVector3Test, IdentityAndText)
{
    EXPECT_EQ(FVector3(DFloat(0.5), DFloat(0.25), DFloat(0.5)).GetHashCode(), 1);
    EXPECT_EQ(FVector3(DFloat(-0.5), 0, 0).GetHashCode(), -1);
    EXPECT_TRUE(FVector3(DVector2(1, 2), 3).Equals(FVector3(1, 2, 3)));
    EXPECT_NE(FVector3(1, 2, 3), FVector3(1, 2, 4));
    EXPECT_EQ(FVector3(DFloat(1.5), -2, 0).ToString(), "{X:1.5 Y:-2 Z:0}");
}

} // namespace
