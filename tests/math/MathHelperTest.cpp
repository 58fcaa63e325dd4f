// Scalar interpolation and angle helpers.
#include <gtest/gtest.h>

#include <vector>

#include "math/MathHelper.h"

namespace {

struct Case {
    const char* name;
    DFloat actual;
    DFloat expected;
};

void ExpectAll(const std::vector<Case>& cases)
{
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.name << ": raw " << c.actual.GetRaw();
    }
}

TEST(MathHelperTest, Interpolation)
{
    const DFloat half = DFloat::Half;
    ExpectAll({
        {"Lerp", MathHelper::Lerp(2, 10, DFloat(0.25)), 4},
        {"Lerp backwards", MathHelper::Lerp(10, 2, DFloat(0.25)), 8},
        {"Barycentric", MathHelper::Barycentric(1, 3, 5, half, DFloat(0.25)), 3},
        {"CatmullRom at 0 is value2", MathHelper::CatmullRom(1, 4, 9, 16, 0), 4},
        {"CatmullRom at 1 is value3", MathHelper::CatmullRom(1, 4, 9, 16, 1), 9},
        {"CatmullRom of a line", MathHelper::CatmullRom(0, 1, 2, 3, half), DFloat(1.5)},
        // The bracket is raw -4 * 0.25 + 4 * 0.125 = -1 + 0; halving -1 rounds toward minus infinity.
        {"CatmullRom halving rounds down", MathHelper::CatmullRom(0, 0, 0, DFloat::FromRaw(4), half), -DFloat::Epsilon},
        {"Hermite at 0", MathHelper::Hermite(3, 100, 7, -100, 0), 3},
        {"Hermite at 1 is value2 exactly", MathHelper::Hermite(3, 100, DFloat(7.1f), -100, 1), DFloat(7.1f)},
        {"Hermite midway", MathHelper::Hermite(0, 0, 4, 0, half), 2},
        {"SmoothStep clamps 2 to 1", MathHelper::SmoothStep(3, DFloat(7.1f), 2), DFloat(7.1f)},
        {"SmoothStep clamps -1 to 0", MathHelper::SmoothStep(3, 7, -1), 3},
        {"SmoothStep midway", MathHelper::SmoothStep(0, 4, half), 2},
    });
}

TEST(MathHelperTest, ClampLetsMinWin)
{
    ExpectAll({
        {"5 in [3, 1]", MathHelper::Clamp(5, 3, 1), 3},
        {"DFloat Clamp of 5 in [3, 1]", DFloat::Clamp(5, 3, 1), 1},
        {"0 in [3, 1]", MathHelper::Clamp(0, 3, 1), 3},
        {"5 in [1, 3]", MathHelper::Clamp(5, 1, 3), 3},
        {"0 in [1, 3]", MathHelper::Clamp(0, 1, 3), 1},
        {"Min", MathHelper::Min(-1, 2), -1},
        {"Max", MathHelper::Max(-1, 2), 2},
        {"Distance", MathHelper::Distance(-1, 2), 3},
    });
}

TEST(MathHelperTest, Angles)
{
    ExpectAll({
        {"ToDegrees 1", MathHelper::ToDegrees(1), DFloat::FromRaw(3754936)},
        {"ToRadians 180", MathHelper::ToRadians(180), DFloat::FromRaw(180 * 1143)},
        {"WrapAngle 4", MathHelper::WrapAngle(4), DFloat::FromRaw(262144 - 411774)},
        {"WrapAngle -4", MathHelper::WrapAngle(-4), DFloat::FromRaw(411774 - 262144)},
        {"WrapAngle pi stays", MathHelper::WrapAngle(DFloat::FromRaw(205887)), DFloat::FromRaw(205887)},
        {"WrapAngle -pi becomes pi", MathHelper::WrapAngle(DFloat::FromRaw(-205887)), DFloat::FromRaw(205887)},
        {"WrapAngle 1", MathHelper::WrapAngle(1), 1},
        {"WrapAngle 10", MathHelper::WrapAngle(10), DFloat::FromRaw(655360 - 2 * 411774)},
        {"WrapAngle -10", MathHelper::WrapAngle(-10), DFloat::FromRaw(-655360 + 2 * 411774)},
        {"WrapAngle 100", MathHelper::WrapAngle(100), DFloat::FromRaw(6553600 % 411774 - 411774)},
    });
}

} // namespace
