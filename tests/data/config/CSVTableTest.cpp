/*
 * Checks how table classes load, look up and drop their rows. A table loads on first access, keeps
 * its rows in static storage until Recycle, and tries again on the next access while it holds
 * none. The tests write small files through TempAssets and then reach the tables through their
 * lookups, without a separate load call. Rows would outlive a test, so the fixture empties the
 * tables before and after each one.
 */
#include "data/config/CSV_b_game_coin.h"
#include "data/config/CSV_b_head_icon.h"
#include "data/config/CSV_c_gui_windows.h"
#include "data/config/CSV_c_guide_behaviour.h"

#include "TempAssets.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr const char* kIcons = "Configs/Csv/B_csv/b_head_icon";
constexpr const char* kWindows = "Configs/Csv/C_csv/c_gui_windows";

// gtest builds the fixture with its assets before SetUp and calls TearDown before destroying them,
// so the tables are emptied while the assets object still exists. A further table used in this
// suite has to join RecycleAll, or its rows carry over to the next test.
class CSVTableTest : public testing::Test {
protected:
    void SetUp() override { RecycleAll(); }
    void TearDown() override { RecycleAll(); }
    static void RecycleAll()
    {
        CSV_b_head_icon::Recycle();
        CSV_c_gui_windows::Recycle();
        CSV_b_game_coin::Recycle();
        CSV_c_guide_behaviour::Recycle();
    }
    TempAssets assets;
};

TEST_F(CSVTableTest, MissingResourceLeavesTheTableEmptyAndIsLookedForAgain)
{
    EXPECT_EQ(CSV_b_head_icon::DateCount(), 0);
    EXPECT_EQ(CSV_b_head_icon::FindData(1), nullptr);
    EXPECT_TRUE(CSV_b_head_icon::FindAll(1).empty());
    // Without rows there is no position to clamp to, so GetData throws.
    EXPECT_THROW(CSV_b_head_icon::GetData(0), std::out_of_range);

    assets.Write(kIcons, "id,Icon\nid,icon\n1,Head_01\n");
    ASSERT_NE(CSV_b_head_icon::FindData(1), nullptr);
    EXPECT_EQ(CSV_b_head_icon::FindData(1)->Icon, "Head_01");
}

TEST_F(CSVTableTest, HeaderAndCommentOnlyLoadsNoRowAndIsTriedAgain)
{
    assets.Write(kIcons, "id,Icon\nid,icon\n");
    EXPECT_EQ(CSV_b_head_icon::DateCount(), 0);
    assets.Write(kIcons, "id,Icon\nid,icon\n3,Head_03\n");
    EXPECT_EQ(CSV_b_head_icon::DateCount(), 1);
}

TEST_F(CSVTableTest, PositionsAreClampedAndKeysMatchInFileOrder)
{
    assets.Write(kIcons, "id,Icon\nid,icon\n1,A\n2,B\n1,C\n");
    // Valid positions are 0 to 2, so -5 becomes the first row and 99 the last.
    EXPECT_EQ(CSV_b_head_icon::GetData(-5)->Icon, "A");
    EXPECT_EQ(CSV_b_head_icon::GetData(3)->Icon, "C");
    EXPECT_EQ(CSV_b_head_icon::GetData(99)->Icon, "C");
    EXPECT_EQ(CSV_b_head_icon::FindData(1)->Icon, "A");
    auto all = CSV_b_head_icon::FindAll(1);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->Icon, "C");
    EXPECT_EQ(&CSV_b_head_icon::AllData(), &CSV_b_head_icon::AllData()); // the table's own list
}

TEST_F(CSVTableTest, StringKeysCompareExactly)
{
    assets.Write(kWindows, "WindowName,ClassName,PrefabName\nname,class,prefab\nMainUI,GUI_MainUI,MainUI\n");
    EXPECT_NE(CSV_c_gui_windows::FindData("MainUI"), nullptr);
    EXPECT_EQ(CSV_c_gui_windows::FindData("mainui"), nullptr);
}

