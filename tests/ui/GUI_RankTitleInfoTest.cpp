/*
 * Checks how a rank title picks its name, icon and star view from the division table. One entry
 * point takes a total of stars and subtracts the division's starting total, the other takes stars
 * already counted within the division. The result is then shown on a bar of star pairs or, for a
 * division wider than the bar, as a number. The table is recycled around each test.
 */
#include "WidgetFixture.h"

#include "data/config/CSV_b_division_temlate.h"
#include "ui/GUI_AtlasHelper.h"
#include "ui/GUI_RankTitleInfo.h"

namespace WidgetTest {
namespace {

// Over the game's division table: divisions 7 to 12 span 5 stars each,
// division 13 (the top) 99999 - 51.
class RankTitleInfoTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        CSV_b_division_temlate::Recycle();
        auto* root = Make("Title");
        info.TitleRoot = root;
        info.TitleIcon = Make("Icon", root)->AddComponent<Engine::Image>();
        info.TitleName = Make("Name", root)->AddComponent<Engine::Text>();
        info.TitleStarBar.StarBarRoot = Make("StarBar", root);
        // Five pairs set the bar's capacity, which decides between the bar and the number.
        for (int i = 0; i < 5; ++i)
            info.TitleStarBar.Stars.push_back(
                MakeCouple("Star" + std::to_string(i), info.TitleStarBar.StarBarRoot.Get()));
        info.DigitalStarRoot = Make("Digital", root);
        info.StarNum = Make("StarNum", info.DigitalStarRoot.Get())->AddComponent<Engine::Text>();
    }
    void TearDown() override
    {
        CSV_b_division_temlate::Recycle();
        WidgetFixture::TearDown();
    }
    GUI_RankTitleInfo info;
};

TEST_F(RankTitleInfoTest, AccumulatedStarsCountFromTheDivisionsStart)
{
    // 28 - 26 gives 2 lit stars, and the division's span of 5 leaves 3 unlit: "++---".
    info.ShowTitleInfoByAccumulateStar(8, 28); // division 8 runs from 26 to 31 stars
    EXPECT_TRUE(info.TitleRoot->ActiveSelf());
    EXPECT_EQ(info.TitleName->GetText(), "黄金 II");
    ASSERT_NE(info.TitleIcon->GetSprite(), nullptr);
    EXPECT_EQ(info.TitleIcon->GetSprite()->name, "Rank_Gold_2");
    EXPECT_TRUE(info.TitleStarBar.StarBarRoot->ActiveSelf());
    EXPECT_FALSE(info.DigitalStarRoot->ActiveSelf());
    EXPECT_EQ(SidesShown(info.TitleStarBar.Stars), "++---");
}

TEST_F(RankTitleInfoTest, StarsWithinTheDivisionAreShownAsTheyCome)
{
    info.ShowTitleInfoByDisplayStar(1, 2); // division 1 spans 3 stars
    // The two pairs beyond the span of 3 show neither side, which reads as '0', so they don't look
    // like stars still to be won.
    EXPECT_EQ(SidesShown(info.TitleStarBar.Stars), "++-00");
}

TEST_F(RankTitleInfoTest, ADivisionWithMoreStarsThanTheBarShowsANumber)
{
    // The span of 99948 stars doesn't fit five pairs, so the number 60 - 51 = 9 is shown.
    info.ShowTitleInfoByAccumulateStar(13, 60);
    EXPECT_FALSE(info.TitleStarBar.StarBarRoot->ActiveSelf());
    EXPECT_TRUE(info.DigitalStarRoot->ActiveSelf());
    EXPECT_EQ(info.StarNum->GetText(), "9");
}

TEST_F(RankTitleInfoTest, FewerStarsThanTheDivisionsStartHideBothStarViews)
{
    // 20 lies below the start of 26, so there is no count to show, but the title itself stays.
    info.ShowTitleInfoByAccumulateStar(8, 20);
    EXPECT_TRUE(info.TitleRoot->ActiveSelf());
    EXPECT_FALSE(info.TitleStarBar.StarBarRoot->ActiveSelf());
    EXPECT_FALSE(info.DigitalStarRoot->ActiveSelf());
}

TEST_F(RankTitleInfoTest, AnUnknownDivisionHidesTheTitle)
{
    info.ShowTitleInfoByDisplayStar(99, 1);
    EXPECT_FALSE(info.TitleRoot->ActiveSelf());
    // Shows the title again first, so that the next check proves a hide of its own.
    info.ShowTitleInfoByDisplayStar(3, 1);
    EXPECT_TRUE(info.TitleRoot->ActiveSelf());
    info.ShowTitleInfoByAccumulateStar(0, 1);
    EXPECT_FALSE(info.TitleRoot->ActiveSelf());
}

} // namespace
} // namespace WidgetTest
