/*
 * Drives single players through damage, death, revival and leaving the room, then checks the
 * counters, bounds and events that result. The fixture's Make puts a player in the roster; the
 * cases set its state through setters and move it on with DoHurt or with Step, which advances game
 * time by raw 6553 per call. Values of one life, such as lifeScore and lifeAliveTime, are checked
 * apart from battle totals such as score. The room task has to be selected before a strike,
 * because it decides whether points are given.
 */
#include "PlayerTestSupport.h"

#include "battle/player/IAIEntity.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using playertest::PlayerTest;

// Strikes bring points in the score room chosen here; the crown room case selects task 2 for
// itself.
class PlayerLifeTest : public PlayerTest {
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        SelectRoomTask(1); // score room
    }
    void TearDown() override
    {
        // The factory is static and outlives the fixture, so a brain maker left in it would also
        // serve the bots of later cases.
        IAIEntity::factory = nullptr;
        PlayerTest::TearDown();
    }
};

// One blow: the victim before it, then what both sides hold after it. Bursting one of three
// balloons brings the striker 10 points, the last balloon 15. A blow without an injurer takes 10
// from the victim instead, so 15 becomes 5, while 5 stops at 0.
struct HurtCase {
    const char* name;
    int victimHp;
    int victimScore;
    int value;
    bool withInjurer;
    // Expected.
    int hp;
    bool dead;
    int score;
    int injurerScore;
    // Compared with both breakCount and lifeBreakCount: a new striker starts both at 0, so one
    // strike leaves them equal. A strike of value 2 on a single balloon still counts as 1.
    int injurerBreaks;
    int injurerKills;
    int environmentHurts;
};

TEST_F(PlayerLifeTest, AStrikeOrAHazardTakesBalloonsAndScores)
{
    const HurtCase cases[] = {
        // name, hp, score, value, injurer -> hp, dead, score, injurer score, breaks, kills, hazard events
        {"strike on the last balloon", 1, 0, 1, true, 0, true, 0, 15, 1, 1, 0},
        {"strike of two on one balloon", 1, 0, 2, true, 0, true, 0, 15, 1, 1, 0},
        {"strike on three balloons", 3, 0, 1, true, 2, false, 0, 10, 1, 0, 0},
        {"thorns in a score room", 3, 15, 1, false, 2, false, 5, 0, 0, 0, 1},
        {"thorns on the last balloon never go below 0", 1, 5, 1, false, 0, true, 0, 0, 0, 0, 1},
    };
    // Players of earlier cases are not removed, so ids run on through the table to keep each one
    // unique in the roster. Starting at 100 also stays clear of 31, the local player's id.
    std::uint32_t id = 100;
    for (const HurtCase& c : cases) {
        SCOPED_TRACE(c.name);
        Player* victim = Make(id++, -1, false, c.victimHp);
        Player* injurer = Make(id++);
        victim->SetScore(c.victimScore);
        int environmentHurts = 0;
        victim->OnHurtByEnvironment.Add([&] { ++environmentHurts; });

        // A null injurer is how a hazard is told from a strike; it is the path that raises
        // OnHurtByEnvironment.
        victim->DoHurt(c.value, c.withInjurer ? injurer : nullptr);

        EXPECT_EQ(victim->hp(), c.hp);
        EXPECT_EQ(victim->isDead, c.dead);
        EXPECT_EQ(victim->score(), c.score);
        EXPECT_EQ(injurer->score(), c.injurerScore);
        EXPECT_EQ(injurer->breakCount(), c.injurerBreaks);
        EXPECT_EQ(injurer->lifeBreakCount, c.injurerBreaks);
        EXPECT_EQ(injurer->killCount(), c.injurerKills);
        EXPECT_EQ(environmentHurts, c.environmentHurts);
        // A player that dies by a hazard is recorded as its own killer; a survivor has none.
        Player* expectedKiller = !c.dead ? nullptr : (c.withInjurer ? injurer : victim);
        EXPECT_EQ(victim->killer, expectedKiller);
    }
}

TEST_F(PlayerLifeTest, AnImmuneVictimOrADamagelessStrikerChangesNothing)
{
    Player* victim = Make(1);
    Player* injurer = Make(2);
    victim->bridgeData.isDamageImmune = true;
    victim->DoHurt(1, injurer);
    victim->bridgeData.isDamageImmune = false;
    injurer->bridgeData.isDamageless = true;
    victim->DoHurt(1, injurer);
    // Both blows so far were blocked, one by the victim's immunity and one by the striker's flag,
    // so all three balloons are left.
    EXPECT_EQ(victim->hp(), 3);
    EXPECT_EQ(injurer->score(), 0);
    EXPECT_EQ(injurer->breakCount(), 0);
    // The striker's own immunity does not protect the victim.
    injurer->bridgeData.isDamageless = false;
    injurer->bridgeData.isDamageImmune = true;
    victim->DoHurt(1, injurer);
    EXPECT_EQ(victim->hp(), 2);
}

