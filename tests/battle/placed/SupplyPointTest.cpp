// The supply point: who loads, what a completed loading gives, the rest with
// its "RepeatY" progress, and a record that brings body, effect and bar back
// in line.
#include "PlacedSceneSupport.h"

#include "battle/elements/ScoreSupplyPoint.h"
#include "battle/elements/SupplyPoint.h"
#include "battle/elements/SupplyPointMmt.h"
#include "data/config/CSV_b_room_template.h"
#include "engine/SpriteRenderer.h"

namespace placedtest {
namespace {

// Tests of the contact rules place characters on the point and step the world. The others keep the
// characters far away, fill m_players by hand and call LoadingCallback themselves, so no loading
// has to run its time first.
class SupplyPointTest : public PlacedSceneTest {
protected:
    void SetUp() override
    {
        PlacedSceneTest::SetUp();
        Enter();
        point = Elem<SupplyPoint>(10);
        Engine::GameObject* barObject = Engine::GameObject::Create("Bar", point->transform());
        bar = barObject->AddComponent<Engine::SpriteRenderer>();
        point->loadingSprite = bar;
    }
    // The fallback of -1 lies outside the progress range of 0 to 1, so a bar that was never
    // written cannot pass for an empty one.
    float RepeatY() const { return bar->Material().GetFloat("RepeatY", -1.0f); }
    bool BodyOn() const { return BodyOf(point)->Enabled(); }
    bool EffectShown() const { return point->effect->ActiveSelf(); }

