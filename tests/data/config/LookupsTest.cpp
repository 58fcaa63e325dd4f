#include "data/config/CSV_b_division_temlate.h"
#include "data/config/CSV_b_player_levels.h"
#include "data/config/CSV_b_skin_template.h"
#include "data/config/CSV_c_ai_name.h"
#include "data/config/CSV_c_audio_BGM.h"
#include "data/config/CSV_c_random_name.h"
#include "engine/Random.h"

#include "random/BattleRandom.h"

#include "TempAssets.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class LookupsTest : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        CSV_b_division_temlate::Recycle();
        CSV_b_player_levels::Recycle();
        CSV_b_player_levels::LevelFastList.reset();
        CSV_b_player_levels::MaxLevel = 0;
        CSV_b_skin_template::Recycle();
        CSV_c_ai_name::Recycle();
        CSV_c_audio_BGM::Recycle();
        CSV_c_random_name::Recycle();
        CSV_c_random_name::ready = false;
        CSV_c_random_name::firstNameList.clear();
        CSV_c_random_name::lastNameList.clear();
    }
    TempAssets assets;
};

TEST_F(LookupsTest, DivisionIdsAndStarSpans)
{
    EXPECT_EQ(CSV_b_division_temlate::GetDivisionId(5), 1); // empty table
    assets.Write("Configs/Csv/B_csv/b_division_temlate", "ID,NeedStar\nid,need\n1,10\n2,30\n3,60\n");
    const std::vector<std::pair<int, int>> ids = {{0, 1},  {9, 1},  {10, 2}, {29, 2},
                                                  {30, 3}, {59, 3}, {60, 3}, {500, 3}};
    for (auto [stars, id] : ids)
        EXPECT_EQ(CSV_b_division_temlate::GetDivisionId(stars), id) << stars << " stars";
    EXPECT_EQ(CSV_b_division_temlate::GetLastTotalNeedStar(1), 0);
    EXPECT_EQ(CSV_b_division_temlate::GetLastTotalNeedStar(3), 30);
    EXPECT_EQ(CSV_b_division_temlate::GetCurrentNeedStar(2), 20);
    EXPECT_EQ(CSV_b_division_temlate::GetCurrentNeedStar(1), 10);
    EXPECT_EQ(CSV_b_division_temlate::GetCurrentNeedStar(0), 0);
    EXPECT_EQ(CSV_b_division_temlate::GetCurrentNeedStar(9), 0); // no such row
}

TEST_F(LookupsTest, LevelsByMap)
{
    assets.Write("Configs/Csv/B_csv/b_player_levels",
                 "player_level,need_exp,coin_bonus,friend_bonus\nl,e,c,f\n1,0,0,0\n2,100,10,2\n3,240,20,3\n");
    EXPECT_EQ(CSV_b_player_levels::MaxLevel, 0);
    CSV_b_player_levels::RowPtr row;
    ASSERT_TRUE(CSV_b_player_levels::GetLevelFast(2, row));
    EXPECT_EQ(row->need_exp, 100);
    EXPECT_FALSE(CSV_b_player_levels::GetLevelFast(4, row));
    EXPECT_EQ(row, nullptr);
    EXPECT_EQ(CSV_b_player_levels::MaxLevel, 3);
    EXPECT_EQ(CSV_b_player_levels::GetFriendTotalBonusCountByLevel(1), 5);
}

TEST_F(LookupsTest, RepeatedLevelThrowsAndKeepsTheMapAsFilled)
{
    assets.Write("Configs/Csv/B_csv/b_player_levels",
                 "player_level,need_exp,coin_bonus,friend_bonus\nl,e,c,f\n1,0,0,0\n1,5,0,0\n2,9,0,0\n");
    CSV_b_player_levels::RowPtr row;
    EXPECT_THROW(CSV_b_player_levels::GetLevelFast(1, row), std::invalid_argument);
    EXPECT_TRUE(CSV_b_player_levels::GetLevelFast(1, row));
    EXPECT_FALSE(CSV_b_player_levels::GetLevelFast(2, row));
}