TEST_F(PlayerLifeTest, InACrownRoomScoresStayButBurstBalloonsCount)
{
    // Replaces the score room of SetUp. The blow takes the only balloon, so one strike covers the
    // break and the kill; only the points depend on the room.
    SelectRoomTask(2);
    Player* victim = Make(1, -1, false, 1);
    Player* injurer = Make(2);
    victim->DoHurt(1, injurer);
    EXPECT_EQ(injurer->score(), 0);
    EXPECT_EQ(injurer->breakCount(), 1);
    EXPECT_EQ(injurer->killCount(), 1);
    EXPECT_EQ(injurer->sortValue(), 0); // its crowns
}

// One death with its share of crowns. With 7 crowns at 30 % the share is ceil(2.1) = 3. A killer
// gain of 500 per mille takes floor(1.5) = 1 of them, and the other 2 fall into the room.
struct DropCase {
    const char* name;
    const char* percent; // "DropCrownWhenDead"
    int crowns;
    int victimReducePerMille; // effect type 10
    int killerGainPerMille;   // effect type 12
    bool byThorns;
    // Expected.
    int dropCount; // GetDropCrownCount before the effects
    int victimCrowns;
    int killerCrowns;
};

TEST_F(PlayerLifeTest, ADeathDropsItsShareOfCrownsWithThreeDrawsEach)
{
    const DropCase cases[] = {
        {"7 crowns at 30 %: ceil(2.1)", "30", 7, 0, 0, false, 3, 4, 0},
        {"a killer's gain of 500 per mille takes floor(1.5)", "30", 7, 0, 500, false, 3, 4, 1},
        {"a reduction of 1000 per mille drops nothing", "30", 7, 1000, 0, false, 3, 7, 0},
        // (50 x 30) / 100 is 15 exactly; 50 x 0.3f would round up to 16.
        {"50 crowns at 30 %, left to right in single precision", "30", 50, 0, 0, false, 15, 35, 0},
        {"10 crowns at 33 %: ceil(3.3)", "33", 10, 0, 0, false, 4, 6, 0},
        {"no crowns, no draws", "30", 0, 0, 500, false, 0, 0, 0},
        {"a death by thorns: no gain for anybody", "30", 7, 0, 500, true, 3, 4, 0},
    };
    std::uint32_t id = 100;
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Two heading rows come before the data row. The table is rewritten for each case, and the
        // Unload after it makes the new percentage count instead of the one already loaded.
        assets.Write("Configs/Csv/b_csv/b_default_config",
                     std::string("Name,Value,Description\nname,value,text\nDropCrownWhenDead,") + c.percent + ",x\n");
        DefaultConfig::Unload();
        Player* victim = Make(id++, -1, false, 1);
        Player* killer = Make(id++);
        victim->SetCrownCount(c.crowns);
        victim->exteriorEffectManager.AddEffect(10, DFloat(c.victimReducePerMille));
        killer->exteriorEffectManager.AddEffect(12, DFloat(c.killerGainPerMille));
        // Has to be read before the blow, since the death lowers the crown count from which the
        // share is worked out.
        EXPECT_EQ(victim->GetDropCrownCount(), c.dropCount);

        // Only the difference is compared, so draws made earlier, by other cases or while creating
        // players, do not matter.
        const std::uint32_t before = BattleRandom::Instance().callCount();
        victim->DoHurt(1, c.byThorns ? nullptr : killer);

        EXPECT_EQ(victim->crownCount(), c.victimCrowns);
        EXPECT_EQ(killer->crownCount(), c.killerCrowns);
        // Crowns lost by the victim but not gained by the killer are those dropped into the room.
        // For 7 crowns with a gain of 500 per mille: 7 - 4 - 1 = 2, hence six draws. A changed
        // number of draws would shift each later result of the shared battle generator.
        const int dropped = c.crowns - c.victimCrowns - c.killerCrowns;
        // x, y and the speed: three draws per dropped crown.
        EXPECT_EQ(BattleRandom::Instance().callCount() - before, static_cast<std::uint32_t>(3 * dropped));
    }
}

