/*
 * Checks how a player's entry description is built from a room entry, a client bot or a server
 * bot, and how it is recorded and restored. The skin, division, timing and icon tables are small
 * ones written by SetUp, and a fixed spawner gives the bot group and star range. Several cases
 * count draws of the shared battle generator: both how many values a description takes and in
 * which order must stay the same, or each later random result of the battle changes.
 */
#include "PlayerTestSupport.h"

#include "battle/IAISpawner.h"
#include "battle/player/PlayerPredefine.h"
#include "battle/player/PrepareInfoMemento.h"
#include "data/AIReal.h"
#include "data/EnterMessage.h"
#include "physics/components/KRCircleComponent.h"

#include <gtest/gtest.h>

namespace {

using playertest::PlayerTest;

// The room's bot settings as a spawner gives them.
class FixedSpawner : public IAISpawner {
public:
    void Initialize(AISpawnType) override {}
    void Tick() override {}
    void GenerateStartAI(std::int32_t, std::int32_t) override {}
    void GenerateAI(std::int32_t) override {}
    // Only this group and the star range matter to a description; the spawning calls do nothing
    // here. Group 5 matches the two weighted rows of the timing table.
    std::int32_t GetAiGroupId() const override { return 5; }
    std::int32_t GetAiMinStar() const override { return 3; }
    std::int32_t GetAiMaxStar() const override { return 9; }
};

class PlayerPrepareInfoTest : public PlayerTest {
protected:
    void SetUp() override
    {
        // The tables are written after the base set-up and before any description is built, as the
        // descriptions are worked out from them.
        PlayerTest::SetUp();
        // Skins: 12 a balloon with a pick-up range of 100 per mille, 13 a
        // character with 150 of the same and a drop reduction, 14 a dash skin.
        assets.Write("Configs/Csv/B_csv/b_skin_template",
                     "Id,Type,EffectType1,EffectValue1,EffectType2,EffectValue2,SkinParam\nid,t,a,b,c,d,e\n"
                     "13,1,1,150,10,200,Body_13\n12,2,1,100,0,0,Balloon_12\n14,4,0,0,0,0,Dash_14\n"
                     "15,3,0,0,0,0,Fly_15\n");
        assets.Write("Configs/Csv/B_csv/b_division_temlate", "ID,NeedStar\nid,need\n1,5\n2,10\n3,60\n");
        // Group 5: weight 1 then weight 3, told apart by their times.
        assets.Write("Configs/Csv/C_csv/c_ai_template",
                     "Id,Weight,ActionMinTime,ActionMaxTime,PlayerRate\nid,w,min,max,rate\n"
                     "4,9,9,9,9\n5,1,0.25,0.5,10\n5,3,0.75,1.5,40\n");
        assets.Write("Configs/Csv/B_csv/b_head_icon", "id,Icon\nid,icon\n21,A\n22,B\n23,C\n");
        IAISpawner::SetCurrent(&spawner);
    }
    void TearDown() override
    {
        // The spawner is registered by address and is a member of this fixture, so it is withdrawn
        // before it is destroyed.
        IAISpawner::ClearCurrent(&spawner);
        PlayerTest::TearDown();
    }
    FixedSpawner spawner;
};

TEST_F(PlayerPrepareInfoTest, AHumansEntryKeepsOnlyTheSkinsItWears)
{
    EnterMessage entry;
    entry.playerId = 31;
    entry.nickname = "Me";
    entry.teamId = 2;
    entry.characterId = 0;
    entry.balloonId = 12;
    // An id without a table row stays in skinList, yet adds no effect and leaves flyEffect empty.
    // A zero id, as for the character, is not listed at all.
    entry.flyId = 99; // not in the table: brings nothing
    entry.dashId = 14;
    const std::uint32_t draws = BattleRandom::Instance().callCount();
    const PlayerPrepareInfo info = PlayerPrepareInfo::CreateData(entry);
    EXPECT_EQ(info.skinList, (std::vector<std::int32_t>{12, 99, 14}));
    EXPECT_EQ(info.balloonAnimCtrl, "Balloon_12");
    EXPECT_EQ(info.downEffect, "Dash_14");
    EXPECT_EQ(info.bodyAnimCtrl, "");
    EXPECT_EQ(info.flyEffect, "");
    // Only the balloon brings an effect, type 1 with 100; effect types of 0 in the table rows are
    // passed over.
    ASSERT_EQ(info.skinEffectList.size(), 1u);
    EXPECT_EQ(info.hp, 3);
    EXPECT_EQ(info.teamId, 2);
    EXPECT_FALSE(info.isAI);
    EXPECT_EQ(info.crownPickRadius, DFloat(150));
    EXPECT_EQ(info.crownDrawCrownForce, DFloat(3000));
    EXPECT_EQ(info.crownDrawSpeedSLimit, DFloat(1200));
    // A human's description is built without a single battle draw.
    EXPECT_EQ(BattleRandom::Instance().callCount(), draws);
}

TEST_F(PlayerPrepareInfoTest, SkinEffectsOfOneTypeSumAndWidenThePickArea)
{
    EnterMessage entry;
    entry.playerId = 5;
    entry.characterId = 13;
    entry.balloonId = 12;
    const PlayerPrepareInfo info = PlayerPrepareInfo::CreateData(entry);
    Engine::GameObject* object = Engine::GameObject::Create("Player");
    auto* predefine = object->AddComponent<PlayerPredefine>();
    auto* pickArea = object->AddComponent<KRCircleComponent>();
    // Has to be linked before Initialize, which widens this circle by the summed effect.
    predefine->pickArea = pickArea;
    Player* player = object->AddComponent<Player>();
    player->Initialize(info, predefine);
    // 100 + 150 per mille: 0.25.
    EXPECT_EQ(player->exteriorEffectManager.GetRealValue(1).GetRaw(), 16384);
    EXPECT_EQ(player->exteriorEffectManager.GetValue(10), DFloat(200));
    EXPECT_EQ(player->exteriorEffectManager.GetRealValue(2), DFloat(0));
    // 150 x 1.25.
    EXPECT_FLOAT_EQ(pickArea->Radius, 187.5f);
    ExteriorEffectManager full;
    full.AddEffect(7, DFloat(1000));
    EXPECT_EQ(full.GetRealValue(7), DFloat(1));
}

TEST_F(PlayerPrepareInfoTest, AClientBotDrawsItsStarsFirstThenItsTiming)
{
    BattleRandom::Instance().Initialize(77);
    // These two draws foretell what the description will take from the same seed: stars within the
    // spawner's 3 to 9, then a weight over 1 + 3 = 4. Seeding again rewinds the generator and its
    // call count.
    const int star = BattleRandom::Instance().Range(3, 9);
    const int weight = BattleRandom::Instance().Range(0, 4);
    BattleRandom::Instance().Initialize(77);

    const PlayerPrepareInfo info = PlayerPrepareInfo::CreateAIData(9001, "Bot");

    EXPECT_EQ(BattleRandom::Instance().callCount(), 2u); // the head icon takes none
    EXPECT_EQ(info.star, star);
    EXPECT_EQ(info.divisionCsvId, CSV_b_division_temlate::GetDivisionId(star));
    // The first row covers weight 0 only, the second row the rest. A draw of 2, for instance,
    // gives times 0.75 and 1.5 and a rate of 40.
    const bool first = weight < 1;
    EXPECT_EQ(info.actionMinTime, first ? DFloat(0.25f) : DFloat(0.75f));
    EXPECT_EQ(info.actionMaxTime, first ? DFloat(0.5f) : DFloat(1.5f));
    EXPECT_EQ(info.targetPlayerRate, first ? 10 : 40);
    EXPECT_EQ(info.aiType, AIType::ClientAI);
    EXPECT_TRUE(info.isAI);
    // The first character skin, then the first balloon skin.
    EXPECT_EQ(info.skinList, (std::vector<std::int32_t>{13, 12}));
    EXPECT_TRUE(info.head == 22u || info.head == 23u); // positions 1 and 2
}

TEST_F(PlayerPrepareInfoTest, AServerBotDrawsOnlyItsTiming)
{
    AIReal real;
    real.playerId = 8000;
    real.nickname = "Named";
    real.head = 4;
    real.star = 12;
    real.balloonId = 12;
    BattleRandom::Instance().Initialize(3);
    const PlayerPrepareInfo info = PlayerPrepareInfo::CreateAIRealData(real);
    // The stars and the head come from the server and are kept as given, also a head that has no
    // row in the icon table; only the weight of the timing row is drawn.
    EXPECT_EQ(BattleRandom::Instance().callCount(), 1u);
    EXPECT_EQ(info.star, 12);
    EXPECT_EQ(info.head, 4u);
    EXPECT_EQ(info.aiType, AIType::ServerAI);
    EXPECT_EQ(info.balloonAnimCtrl, "Balloon_12");
}

TEST_F(PlayerPrepareInfoTest, AnUnknownTimingGroupGivesTheDefaultsWithoutADraw)
{
    // Without a spawner the group and both star limits are 0. No timing row has group 0, so the
    // defaults apply: raw 32768 is half a second, then 1 second and a rate of 0.
    IAISpawner::ClearCurrent(&spawner); // group 0
    BattleRandom::Instance().Initialize(3);
    const PlayerPrepareInfo info = PlayerPrepareInfo::CreateAIData(9002, "Bot");
    EXPECT_EQ(BattleRandom::Instance().callCount(), 0u); // stars 0 to 0: no draw either
    EXPECT_EQ(info.actionMinTime.GetRaw(), 32768);
    EXPECT_EQ(info.actionMaxTime, DFloat(1));
    EXPECT_EQ(info.targetPlayerRate, 0);
}

TEST_F(PlayerPrepareInfoTest, TheHeadIconComesFromTheEnginesOwnGenerator)
{
    const std::uint32_t draws = BattleRandom::Instance().callCount();
    // Twenty tries, since one icon alone would not show that the first row, 21, stays out.
    for (int i = 0; i < 20; ++i) {
        const std::uint32_t head = PlayerPrepareInfo::RandomHeadIcon();
        EXPECT_TRUE(head == 22u || head == 23u) << head;
    }
    EXPECT_EQ(BattleRandom::Instance().callCount(), draws);
    // One row: the position past the end means that row.
    assets.Write("Configs/Csv/B_csv/b_head_icon", "id,Icon\nid,icon\n21,A\n");
    // Drops the loaded table so that the next icon is chosen from the file just written.
    CSV_b_head_icon::Recycle();
    EXPECT_EQ(PlayerPrepareInfo::RandomHeadIcon(), 21u);
    assets.Write("Configs/Csv/B_csv/b_head_icon", "id,Icon\nid,icon\n");
    CSV_b_head_icon::Recycle();
    // An empty table is no error; it gives icon 0.
    EXPECT_EQ(PlayerPrepareInfo::RandomHeadIcon(), 0u);
}

// The standard record leaves team, bot kind and skins out: a description
// restored from it has none. Our writer's extension carries them.
TEST_F(PlayerPrepareInfoTest, ARestoredDescriptionHasTeamSkinsAndBotKindOnlyFromTheExtension)
{
    EnterMessage entry;
    entry.playerId = 31;
    entry.nickname = "Me";
    entry.teamId = 3;
    entry.characterId = 13;
    entry.divisionCsvId = 2;
    entry.star = 17;
    PlayerPrepareInfo info = PlayerPrepareInfo::CreateData(entry);
    // Set by hand on a human's description, so that the restored values differ from those of a
    // fresh one. Raw 98304 is 1.5.
    info.aiType = AIType::ServerAI;
    info.actionMinTime = DFloat::FromRaw(98304);
    // Restored twice: once complete, then again after the optional fields have been emptied, so
    // that both forms come from the same source.
    const std::unique_ptr<IMemento> record = info.Record();

    PlayerPrepareInfo full;
    full.Restore(*record);
    EXPECT_EQ(full.teamId, 3);
    EXPECT_EQ(full.aiType, AIType::ServerAI);
    EXPECT_EQ(full.skinList, info.skinList);
    EXPECT_EQ(full.skinEffectList.size(), info.skinEffectList.size());
    EXPECT_EQ(full.bodyAnimCtrl, info.bodyAnimCtrl);

    auto* standard = dynamic_cast<PrepareInfoMemento*>(record.get());
    ASSERT_NE(standard, nullptr);
    // An emptied field stands for a record that never carried it. Restore must then leave the
    // default, such as team -1, and must not fail.
    standard->teamId.reset();
    standard->aiType.reset();
    standard->skinList.reset();
    standard->targetPlayerRate.reset();
    PlayerPrepareInfo restored;
    restored.Restore(*record);
    EXPECT_EQ(restored.playerId, 31u);
    EXPECT_EQ(restored.nickname, "Me");
    EXPECT_EQ(restored.divisionCsvId, 2);
    EXPECT_EQ(restored.star, 17);
    EXPECT_EQ(restored.actionMinTime.GetRaw(), 98304);
    EXPECT_EQ(restored.teamId, -1);
    EXPECT_TRUE(restored.skinList.empty());
    // Effects and animation names are worked out from the skin ids, so they disappear together
    // with skinList.
    EXPECT_TRUE(restored.skinEffectList.empty());
    EXPECT_EQ(restored.bodyAnimCtrl, "");
    EXPECT_EQ(restored.aiType, AIType::None);
    EXPECT_EQ(restored.crownPickRadius, DFloat(150)); // recomputed
    // A record of another type is refused with an exception and not read as an empty description.
    EXPECT_THROW(restored.Restore(IMemento{}), std::invalid_argument);
}

} // namespace