TEST_F(LookupsTest, SkinEffectsAndFirstSkins)
{
    assets.Write("Configs/Csv/B_csv/b_skin_template",
                 "Id,Type,EffectType1,EffectValue1,EffectType2,EffectValue2,EffectType3,EffectValue3,EffectType4,"
                 "EffectValue4,EffectType5,EffectValue5,EffectType6,EffectValue6\n"
                 "id,type,t,v,t,v,t,v,t,v,t,v,t,v\n"
                 "3001,3,0,9,0,9,5,70,0,9,-2,9,0,9\n"
                 "2001,2,1,100,0,0,0,0,0,0,0,0,0,0\n");
    auto fly = CSV_b_skin_template::FindData(3001);
    ASSERT_EQ(fly->skinEffectList.size(), 1u);
    EXPECT_EQ(fly->skinEffectList[0], (SkinEffect{5, 70}));
    EXPECT_EQ(CSV_b_skin_template::GetFirstCharactor(), nullptr);
    EXPECT_EQ(CSV_b_skin_template::GetFirstBalloon()->Id, 2001);
}

TEST_F(LookupsTest, RandomNameJoinsAFirstAndALastPart)
{
    assets.Write("Configs/Csv/C_csv/c_random_name", "Id,Name\nid,name\n2000000,Bear\n1000000,Happy\n");
    for (int seed = 0; seed < 8; ++seed) { // one part of each kind: every draw joins the same two
        Engine::Random::InitState(seed);
        EXPECT_EQ(CSV_c_random_name::GetRandomName(), "HappyBear"); // 1000000 itself is a first part
    }
}

TEST_F(LookupsTest, RandomNameWithMissingParts)
{
    assets.Write("Configs/Csv/C_csv/c_random_name", "Id,Name\nid,name\n1,Happy\n");
    EXPECT_EQ(CSV_c_random_name::GetRandomName(), "Happy");

    Reset();
    assets.Write("Configs/Csv/C_csv/c_random_name", "Id,Name\nid,name\n");
    EXPECT_EQ(CSV_c_random_name::GetRandomName(), "");
    // Built once: rows that appear later do not enter the lists.
    assets.Write("Configs/Csv/C_csv/c_random_name", "Id,Name\nid,name\n1,Happy\n");
    EXPECT_EQ(CSV_c_random_name::GetRandomName(), "");
}

TEST_F(LookupsTest, BotNamesAreDrawnFromTheBattleGenerator)
{
    assets.Write("Configs/Csv/C_csv/c_ai_name", "Id,Name\nid,name\n1,A\n2,B\n3,C\n4,D\n5,E\n");
    BattleRandom& random = BattleRandom::Instance();

    random.Initialize(1);
    EXPECT_TRUE(CSV_c_ai_name::GetRandomList(0).empty());
    EXPECT_EQ(random.callCount(), 0u);

    // Seed 1: the draws Range(0, 5), Range(0, 4), Range(0, 3) give 2, 3, 2.
    auto names = CSV_c_ai_name::GetRandomList(3);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0]->Id, 3);
    EXPECT_EQ(names[1]->Id, 5);
    EXPECT_EQ(names[2]->Id, 4);
    EXPECT_EQ(random.callCount(), 3u);
    EXPECT_EQ(CSV_c_ai_name::DateCount(), 5); // the table itself is unchanged

    random.Initialize(77);
    auto first = CSV_c_ai_name::GetRandomList(5);
    random.Initialize(77);
    auto second = CSV_c_ai_name::GetRandomList(5);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(first[i], second[i]);

    EXPECT_THROW(CSV_c_ai_name::GetRandomList(6), std::out_of_range);
    random.Initialize(1);
}

TEST_F(LookupsTest, BattleMusicPicksARow)
{
    EXPECT_THROW(CSV_c_audio_BGM::GetOneBGMSoundName(), std::out_of_range);
    assets.Write("Configs/Csv/C_csv/c_audio_BGM", "Id,SoundName\nid,name\n1,BGM_A\n2,BGM_B\n");
    std::set<std::string> picked;
    for (int seed = 0; seed < 64; ++seed) {
        Engine::Random::InitState(seed);
        picked.insert(CSV_c_audio_BGM::GetOneBGMSoundName());
    }
    EXPECT_EQ(picked, (std::set<std::string>{"BGM_A", "BGM_B"}));
}

} // namespace
