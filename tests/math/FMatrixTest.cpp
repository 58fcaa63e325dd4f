// The 4x4 matrix.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "math/FMatrix.h"

namespace {

FMatrix Counting() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}; }

TEST(FMatrixTest, ProductsAndTranspose)
{
    const FMatrix m = Counting();
    EXPECT_EQ(FMatrix::Multiply(FMatrix::Identity(), m), m);
    EXPECT_EQ(m * FMatrix::Identity(), m);
    EXPECT_EQ(FMatrix::Transpose(FMatrix::Transpose(m)), m);
    EXPECT_EQ(FMatrix::Transpose(m).M12, DFloat(5));
    const FMatrix square = m * m;
    // Row 1 times column 1: 1*1 + 2*5 + 3*9 + 4*13.
    EXPECT_EQ(square.M11, DFloat(90));
    EXPECT_EQ(square.M43, DFloat(13 * 3 + 14 * 7 + 15 * 11 + 16 * 15));
    EXPECT_EQ(m + m, m * DFloat(2));
    EXPECT_EQ(m - m, FMatrix());
    EXPECT_EQ(-m + m, FMatrix());
    EXPECT_EQ((m * DFloat(4)) / DFloat(4), m);
}

TEST(FMatrixTest, DeterminantAndInverse)
{
    EXPECT_EQ(FMatrix::Identity().Determinant(), DFloat::One);
    EXPECT_EQ(Counting().Determinant(), DFloat::Zero);
    EXPECT_EQ(FMatrix::CreateScale(2, 3, 4).Determinant(), DFloat(24));
    const FMatrix swapRows(0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    EXPECT_EQ(swapRows.Determinant(), DFloat(-1));

    // Scale by 2 then move: its inverse is exact in 16 fraction bits.
    const FMatrix m = FMatrix::CreateScale(2) * FMatrix::CreateTranslation(4, 8, 16);
    const FMatrix expected = FMatrix::CreateTranslation(-4, -8, -16) * FMatrix::CreateScale(DFloat::Half);
    EXPECT_EQ(FMatrix::Invert(m), expected) << FMatrix::Invert(m).ToString();
    EXPECT_EQ(FMatrix::Invert(swapRows), swapRows);
    EXPECT_EQ(m / m, FMatrix::Identity());
    EXPECT_THROW(FMatrix::Invert(Counting()), ArithmeticError);
}

TEST(FMatrixTest, Builders)
{
    EXPECT_EQ(FMatrix::CreateRotationZ(0), FMatrix::Identity());
    EXPECT_EQ(FMatrix::CreateRotationX(0), FMatrix::Identity());
    const FMatrix z = FMatrix::CreateRotationZ(DFloat::PiOver2);
    EXPECT_EQ(z.M12, DFloat::Sin(DFloat::PiOver2));
    EXPECT_EQ(z.M21, -DFloat::Sin(DFloat::PiOver2));
    const FMatrix y = FMatrix::CreateRotationY(DFloat::PiOver4);
    EXPECT_EQ(y.M13, DFloat::Sin(DFloat::PiOver4));
    EXPECT_EQ(y.M31, -DFloat::Sin(DFloat::PiOver4));
    EXPECT_EQ(y.M33, DFloat::Cos(DFloat::PiOver4));

    EXPECT_EQ(FMatrix::CreateTranslation(FVector3(1, 2, 3)).Translation(), FVector3(1, 2, 3));
    EXPECT_EQ(FMatrix::CreateScale(FVector3(1, 2, 3)), FMatrix::CreateScale(1, 2, 3));

    const FMatrix look = FMatrix::CreateLookAt(FVector3(0, 0, 1), FVector3::Zero(), FVector3::Up());
    EXPECT_EQ(look, FMatrix::CreateTranslation(0, 0, -1));

    const FMatrix world = FMatrix::CreateWorld(FVector3(1, 2, 3), FVector3::Forward(), FVector3::Up());
    EXPECT_EQ(world, FMatrix::CreateTranslation(1, 2, 3));

    const FMatrix billboard = FMatrix::CreateBillboard(FVector3(0, 0, -1), FVector3::Zero(), FVector3(0, 2, 0));
    EXPECT_EQ(billboard.Backward(), FVector3(0, 0, -1));
    EXPECT_EQ(billboard.Right(), FVector3(-1, 0, 0));
    EXPECT_EQ(billboard.Up(), FVector3::Up());
    EXPECT_EQ(billboard.Translation(), FVector3(0, 0, -1));
    EXPECT_EQ(billboard.M44, DFloat::One);

    const FMatrix ortho = FMatrix::CreateOrthographic(4, 8, 1, 3);
    EXPECT_EQ(ortho.M11, DFloat::Half);
    EXPECT_EQ(ortho.M22, DFloat(0.25));
    EXPECT_EQ(ortho.M33, -DFloat::Half);
    EXPECT_EQ(ortho.M43, -DFloat::Half);
    EXPECT_EQ(ortho.M44, DFloat::One);
    const FMatrix offCenter = FMatrix::CreateOrthographicOffCenter(0, 4, 0, 8, 1, 3);
    EXPECT_EQ(offCenter.M41, DFloat(-1));
    EXPECT_EQ(offCenter.M42, DFloat(-1));
    EXPECT_EQ(offCenter.M11, DFloat::Half);

    const FMatrix perspective = FMatrix::CreatePerspectiveFieldOfView(DFloat::PiOver2, 2, 1, 3);
    const DFloat ys = DFloat::One / DFloat::Tan(DFloat::PiOver2 / 2);
    EXPECT_EQ(perspective.M22, ys);
    EXPECT_EQ(perspective.M11, ys / 2);
    EXPECT_EQ(perspective.M33, DFloat(-1.5));
    EXPECT_EQ(perspective.M34, DFloat(-1));
    EXPECT_EQ(perspective.M43, DFloat(-1.5));
    EXPECT_EQ(perspective.M44, DFloat::Zero);
}

TEST(FMatrixTest, PerspectiveChecksItsArgumentsInOrder)
{
    struct Case {
        DFloat fov, near, far;
        std::string message;
    };
    const std::string fov = "fieldOfView takes a value between 0 and Pi (180 degrees) in radians. "
                            "(Parameter 'fieldOfView')";
    const std::vector<Case> cases = {
        {-DFloat::Epsilon, 0, 0, fov},
        {DFloat::Pi + DFloat::Epsilon, 0, 0, fov},
        {1, 0, 0, "You should specify positive value for nearPlaneDistance. (Parameter 'nearPlaneDistance')"},
        {1, 1, 0, "You should specify positive value for farPlaneDistance. (Parameter 'farPlaneDistance')"},
        {1, 2, 2,
         "Near plane distance is larger than Far plane distance. Near plane distance must be smaller than Far "
         "plane distance. (Parameter 'nearPlaneDistance')"},
    };
    for (const auto& c : cases) {
        try {
            FMatrix::CreatePerspectiveFieldOfView(c.fov, 1, c.near, c.far);
            ADD_FAILURE() << "no error: " << c.message;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_NO_THROW(FMatrix::CreatePerspectiveFieldOfView(DFloat::Pi, 1, 1, 2));
}

TEST(FMatrixTest, DirectionProperties)
{
    FMatrix m;
    m.SetForward(FVector3(1, 2, 3));
    EXPECT_EQ(m.Backward(), FVector3(-1, -2, -3));
    EXPECT_EQ(m.M31, DFloat(-1));
    m.SetLeft(FVector3(1, 0, 0));
    EXPECT_EQ(m.M11, DFloat(-1));
    EXPECT_EQ(m.Right(), FVector3(-1, 0, 0));
    m.SetDown(FVector3(0, 1, 0));
    EXPECT_EQ(m.Up(), FVector3(0, -1, 0));
    m.SetTranslation(FVector3(7, 8, 9));
    EXPECT_EQ(m.M42, DFloat(8));
    EXPECT_EQ(m.Forward(), FVector3(1, 2, 3));
    EXPECT_EQ(m.Left(), FVector3(1, 0, 0));
    EXPECT_EQ(m.Down(), FVector3(0, 1, 0));
}

TEST(FMatrixTest, UnimplementedOperationsSaySo)
{
    const FMatrix m = FMatrix::Identity();
    const std::vector<std::function<void()>> calls = {
        [] { FMatrix::CreateConstrainedBillboard({}, {}, {}, std::nullopt, std::nullopt); },
        [] { FMatrix::CreateFromAxisAngle(FVector3::Up(), 1); },
        [] { FMatrix::CreatePerspective(1, 1, 1, 2); },
        [] { FMatrix::CreatePerspectiveOffCenter(0, 1, 0, 1, 1, 2); },
        [&] { FMatrix::Lerp(m, m, DFloat::Half); },
        [&] { (void)m.GetHashCode(); },
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_THROW(calls[i](), NotImplementedError) << i;
    }
}

TEST(FMatrixTest, IdentityAndText)
{
    FMatrix other = Counting();
    EXPECT_TRUE(other.Equals(Counting()));
    other.M44 = 0;
    EXPECT_NE(other, Counting());
    EXPECT_EQ(FMatrix::Identity().ToString(),
              "{ {M11:1 M12:0 M13:0 M14:0} {M21:0 M22:1 M23:0 M24:0} {M31:0 M32:0 M33:1 M34:0} "
              "{M41:0 M42:0 M43:0 M44:1} }");
}

} // namespace
