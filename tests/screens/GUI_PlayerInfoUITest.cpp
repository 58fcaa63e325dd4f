// The profile window: the level tab from the level table, the personal tab
// with the statistics asked of the gate server, and its buttons.
#include "ProfileSupport.h"

#include "ui/GUI_Tools.h"

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Slider.h"
#include "engine/Text.h"

#include <fstream>
#include <sstream>

namespace {

using profiletest::ProfileFixture;

// The path has no extension, which is the form WriteTable takes; the last test reads a table file
// directly and has to add .csv.
constexpr const char* kLevels = "Configs/Csv/B_csv/b_player_levels";
// Levels 1 to 3; 3 is the highest.
constexpr const char* kThreeLevels = "player_level,need_exp,coin_bonus,friend_bonus\n"
                                     "#,#,#,#\n"
                                     "1,0,0,0\n"
                                     "2,100,25,0\n"
                                     "3,300,150,5\n";

// An unset reference gives a text of its own, so a missing binding is told apart from an empty
// label and is not followed.
std::string TextOf(const Engine::Ref<Engine::Text>& text) { return text ? text->GetText() : std::string("<none>"); }

class GUI_PlayerInfoUITest : public ProfileFixture {
protected:
    GUI_PlayerInfoUI* OpenProfile() { return Open<GUI_PlayerInfoUI>(GUI_PlayerInfoUI::WindowName); }
};

// One row of the test below: the player's state first, then the texts and the slider value that
// the level tab must show for it.
struct LevelCase {
    std::uint32_t level;
    std::uint32_t experience;
    std::string currentGold, nextGold, currentFriend, nextFriend, expText;
    float slider;
};

TEST_F(GUI_PlayerInfoUITest, TheLevelTabShowsBonusesAndProgressOrMaxAtTheHighestLevel)
{
    // The gold bonus is a tenth of coin_bonus in percent, so 25 gives +2.5% and 150 gives +15%. At
    // level 2 with 250 experience the progress is 250 - 100 = 150 out of 300 - 100 = 200, or 0.75.
    // With 40 the text shows -60, but the slider stops at 0.
    const std::vector<LevelCase> cases = {
        {1, 50, "+0%", "+2.5%", "+0", "+0", "50/100", 0.5f},
        {2, 250, "+2.5%", "+15%", "+0", "+5", "150/200", 0.75f},
        // Experience below the level's start: the progress stays empty.
        {2, 40, "+2.5%", "+15%", "+0", "+5", "-60/200", 0.0f},
        {3, 999, "+15%", "+Max", "+5", "+Max", "Max", 1.0f},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", experience " + std::to_string(c.experience));
        WriteTable(kLevels, kThreeLevels);
        // The level look-up is kept between windows, so it has to be dropped after the table is
        // written and before the profile opens.
        profiletest::ForgetLevelLookUp();
        DataCenter::MetaData().SetLevel(c.level);
        DataCenter::MetaData().Experience = c.experience;
        GUI_PlayerInfoUI* window = OpenProfile();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(TextOf(window->CurrentLevelText), std::to_string(c.level));
        EXPECT_EQ(TextOf(window->CurrentlevelGoldAddtive), c.currentGold);
        EXPECT_EQ(TextOf(window->NextLevelGoldAddtive), c.nextGold);
        EXPECT_EQ(TextOf(window->CurrentlevelFriendAddtive), c.currentFriend);
        EXPECT_EQ(TextOf(window->NextLevelFriendAddtive), c.nextFriend);
        EXPECT_EQ(TextOf(window->CurrentLevelExpText), c.expText);
        EXPECT_FLOAT_EQ(window->CurrentLevelExpProgress->Value(), c.slider);
        Windows().HideWindowWithName(GUI_PlayerInfoUI::WindowName);
        Frame();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_PlayerInfoUITest, SingleValuesAreWrittenWithoutTrailingZeros)
{
    // A third is written with seven significant digits, and 1234567 uses all seven without turning
    // to an exponent. Whole results such as 150 / 10 lose the decimal point.
    const std::vector<std::pair<float, std::string>> cases = {
        {150.0f / 10.0f, "15"},     {25.0f / 10.0f, "2.5"}, {0.0f, "0"},
        {1.0f / 3.0f, "0.3333333"}, {-60.0f, "-60"},        {1234567.0f, "1234567"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(GUI_PlayerInfoUI::FormatSingle(value), expected) << value;
}

TEST_F(GUI_PlayerInfoUITest, ThePersonalTabAsksForTheOwnStatisticsAndShowsOnlyTheOwnRecord)
{
    // This locally known number has to be visible until the server's record replaces it.
    DataCenter::StatisticsData().TotalPlayCount = 7;
    GUI_PlayerInfoUI* window = OpenProfile();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->PlayerNameText), "飞翔的小鸟");
    EXPECT_EQ(TextOf(window->IdText), "10086");
    EXPECT_EQ(TextOf(window->LevelText), "5");
    EXPECT_EQ(TextOf(window->TotalPlayCountText), "7");
    EXPECT_TRUE(window->LevelInfoArea->ActiveSelf());
    EXPECT_FALSE(window->PersonalInfoArea->ActiveSelf());
    // Opening the window on the level tab asks the server for nothing; the search belongs to the
    // personal tab.
    EXPECT_TRUE(sent.empty());

    ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*window->gameObject(), "PersonalTab"));
    EXPECT_TRUE(window->PersonalInfoArea->ActiveSelf());
    EXPECT_FALSE(window->LevelInfoArea->ActiveSelf());
    const auto searches = Sent<gateproto::SearchFriendReq>();
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].role_id(), kRoleId);
    EXPECT_EQ(searches[0].session_id(), kSession);

    // Another window's search for someone else changes nothing here.
    auto other = std::make_shared<gateproto::SearchFriendRsp>();
    // The role id is what tells the records apart: 777 is not the player's own, so the 999 games
    // must reach neither the window nor the stored statistics.
    other->mutable_friend_()->set_role_id(777);
    other->mutable_friend_()->set_game_times(999);
    Answer(gateproto::CMD_SEARCH_FRIEND_RSP, other, nullptr);
    EXPECT_EQ(TextOf(window->TotalPlayCountText), "7");
    EXPECT_EQ(DataCenter::StatisticsData().TotalPlayCount, 7u);

    auto own = std::make_shared<gateproto::SearchFriendRsp>();
    gateproto::FriendInfo* info = own->mutable_friend_();
    info->set_role_id(kRoleId);
    // All eight numbers differ, so two fields that were swapped on their way to the window would
    // be noticed.
    info->set_game_times(120);
    info->set_max_break_num(9);
    info->set_total_break_num(310);
    info->set_max_kill_num(4);
    info->set_total_kill_num(88);
    info->set_max_crown_num(6);
    info->set_total_crown_num(140);
    info->set_skin_num(11);
    Answer(gateproto::CMD_SEARCH_FRIEND_RSP, own, nullptr);
    // The message's kill, crown and skin numbers appear in the window as Beat, Star and Exterior.
    const std::vector<std::pair<const Engine::Ref<Engine::Text>*, std::string>> shown = {
        {&window->TotalPlayCountText, "120"},  {&window->MaxBreakCountText, "9"},
        {&window->TotalBreakCountText, "310"}, {&window->MaxBeatCountText, "4"},
        {&window->TotalBeatCountText, "88"},   {&window->MaxStarCountText, "6"},
        {&window->TotalStarCountText, "140"},  {&window->ExteriorCountText, "11"},
    };
    for (const auto& [text, expected] : shown)
        EXPECT_EQ(TextOf(*text), expected);
    // The accepted record is also written to the shared statistics, not just to the labels.
    EXPECT_EQ(DataCenter::StatisticsData().TotalBeatCount, 88u);
    EXPECT_EQ(DataCenter::StatisticsData().PurchasedExteriorCount, 11u);

    // A refused search keeps what is shown.
    Answer(gateproto::CMD_SEARCH_FRIEND_RSP, nullptr, nullptr, 1);
    // The refused answer has no message at all, only the code 1, so the handler must not read a
    // record from it.
    EXPECT_EQ(TextOf(window->TotalPlayCountText), "120");

    // Back to the level tab: no new search.
    Frame();
    ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*window->gameObject(), "LevelTab"));
    EXPECT_TRUE(window->LevelInfoArea->ActiveSelf());
    EXPECT_FALSE(window->PersonalInfoArea->ActiveSelf());
    // Still the one request from the first visit to the personal tab.
    EXPECT_EQ(Sent<gateproto::SearchFriendReq>().size(), 1u);
}

