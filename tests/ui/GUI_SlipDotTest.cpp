#include "WidgetFixture.h"

#include "ui/GUI_SlipDot.h"

namespace WidgetTest {
namespace {

struct DotCase {
    int dotPos;
    int totalCount;
    const char* shown; // per dot: + lit, - unlit, 0 hidden, 2 as before (both sides shown)
};

class SlipDotCases : public WidgetFixture, public ::testing::WithParamInterface<DotCase> {};

TEST_P(SlipDotCases, LightsThePageAndHidesTheDotsBeyondThePages)
{
    const DotCase c = GetParam();
    auto* root = Make("Dots");
    GUI_SlipDot dots;
    for (int i = 0; i < 5; ++i)
        dots.DotList.push_back(MakeCouple("Dot" + std::to_string(i), root));
    dots.SlipDot(c.dotPos, c.totalCount);
    EXPECT_EQ(SidesShown(dots.DotList), c.shown) << c.dotPos << ", " << c.totalCount;
}

INSTANTIATE_TEST_SUITE_P(SlipDot, SlipDotCases,
                         ::testing::Values(DotCase{2, 3, "--+00"}, DotCase{0, 5, "+----"}, DotCase{4, 5, "----+"},
                                           DotCase{0, 1, "+0000"},
                                           // no pages: the first dot keeps its state
                                           DotCase{-1, 0, "20000"},
                                           // more pages than dots: the dots there are
                                           DotCase{6, 8, "-----"}, DotCase{1, 9, "-+---"}));

} // namespace
} // namespace WidgetTest