TEST_F(PlayerLifeTest, ADeadPlayerVanishesOnTheEleventhStepAfterItsDeath)
{
    Player* local = Make(31);
    ASSERT_TRUE(local->isLocalPlayer);
    Step(local);
    Step(local);
    // SetHp alone is enough to start the death: no blow and no killer are needed.
    local->SetHp(0);
    ASSERT_TRUE(local->isDead);
    // Two steps of raw 6553 have passed, so the death is stamped with game time and not with zero.
    EXPECT_EQ(local->deathStartTime, DFloat::FromRaw(2 * 6553));
    const DFloat aliveTime = local->lifeAliveTime;
    // Ten steps reach raw 65530 past the death, not more than one second.
    for (int step = 1; step <= 10; ++step) {
        Step(local);
        ASSERT_FALSE(local->beHidden) << "step " << step;
    }
    EXPECT_TRUE(windows.empty());
    // The eleventh step brings the time since death to raw 72083, past the 65536 that make one
    // second. Hiding, switching the object off and opening the window happen together.
    Step(local);
    EXPECT_TRUE(local->beHidden);
    EXPECT_FALSE(local->gameObject()->ActiveSelf());
    EXPECT_EQ(windows, std::vector<std::string>{"show ResurrectionUI"});
    // A dead player does not live on.
    EXPECT_EQ(local->lifeAliveTime, aliveTime);
}

TEST_F(PlayerLifeTest, ARevivedPlayerStartsANewLifeAndKeepsItsBattleCounters)
{
    // One balloon, so that a single blow kills; the counters set below give the revival something
    // to keep or to clear.
    Player* local = Make(31, -1, false, 1);
    Player* other = Make(2);
    local->SetScore(20);
    local->SetCrownCount(2);
    local->SetBreakCount(4);
    local->SetKillCount(1);
    Step(local);
    local->DoHurt(1, other);
    // Eleven steps carry the player past the one second delay, so it is hidden before it is
    // revived.
    for (int i = 0; i < 11; ++i)
        Step(local);
    ASSERT_TRUE(local->beHidden);
    // A button held over the death must not steer the new life; RevivePlayer is expected to clear
    // it.
    local->comRef.inputHandle->curInput().SetRight(true);
    windows.clear();

    local->RevivePlayer();

    EXPECT_FALSE(local->isDead);
    EXPECT_TRUE(local->gameObject()->ActiveSelf());
    EXPECT_EQ(local->hp(), 1); // the entry description's balloons
    EXPECT_EQ(local->lifeScore, 0);
    EXPECT_EQ(local->lifeCrown, 0);
    EXPECT_EQ(local->lifeBreakCount, 0);
    EXPECT_EQ(local->lifeAliveTime, DFloat(0));
    EXPECT_EQ(local->score(), 20);
    EXPECT_EQ(local->crownCount(), 1); // one of two dropped at 30 %
    EXPECT_EQ(local->breakCount(), 4);
    EXPECT_EQ(local->killCount(), 1);
    EXPECT_EQ(local->killer, other);
    EXPECT_TRUE(local->beHidden); // not touched by the new life
    EXPECT_FALSE(local->comRef.inputHandle->curInput().right());
    EXPECT_EQ(windows, std::vector<std::string>{"hide ResurrectionUI"});
    EXPECT_EQ(local->comRef.movement->collisiontime(), DFloat(0));
}

TEST_F(PlayerLifeTest, AReviveOfALivingPlayerResetsItsLifeCounters)
{
    Player* player = Make(5);
    player->SetScore(30);
    Step(player);
    // Set by hand so that the reset is visible: the new life starts in the air.
    player->isOnGround = true;
    player->RevivePlayer();
    EXPECT_EQ(player->lifeScore, 0);
    EXPECT_EQ(player->lifeAliveTime, DFloat(0));
    EXPECT_EQ(player->score(), 30);
    EXPECT_FALSE(player->isOnGround);
    EXPECT_EQ(player->hp(), 3);
}