    SupplyPoint* point = nullptr;
    Engine::SpriteRenderer* bar = nullptr;
};

TEST_F(SupplyPointTest, TheSkinEffectShortensTheLoading)
{
    Player* player = MakePlayer(31, DVector2(-60000, 0));
    // Raw values count 65536 to the unit, so 131072 is 2 s and 98304 below is 1.5 s.
    EXPECT_EQ(point->LoadingTime(player).GetRaw(), 131072);
    // 250 per mille of E_Supply_Time_Reduce: 2 s become 1.5 s.
    player->exteriorEffectManager.AddEffect(3, DFloat(250));
    EXPECT_EQ(point->LoadingTime(player).GetRaw(), 98304);
}

TEST_F(SupplyPointTest, CharactersThatBeginToTouchAReadyPointLoadUntilTheyLeave)
{
    const DVector2 at = BodyOf(point)->Position();
    Player* first = MakePlayer(31, at);
    // Its body is 200 above the point and only its foot reaches down to it, so 33 must stay off
    // the list.
    Player* foot = MakePlayer(33, at + DVector2(0, 200), 20.0f, 200.0f);
    Step();
    // Made one step after the first, so the expected order 31, 32 is the order of touching.
    MakePlayer(32, at + DVector2(10, 0));
    Step();
    EXPECT_EQ(point->m_players, (std::vector<std::uint64_t>{31, 32}));
    // The first leaves: off the list; the point stays ready.
    BodyOf(first)->SetPosition(DVector2(-70000, 0));
    Step();
    EXPECT_EQ(point->m_players, (std::vector<std::uint64_t>{32}));
    EXPECT_TRUE(point->isVaild());
    (void)foot;
}

TEST_F(SupplyPointTest, ACompletedLoadingGivesABalloonAndThePointRests)
{
    Player* first = MakePlayer(31, DVector2(-60000, 0));
    Player* second = MakePlayer(32, DVector2(-61000, 0));
    // One below the maximum of 3, so that the balloon gained can be seen.
    first->SetHp(2);
    point->m_players = {31, 32};
    point->LoadingCallback(first, false);
    EXPECT_EQ(first->hp(), 3);
    EXPECT_FALSE(point->isVaild());
    EXPECT_FALSE(BodyOn());
    EXPECT_FALSE(EffectShown());
    EXPECT_TRUE(point->m_players.empty()) << "every other loading is cancelled";
    // The whole rest of 3 s, 3 * 65536, is still ahead, and so the bar starts empty.
    EXPECT_EQ(point->m_timer->remainingTime.GetRaw(), 196608);
    EXPECT_EQ(RepeatY(), 0.0f);
    // A late completion at a resting point gives nothing.
    second->SetHp(1);
    point->LoadingCallback(second, false);
    EXPECT_EQ(second->hp(), 1);
}

TEST_F(SupplyPointTest, AtTheMaximumNothingIsGivenButThePointRestsAllTheSame)
{
    Player* player = MakePlayer(31, DVector2(-60000, 0));
    point->m_players = {31};
    point->LoadingCallback(player, false);
    // Already at 3, so the balloon is not added, but the loading is still used up.
    EXPECT_EQ(player->hp(), 3);
    EXPECT_FALSE(point->isVaild());
}

TEST_F(SupplyPointTest, AnAbortedLoadingOnlyLeavesTheList)
{
    Player* player = MakePlayer(31, DVector2(-60000, 0));
    player->SetHp(2);
    point->m_players = {31};
    // The second argument marks the loading as aborted: the character is taken off the list, with
    // no balloon and no rest.
    point->LoadingCallback(player, true);
    EXPECT_TRUE(point->m_players.empty());
    EXPECT_EQ(player->hp(), 2);
    EXPECT_TRUE(point->isVaild());
}

// cdTime 3 s (raw 196608) on steps of raw 6553: the bar shows 1 - remaining
// / 3 tick by tick, and the point is ready in the 31st tick.
TEST_F(SupplyPointTest, TheRestFillsTheBarThenThePointIsReadyAgain)
{
    Player* player = MakePlayer(31, DVector2(-60000, 0));
    player->SetHp(2);
    point->m_players = {31};
    point->LoadingCallback(player, false);
    struct Row {
        // Ticks since the rest began, not since the previous row.
        int ticks;
        std::int64_t rested; // raw progress
    };
    // 1 tick: remaining 190055, quotient raw 63351, progress 2185;
    // 30 ticks: remaining 18, quotient raw 6, progress 65530.
    const Row rows[] = {{1, 2185}, {30, 65530}};
    int done = 0;
    for (const Row& row : rows) {
        // Steps only the difference, 1 tick and then 29, since the timer runs on between the rows.
        Steps(row.ticks - done, kTenth);
        done = row.ticks;
        const float expected = static_cast<float>(DFloat::FromRaw(row.rested));
        EXPECT_FLOAT_EQ(RepeatY(), expected);
        EXPECT_FLOAT_EQ(bar->transform()->LocalScale().y, expected);
        EXPECT_FALSE(point->isVaild());
    }
    // 18 raw are left after 30 ticks, less than one step of 6553, so this tick ends the rest and
    // the bar closes at exactly 1.
    Step(kTenth);
    EXPECT_TRUE(point->isVaild());
    EXPECT_TRUE(BodyOn());
    EXPECT_TRUE(EffectShown());
    EXPECT_EQ(RepeatY(), 1.0f);
    EXPECT_TRUE(point->m_timer->isStop);
}

TEST_F(SupplyPointTest, NoLoadingBeginsWhileResting_OrWhileARestoreIsPending)
{
    const DVector2 at = BodyOf(point)->Position();
    GameTimer::Instance().SetRestoreWorldState(true);
    Player* restoring = MakePlayer(31, at);
    Step();
    GameTimer::Instance().SetRestoreWorldState(false);
    // The character still stands on the point, but its contact began while the restore was
    // pending, so it is not on the list even after the flag is cleared.
    EXPECT_TRUE(point->m_players.empty());
    (void)restoring;
    point->SetIsVaild(false);
    MakePlayer(32, at + DVector2(5, 0));
    Step();
    EXPECT_TRUE(point->m_players.empty());
}

TEST_F(SupplyPointTest, TheScorePointGivesScoreAndCountsTheSupply)
{
    auto room = std::make_shared<CSV_b_room_template>();
    room->RoomID = 9001;
    room->RoomTask = 1;
    DataCenter::UIBlackBoard().SetSelectedRoomCSV(room);
    auto* scorePoint = Elem<ScoreSupplyPoint>(11);
    Player* player = MakePlayer(31, DVector2(-60000, 0));
    scorePoint->m_players = {31};
    scorePoint->LoadingCallback(player, false);
    // The score point shares the list and the rest with the plain one; a completed loading here is
    // worth 5 score and one counted supply.
    EXPECT_EQ(player->score(), 5);
    EXPECT_EQ(player->supplyScoreCount, 1);
    EXPECT_FALSE(scorePoint->isVaild());
}

TEST_F(SupplyPointTest, ARestoreBringsBodyEffectAndBarInLine)
{
    Player* player = MakePlayer(31, DVector2(-60000, 0));
    player->SetHp(2);
    point->m_players = {31};
    point->LoadingCallback(player, false);
    // Half the rest: 15 ticks take 98295 off 196608 and leave 98313.
    Steps(15, kTenth);
    auto resting = point->Record();
    // A record built by hand with just the id and the ready flag, restored while the point rests,
    // so body, effect and timer all have to change.
    auto ready = std::make_unique<SupplyPointMmt>();
    ready->id = point->id();
    ready->misVaild = true;
    point->Restore(*ready);
    EXPECT_TRUE(point->isVaild());
    EXPECT_TRUE(BodyOn());
    EXPECT_TRUE(EffectShown());
    EXPECT_TRUE(point->m_timer->isStop);
    // The way back: a ready point takes over a rest already under way, with the remaining time
    // from the record and not a fresh 3 s.
    point->Restore(*resting);
    EXPECT_FALSE(point->isVaild());
    EXPECT_FALSE(BodyOn());
    EXPECT_FALSE(EffectShown());
    EXPECT_EQ(point->m_timer->remainingTime.GetRaw(), 196608 - 15 * 6553);
    // With 98313 left the quotient is raw 32771 and the progress 32765, just under a half.
    EXPECT_GT(RepeatY(), 0.0f);
    EXPECT_LT(RepeatY(), 1.0f);
    // The rest runs on from there.
    Steps(16, kTenth);
    // 15 ticks before the record and 16 after it make 31, the same as a rest without a restore;
    // after 30 of them 18 raw were left.
    EXPECT_TRUE(point->isVaild());
}

} // namespace
} // namespace placedtest
