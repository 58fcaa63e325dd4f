#include "WidgetFixture.h"

#include "ui/GUI_MutexCouple.h"

namespace WidgetTest {
namespace {

class MutexCoupleTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        root = Make("Root");
        couple = MakeCouple("Star", root);
    }
    Engine::GameObject* root = nullptr;
    GUI_MutexCouple couple;
};

TEST_F(MutexCoupleTest, OneSideIsShownAndTheChoiceFlips)
{
    couple.PositiveSideUp();
    EXPECT_EQ(SideShown(couple), '+');
    EXPECT_TRUE(couple.PositiveUp());
    couple.FlipCouple();
    EXPECT_EQ(SideShown(couple), '-');
    EXPECT_FALSE(couple.PositiveUp());
    couple.FlipCouple();
    EXPECT_EQ(SideShown(couple), '+');

    // MutexSide shows a side without changing the choice.
    couple.MutexSide(false);
    EXPECT_EQ(SideShown(couple), '-');
    EXPECT_TRUE(couple.PositiveUp());
}

TEST_F(MutexCoupleTest, MutingTwiceHidesTheSidesOnceAndAShownSideEndsTheMute)
{
    couple.PositiveSideUp();
    couple.MuteCouple();
    EXPECT_EQ(SideShown(couple), '0');
    EXPECT_TRUE(couple.Mute());

    // A side shown by someone else while muted is left alone by a second mute.
    couple.PositiveSide->SetActive(true);
    couple.MuteCouple();
    EXPECT_EQ(SideShown(couple), '+');

    couple.MutexSide(false);
    EXPECT_EQ(SideShown(couple), '-');
    EXPECT_FALSE(couple.Mute());
    couple.MuteCouple();
    EXPECT_EQ(SideShown(couple), '0');
}

TEST_F(MutexCoupleTest, ASideUnderAHiddenParentKeepsItsOwnFlag)
{
    couple.NegativeSideUp();
    root->SetActive(false);
    // Both sides are already hidden in the hierarchy: hiding the positive
    // side changes nothing, so it shows again with its parent.
    couple.MutexSide(false);
    root->SetActive(true);
    EXPECT_EQ(SideShown(couple), '-');
}

TEST_F(MutexCoupleTest, ACoupleWithoutSidesDoesNothing)
{
    GUI_MutexCouple empty;
    empty.PositiveSideUp();
    empty.MuteCouple();
    empty.FlipCouple();
    EXPECT_FALSE(empty.PositiveUp());
    EXPECT_FALSE(empty.Mute());
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace WidgetTest