TEST_F(GUI_PlayerInfoUITest, AcceptedNameAndIconChangesRefreshThePersonalTab)
{
    GUI_PlayerInfoUI* window = OpenProfile();
    ASSERT_NE(window, nullptr);
    const auto headThree = window->HeadIcon->GetSprite();
    ASSERT_NE(headThree, nullptr);
    // The starting picture differs from both the template's Head_01 and the Head_07 set below, so
    // each change can be seen.
    EXPECT_EQ(headThree->name, "Head_03");

    auto rename = std::make_shared<gateproto::ChangeGameNameReq>();
    rename->set_game_name("勇敢的云朵");
    // The answer is empty. The new name is found only in the request handed over with it, and the
    // icon change below works in the same way.
    Answer(gateproto::CMD_CHANGE_GAME_NAME_RSP, std::make_shared<gateproto::ChangeGameNameRsp>(), rename);
    EXPECT_EQ(TextOf(window->PlayerNameText), "勇敢的云朵");

    auto icon = std::make_shared<gateproto::ChangeIconReq>();
    icon->set_icon_id(7);
    Answer(gateproto::CMD_CHANGE_ICON_RSP, std::make_shared<gateproto::ChangeIconRsp>(), icon);
    EXPECT_EQ(window->HeadIcon->GetSprite()->name, "Head_07");

    // An id without a head-icon row keeps the picture.
    icon->set_icon_id(4242);
    // The answer is a success, yet 4242 has no picture to show, so Head_07 must remain.
    Answer(gateproto::CMD_CHANGE_ICON_RSP, std::make_shared<gateproto::ChangeIconRsp>(), icon);
    EXPECT_EQ(window->HeadIcon->GetSprite()->name, "Head_07");
}