TEST_F(PlayerLifeTest, SettersKeepTheLifeCountersAndTheirBounds)
{
    Player* player = Make(5);
    std::vector<std::string> events;
    player->OnScoreChange.Add([&](Player*) { events.push_back("score"); });
    player->OnCrownChange.Add([&](Player*) { events.push_back("crown"); });
    player->SetScore(12);
    player->SetScore(12); // unchanged: no event
    // The life counter takes the full difference while the total is bounded: lifeScore goes from
    // 12 by -15 to -3, score stops at 0.
    player->SetScore(-3); // never below 0
    EXPECT_EQ(player->score(), 0);
    EXPECT_EQ(player->lifeScore, -3);
    player->SetCrownCount(4);
    player->SetCrownCount(1); // lifeCrown only grows
    EXPECT_EQ(player->lifeCrown, 4);
    player->SetCrownCount(-1);
    EXPECT_EQ(player->crownCount(), 0);
    // Two score events for three calls, as the repeated 12 is no change; each of the three crown
    // calls changes the count.
    EXPECT_EQ(events, (std::vector<std::string>{"score", "score", "crown", "crown", "crown"}));
    // In this score room the shown value of a life is lifeScore, so it can be negative too.
    EXPECT_EQ(player->lifeShowValue(), -3);
}

TEST_F(PlayerLifeTest, ATeamIdOfZeroOrBelowGivesNoTeam)
{
    EXPECT_EQ(Make(1, 0)->team, nullptr);
    EXPECT_EQ(Make(2, -4)->team, nullptr);
    Player* red = Make(3, 1);
    ASSERT_NE(red->team, nullptr);
    EXPECT_EQ(red->team, roster->FindTeam(1));
}

TEST_F(PlayerLifeTest, TheNicknameIsCutToTheNameLength)
{
    Constants::NameMaxNum = 3;
    Player* player = Make(1);
    // Four characters of three UTF-8 bytes each; the limit counts characters, so three of them
    // stay whole. The object's name follows the cut nickname.
    player->RefreshName("星星星星");
    EXPECT_EQ(player->nickname(), "星星星");
    EXPECT_EQ(player->gameObject()->Name(), "星星星");
}

// A bot brain that makes its bot leave the room, as a bot does when the
// room is full at its revive time.
class LeavingBrain : public IAIEntity {
public:
    void Tick() override
    {
        PlayerManager::Instance()->RemovePlayer(owner);
        // The object outlives this call, since destruction waits for the end of the frame; the
        // bot's tick can therefore still return through its owner.
        Engine::Destroy(owner->gameObject());
    }
    std::unique_ptr<IMemento> Record() override { return nullptr; }
    void Restore(const IMemento&) override {}
};

TEST_F(PlayerLifeTest, ABotLeavingInsideItsOwnTickEndsThatTick)
{
    // Set before Make, because the bot gets its brain when it is created.
    IAIEntity::factory = [] { return std::make_unique<LeavingBrain>(); };
    Player* bot = Make(900, -1, true);
    Player* human = Make(1);
    bool timerRan = false;
    // Due after the smallest possible time step, so it would run in this tick if the tick went on
    // past the brain.
    bot->timerManager.AddTimer(std::make_shared<Timer>(DFloat::FromRaw(1), [&] { timerRan = true; }));

    GameTimer::Instance().UpdateTime(DFloat::FromRaw(6553));
    GameTicker::Instance()->Tick();

    // The bot's tick ended at its brain: no time alive, no timer run.
    EXPECT_EQ(bot->lifeAliveTime, DFloat(0));
    EXPECT_FALSE(timerRan);
    EXPECT_EQ(roster->GetPlayer(900), nullptr);
    // The bot takes itself out while the ticker is running its list, and the human behind it must
    // still be there.
    EXPECT_EQ(GameTicker::Instance()->Ticks(), std::vector<ITick*>{human});
    EXPECT_EQ(EntityManager::Instance()->Entities().size(), 1u);
    // Its object goes at the end of the frame.
    Engine::Ref<Engine::GameObject> object(bot->gameObject());
    EXPECT_TRUE(object);
    Engine::FrameLoop::Step(1.0 / 60.0);
    EXPECT_FALSE(object);
}

TEST_F(PlayerLifeTest, APlayerDestroyedInTheRoomLeavesItWhenItGoes)
{
    Player* player = Make(5);
    Make(6);
    // Destroyed without RemovePlayer: the roster, ticker and entity list have to let go of the
    // player when its object is removed at the end of the frame.
    Engine::Destroy(player->gameObject());
    GameTimer::Instance().UpdateTime(DFloat::FromRaw(6553));
    player->Tick(); // still in this frame: its tick ends at once
    EXPECT_EQ(player->lifeAliveTime, DFloat(0));
    Engine::FrameLoop::Step(1.0 / 60.0);
    EXPECT_EQ(roster->GetPlayerCount(), 1);
    EXPECT_EQ(roster->GetSortList().size(), 1u);
    EXPECT_EQ(GameTicker::Instance()->Ticks().size(), 1u);
    EXPECT_EQ(EntityManager::Instance()->Entities().size(), 1u);
}

} // namespace
