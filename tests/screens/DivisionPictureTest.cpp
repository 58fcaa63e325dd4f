// Pictures of the division change window, drawn offscreen on the 1280 x 720
// canvas: the old division, a promotion midway, the new division, the top
// division's counter and the longest star row.
#include "DivisionSupport.h"

#include "../ui/OffscreenPicture.h"

#include <string>

namespace {

using divisiontest::Change;

class DivisionPictureTest : public uitest::OffscreenPicture<divisiontest::DivisionFixture> {
protected:
    void Save(const std::string& name)
    {
        Frame(2);
        ASSERT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/" + name + ".png"));
    }
};

TEST_F(DivisionPictureTest, APromotionFromTheOldDivisionToTheNext)
{
    auto* window = Open(Change(3, 2, 4, 1, 2));
    ASSERT_NE(window, nullptr);
    Save("DivisionChangesUI_Old");
    // Bronze I's row of three: two stars lit in gold, the third dim.
    const Engine::Color lit = backend->PixelAt(560, 448);
    EXPECT_GT(lit.r, 0.8f);
    EXPECT_LT(lit.b, 0.4f);
    EXPECT_LT(backend->PixelAt(720, 448).r, 0.5f);
    Seconds(1.1);
    Save("DivisionChangesUI_Changing");
    RunOut();
    Save("DivisionChangesUI_New");
    EXPECT_EQ(window->ShownDivision().csvId, 4);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DivisionPictureTest, TheTopDivisionCounterAndTheLongestRow)
{
    WriteTable("Configs/Csv/B_csv/b_division_temlate", divisiontest::TableWithTop);
    auto* top = Open(Change(5, 12, 5, 15, 3), 2);
    ASSERT_NE(top, nullptr);
    Seconds(1.2);
    Save("DivisionChangesUI_TopCounting");
    RunOut();
    Save("DivisionChangesUI_Top");
    Windows().HideAllWindow();
    Frame();
    ASSERT_NE(Open(Change(4, 5, 4, 4, -1)), nullptr);
    RunOut();
    Save("DivisionChangesUI_SevenStars");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