TEST_F(CSVTableTest, ShortRowStopsTheLoadWithALoggedErrorAndKeepsTheRowsBefore)
{
    // "BattleUI" has two cells for three text columns. The missing cell ends the load, so the
    // complete WaitingUI row behind it is not read either. The message counts rows from 0 and
    // lines from 1.
    assets.Write(kWindows, "WindowName,ClassName,PrefabName\nname,class,prefab\n"
                           "MainUI,GUI_MainUI,MainUI\nBattleUI,BattleUI\nWaitingUI,WaitingUI,WaitingUI\n");
    EXPECT_EQ(CSV_c_gui_windows::DateCount(), 1);
    ASSERT_EQ(assets.errors.size(), 1u);
    EXPECT_NE(assets.errors[0].find("Configs/Csv/C_csv/c_gui_windows: row 3 (line 4)"), std::string::npos)
        << assets.errors[0];
    // A table holding rows is not loaded again.
    EXPECT_EQ(CSV_c_gui_windows::DateCount(), 1);
    EXPECT_EQ(assets.errors.size(), 1u);
}

TEST_F(CSVTableTest, ShortFirstRowLeavesTheTableEmptyAndFailsOnEveryAccess)
{
    assets.Write(kWindows, "WindowName,ClassName,PrefabName\nname,class,prefab\nMainUI,GUI_MainUI\n");
    EXPECT_EQ(CSV_c_gui_windows::DateCount(), 0);
    EXPECT_EQ(CSV_c_gui_windows::FindData("MainUI"), nullptr);
    // Two accesses, two errors: an empty table is loaded again each time.
    EXPECT_EQ(assets.errors.size(), 2u);
}

TEST_F(CSVTableTest, ShortRowOnlyInNumberColumnsStillLoads)
{
    assets.Write("Configs/Csv/B_csv/b_game_coin", "RoomID,BreakParam,CrownParam,Rank01\nid,b,c,r\n1001,2\n");
    ASSERT_EQ(CSV_b_game_coin::DateCount(), 1);
    // A missing cell in a number column reads as -1 and raises no error, so the row is kept.
    EXPECT_EQ(CSV_b_game_coin::GetData(0)->CrownParam, -1);
    EXPECT_TRUE(assets.errors.empty());
}

TEST_F(CSVTableTest, RepeatedColumnNameReachesTheCaller)
{
    assets.Write(kIcons, "id,Icon,id\nid,icon,id\n1,A,1\n");
    // Unlike a short row, a bad header is not turned into a logged error: the exception passes
    // through the accessor.
    EXPECT_THROW(CSV_b_head_icon::DateCount(), std::invalid_argument);
}

TEST_F(CSVTableTest, RecycleEmptiesAndTheNextAccessReloads)
{
    assets.Write(kIcons, "id,Icon\nid,icon\n1,A\n");
    auto row = CSV_b_head_icon::FindData(1);
    CSV_b_head_icon::Recycle();
    EXPECT_FALSE(CSV_b_head_icon::IsInited());
    EXPECT_EQ(row->Icon, "A"); // a row handed out stays valid
    assets.Write(kIcons, "id,Icon\nid,icon\n1,B\n");
    EXPECT_EQ(CSV_b_head_icon::FindData(1)->Icon, "B");
}

TEST_F(CSVTableTest, CoinRanksFollowTheirColumns)
{
    assets.Write(
        "Configs/Csv/B_csv/b_game_coin",
        "RoomID,BreakParam,CrownParam,Rank01,Rank02,Rank03,Rank04,Rank05,Rank06,Rank08,Rank09,Rank10,Rank11,Rank12\n"
        "id,b,c,1,2,3,4,5,6,8,9,10,11,12\n"
        "1001,2,0,60,50,40,30,20,10,8,9,10,11,12\n");
    auto row = CSV_b_game_coin::GetData(0);
    // Slot rank - 1 belongs to each rank whether or not its column exists. The absent seventh rank
    // leaves -1 in slot 6 and does not shift the later ones, so Rank12 stays in slot 11.
    ASSERT_EQ(row->rankCoinList.size(), 12u);
    EXPECT_EQ(row->rankCoinList[0], 60);
    EXPECT_EQ(row->rankCoinList[6], -1); // no "Rank07" column
    EXPECT_EQ(row->rankCoinList[11], 12);
}

TEST_F(CSVTableTest, FindAllGivesEveryBehaviourOfAStepInFileOrder)
{
    assets.Write("Configs/Csv/C_csv/c_guide_behaviour",
                 "Id,BehaviourType,Param1\nid,type,param\n1,1,A\n2,3,B\n1,5,C\n2,4,D\n");
    auto step = CSV_c_guide_behaviour::FindAll(2);
    ASSERT_EQ(step.size(), 2u);
    EXPECT_EQ(step[0]->Param1, "B");
    EXPECT_EQ(step[1]->Param1, "D");
}

} // namespace
