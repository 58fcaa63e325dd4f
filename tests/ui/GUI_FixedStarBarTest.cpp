/*
 * Sets a star bar of seven stars to a count and a maximum and compares the result as a string with
 * one character per star. Stars below the count are lit, the rest up to the maximum are unlit, and
 * those beyond it are hidden. A count that is negative or above the maximum hides them all, and so
 * does a maximum of zero.
 */
#include "WidgetFixture.h"

#include "ui/GUI_FixedStarBar.h"

namespace WidgetTest {
namespace {

class FixedStarBarTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        bar.StarBarRoot = Make("StarBar");
        // Each star is a couple of a lit and an unlit side under the bar's root, and their order
        // in the list is the order they fill in.
        for (int i = 0; i < 7; ++i)
            bar.Stars.push_back(MakeCouple("Star" + std::to_string(i), bar.StarBarRoot.Get()));
    }
    GUI_FixedStarBar bar;
};

struct StarCase {
    int starNum;
    int maxNum;
    const char* shown; // per star: + lit, - unlit, 0 hidden
};

class FixedStarBarCases : public FixedStarBarTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(FixedStarBarCases, LightsUnlightsAndHidesTheStars)
{
    const StarCase c = GetParam();
    bar.SetStarNum(c.starNum, c.maxNum);
    EXPECT_EQ(SidesShown(bar.Stars), c.shown) << c.starNum << " of " << c.maxNum;
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(FixedStarBar, FixedStarBarCases,
                         ::testing::Values(StarCase{3, 5, "+++--00"}, // three lit, two unlit, two hidden
                                           StarCase{6, 5, "0000000"}, // more than the maximum: none countable
                                           StarCase{-1, 5, "0000000"}, StarCase{0, 0, "0000000"},
                                           StarCase{0, 3, "---0000"}, StarCase{7, 7, "+++++++"},
                                           // a maximum above the bar's seven stars sets the stars it has
                                           StarCase{8, 9, "+++++++"}, StarCase{2, 9, "++-----"}));

TEST_F(FixedStarBarTest, AHiddenBarIsLeftAsItIs)
{
    bar.SetStarNum(2, 3);
    bar.HideStarBar();
    bar.SetStarNum(1, 2);
    // Neither this nor the SetStarNum before it may touch the stars while the bar is hidden, so
    // showing it again brings back two of three.
    bar.NonCountable();
    bar.ShowStarBar();
    EXPECT_EQ(SidesShown(bar.Stars), "++-0000");
}

} // namespace
} // namespace WidgetTest