TEST_F(GUI_PlayerInfoUITest, AProfileWithoutAHeadIconRowKeepsTheTemplatesIcon)
{
    // Set before the window opens, so no valid icon has been shown yet and the template's own
    // Head_01 is what remains.
    DataCenter::MetaData().HeadIconId = 4242;
    GUI_PlayerInfoUI* window = OpenProfile();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->HeadIcon->GetSprite(), nullptr);
    EXPECT_EQ(window->HeadIcon->GetSprite()->name, "Head_01");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_PlayerInfoUITest, TheEditAndGetExpButtonsOpenTheirWindows)
{
    // The experience help belongs to another group: a stand-in window of
    // that name.
    WriteAsset("GUI/UIPrefab/ProfileTestStandIn.json",
               R"({"format": 1, "object": {"name": "StandIn", "components": [
                   {"class": "RectTransform"}, {"class": "GUI_Window"}]}})");
    // The whole window table is read and only one row is exchanged, so the other windows in this
    // test still open from their real rows.
    const auto table = AssetRoot() / "Configs/Csv/C_csv/c_gui_windows.csv";
    std::stringstream csv;
    csv << std::ifstream(table).rdbuf();
    std::string rows = csv.str();
    const std::string row = "GetExpDescriptionUI,GUI_GetExpDescriptionUI,GetExpDescriptionUI";
    // If the row were not found, replace would be called with an invalid position and throw; the
    // check ends the test with a clear message first.
    ASSERT_NE(rows.find(row), std::string::npos);
    rows.replace(rows.find(row), row.size(), "GetExpDescriptionUI,GUI_Window,ProfileTestStandIn");
    WriteTable("Configs/Csv/C_csv/c_gui_windows", rows);
    Engine::Resources::UnloadUnusedAssets(); // the table read before stays cached otherwise
    // The refresh comes after the table is written and the cached copy dropped; done earlier, it
    // would read the old row again.
    Windows().Refresh();

    GUI_PlayerInfoUI* window = OpenProfile();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "OnGetExpButtonClicked"));
    EXPECT_NE(Shown("GetExpDescriptionUI"), nullptr);
    Windows().HideWindowWithName("GetExpDescriptionUI");
    Frame();
    ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*window->gameObject(), "PersonalTab"));
    // Answers the search that the personal tab has just sent. The record is empty and does not
    // carry the player's role id.
    Answer(gateproto::CMD_SEARCH_FRIEND_RSP, std::make_shared<gateproto::SearchFriendRsp>(), nullptr);
    Frame();
    ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "OnEditPersonalInfoClicked"));
    Frame();
    EXPECT_NE(Shown<GUI_EditPlayerInfoUI>(GUI_EditPlayerInfoUI::WindowName), nullptr);
    // The editor opens on top of the profile, which has to stay open underneath.
    EXPECT_NE(Shown(GUI_PlayerInfoUI::WindowName), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
