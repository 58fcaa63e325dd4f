// The sprites the tables name are in the atlases the screens read them from.
#include "WidgetFixture.h"

#include "data/config/CSV_b_division_temlate.h"
#include "data/config/CSV_b_head_icon.h"
#include "data/config/CSV_b_room_template.h"
#include "data/config/CSV_b_season_template.h"
#include "data/config/CSV_b_skin_template.h"
#include "data/config/CSV_c_battle_broadcast.h"
#include "ui/GUI_AtlasHelper.h"

#include <string>
#include <vector>

namespace WidgetTest {
namespace {

// Missing names are gathered in a list instead of failing at the first one, so a single run
// reports the gaps of all the tables together.
class AtlasContentTest : public WidgetFixture {
protected:
    // "<table>: <atlas>/<sprite>" for every name missing from its atlas.
    void Expect(const std::string& table, const std::string& atlas, const std::string& spriteName)
    {
        // Counted before the lookup, so the total covers names that fail as well as names that are
        // found.
        ++checked;
        std::shared_ptr<const Engine::Sprite> sprite;
        if (!GUI_AtlasHelper::LoadSprite(std::string(GUI_AtlasHelper::AtlasFolder) + atlas, spriteName, sprite))
            missing.push_back(table + ": " + atlas + "/" + spriteName);
    }
    int checked = 0;
    std::vector<std::string> missing;
};

TEST_F(AtlasContentTest, EveryIconATableNamesIsInItsAtlas)
{
    for (const auto& row : CSV_b_head_icon::AllData())
        Expect("b_head_icon", "Atlas_UI_Head_Icon", row->Icon);
    for (const auto& row : CSV_b_division_temlate::AllData())
        Expect("b_division_temlate", "Atlas_UI_Rank_Icon", row->Icon);
    for (const auto& row : CSV_b_room_template::AllData())
        Expect("b_room_template", "Atlas_Mode_pic", row->Image);
    for (const auto& row : CSV_b_skin_template::AllData()) {
        Expect("b_skin_template", "Atlas_Player_Icon", row->Icon);
        // A skin row may leave IntentIcon empty, and such a row asks for no sprite. The Icon
        // column has no such exemption, so it is looked up for each row.
        if (!row->IntentIcon.empty())
            Expect("b_skin_template", "Atlas_Skill_Icon", row->IntentIcon);
    }
    for (const auto& row : CSV_c_battle_broadcast::AllData())
        Expect("c_battle_broadcast", "Atlas_UI_BattleIcon", row->MsgIcon);
    for (const auto& row : CSV_b_season_template::AllData())
        Expect("b_season_template", "Atlas_UI_Season", row->Icon);
    // These badge names come from the literal list here and not from a table, hence the
    // descriptive label in the table position.
    for (const char* badge : {"Rank_01", "Rank_02", "Rank_03"})
        Expect("leaderboard badges", "Atlas_Small_Pic", badge);
    // Tables that loaded no rows would leave the missing list empty and pass, so a minimum number
    // of lookups is required too.
    EXPECT_GT(checked, 50);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace WidgetTest
