/*
 * Checks that SetMetaInfo writes the name and level and finds the head icon through the row of the
 * given id. The icon table is recycled around each test, so none depends on table state left by
 * another.
 */
#include "WidgetFixture.h"

#include "data/config/CSV_b_head_icon.h"
#include "ui/GUI_PlayerMetaInfo.h"

namespace WidgetTest {
namespace {

class PlayerMetaInfoTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        CSV_b_head_icon::Recycle();
        auto* root = Make("Meta");
        info.Name = Make("Name", root)->AddComponent<Engine::Text>();
        info.Level = Make("Level", root)->AddComponent<Engine::Text>();
        info.HeadIcon = Make("Head", root)->AddComponent<Engine::Image>();
    }
    void TearDown() override
    {
        CSV_b_head_icon::Recycle();
        WidgetFixture::TearDown();
    }
    GUI_PlayerMetaInfo info;
};

TEST_F(PlayerMetaInfoTest, ShowsNameLevelAndTheHeadIconOfTheRow)
{
    // This level is above 2147483647, so it would come out negative if it passed through a signed
    // 32-bit number.
    info.SetMetaInfo("小明", 4000000000u, 7);
    EXPECT_EQ(info.Name->GetText(), "小明");
    EXPECT_EQ(info.Level->GetText(), "4000000000");
    ASSERT_NE(info.HeadIcon->GetSprite(), nullptr);
    EXPECT_EQ(info.HeadIcon->GetSprite()->name, "Head_07");
}

TEST_F(PlayerMetaInfoTest, AnIconIdWithoutARowKeepsTheIcon)
{
    info.SetMetaInfo("a", 1, 3);
    const auto shown = info.HeadIcon->GetSprite();
    // The name still changes, so a missing icon row doesn't stop the rest of the update.
    info.SetMetaInfo("b", 2, 4000000000u);
    EXPECT_EQ(info.Name->GetText(), "b");
    EXPECT_EQ(info.HeadIcon->GetSprite(), shown);
}

} // namespace
} // namespace WidgetTest
