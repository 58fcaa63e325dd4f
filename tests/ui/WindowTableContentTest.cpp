// The game's window table names every window the screens show, each once,
// with a class and a template.
#include "data/config/CSV_c_gui_windows.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

// Tallies the rows by WindowName while the game's assets are the resource root, then compares the
// tally with a fixed list of names once the earlier root is back.
TEST(WindowTableContentTest, EveryWindowNameHasOneRowWithClassAndTemplate)
{
    const std::filesystem::path previous = Engine::Resources::Root();
    Engine::Resources::SetRoot(QUORVEL_GAME_ASSETS);
    CSV_c_gui_windows::Recycle();
    std::map<std::string, int> rows;
    for (const auto& row : CSV_c_gui_windows::AllData()) {
        // A new key starts at 0, so a name with two rows ends at 2 and fails the comparison with 1
        // below.
        ++rows[row->WindowName];
        // EXPECT rather than ASSERT keeps the loop going after an empty cell, so every bad row is
        // reported and the root is still restored.
        EXPECT_FALSE(row->ClassName.empty()) << row->WindowName;
        EXPECT_FALSE(row->PrefabName.empty()) << row->WindowName;
    }
    CSV_c_gui_windows::Recycle();
    Engine::Resources::SetRoot(previous);

    // A name without a row reads as 0 here, since operator[] inserts it. Rows with other names are
    // checked only for class and template.
    for (const char* name : {"MainUI",           "BattleUI",
                             "PL_LoadingUI",     "WaitingUI",
                             "NetworkBusyUI",    "LoginQueneUI",
                             "ResurrectionUI",   "NoviceUI",
                             "ModeGuideUI",      "SeasonAwardAlertUI",
                             "InvitedTipUI",     "MatchingUI",
                             "PlayerInfoUI",     "CompetitionSeasonUI",
                             "SocialUI",         "Social_AddFriendUI",
                             "WorldRankUI",      "DevelopingUI",
                             "TeamCombatUI",     "GetExpDescriptionUI",
                             "EditPlayerInfoUI", "ExteriorShopUI",
                             "GameResultUI",     "GameSettlementUI",
                             "GameTeamRankUI",   "DivisionChangesUI",
                             "GUI_ErrorTip",     "GUI_MessageBox"})
        EXPECT_EQ(rows[name], 1) << name;
}

} // namespace
