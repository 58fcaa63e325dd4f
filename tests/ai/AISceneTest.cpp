// The spawner and the bot brains in a battle on the test arena, with the
// game's own tables (room 1001: 8 characters, 3 initial bots, at most 7,
// "AISpawnInterval" 8 s, steps of 50 ms).
#include "../battle/BattleSceneSupport.h"

#include "ai/AIComponents.h"
#include "ai/AIEntity.h"
#include "ai/AIEntityMemento.h"
#include "ai/AINameContainerMemento.h"
#include "ai/AISpawner.h"
#include "ai/AISpawnerMemento.h"
#include "battle/BattleHandOver.h"
#include "battle/GameTicker.h"
#include "battle/MultiEnterOperation.h"
#include "battle/Team.h"
#include "battle/elements/Crown.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "data/AIReal.h"
#include "data/config/CSV_c_ai_template.h"

#include <algorithm>

namespace battletest {
namespace {

// Fixture for battles with bots. A test sets beforeEntry or onStep, calls Play, and checks the end
// state afterwards; what must be seen in the middle of the battle is checked or noted inside
// onStep.
class AISceneTest : public BattleSceneTest {
protected:
    void SetUp() override
    {
        // The base arena goes up first and comes down last, so the listener and the hand-over
        // exist only while it stands.
        BattleSceneTest::SetUp();
        RegisterAIComponents();
        BattleHandOver::Install();
        Messenger::AddListener(MessengerType::LockstepTick, this, &AISceneTest::OnStep);
    }

    void TearDown() override
    {
        // Must name the same message, object and method as AddListener did; otherwise the
        // messenger would keep a pointer to a fixture that gtest has destroyed.
        Messenger::RemoveListener(MessengerType::LockstepTick, this, &AISceneTest::OnStep);
        // The hand-over and the profile queue outlive the fixture, so both are emptied for the
        // next test.
        IBattleHandOver::Register(nullptr);
        DataCenter::UIBlackBoard().aiRealData.Clear();
        BattleSceneTest::TearDown();
    }

    // Runs the arena with the human 31 entering in the first frame, for
    // `frames` steps.
    void Play(int frames)
    {
        // beforeEntry runs between Ready and Enter: after the set-up, so its data is not
        // overwritten by it, and before the battle is entered, so it is there for the first spawn.
        Ready();
        if (beforeEntry)
            beforeEntry();
        manager = Enter();
        ASSERT_NE(manager, nullptr);
        // Ten more than the steps to be played, so the battle does not run out of frames during
        // the test.
        manager->blackboard.remainFrame = frames + 10;
        // The entry takes up one of the frames: Play(5) sends 1 with the human and 4 without.
        Send(1, {{31, 7}});
        Send(frames - 1);
        RunUntil([&] { return GameTimer::Instance().frameCount >= frames; }, 100000);
    }

    // A fixed member for the messenger to call, since the lambda differs from test to test and may
    // be empty.
    void OnStep()
    {
        if (onStep)
            onStep();
    }

    static int Bots() { return PlayerManager::Instance()->GetAIPlayerCount(); }
    // Null for a character without an AIEntity. Loops over the whole roster use this to pass over
    // the human.
    static AIEntity* Brain(Player* player) { return dynamic_cast<AIEntity*>(player->comRef.aiEntity.get()); }

    // The first bot of the roster.
    static Player* FirstBot()
    {
        for (Player* p : PlayerManager::Instance()->GetAllPlayers())
            if (p->isAIPlayer)
                return p;
        return nullptr;
    }

    std::function<void()> beforeEntry;
    std::function<void()> onStep;
    BattleManager* manager = nullptr;
};

// 900 steps of 50 ms are 45 s. Four timed bots, each a little over 8 s after the last, need about
// 32 s, which leaves time to see that no further one comes.
TEST_F(AISceneTest, InitialBotsJoinWithTheHumanThenOnePerIntervalUpToTheMaximum)
{
    // (battle time, bots) after every step in which the bot count changed.
    std::vector<std::pair<DFloat, int>> changes;
    int last = 0;
    onStep = [&] {
        if (Bots() != last) {
            last = Bots();
            changes.emplace_back(GameTimer::Instance().gameTime, last);
        }
    };
    Play(900);
    // Five changes at least: 3, 4, 5, 6 and 7 bots.
    ASSERT_GE(changes.size(), 5u);
    EXPECT_EQ(changes[0].second, 3);
    const DFloat interval = DFloat(8);
    // The integer division cuts 3276.8 down to 3276. The single raw unit added to the upper bound
    // below makes room for a step rounded up to 3277.
    const DFloat step = DFloat::FromRaw(65536 / 20);
    for (std::size_t i = 1; i < changes.size(); ++i) {
        // The count rises by exactly one per change: entry 1 must hold 4, entry 4 must hold 7.
        EXPECT_EQ(changes[i].second, 3 + static_cast<int>(i));
        // The first step strictly after the previous bot's time + 8 s.
        EXPECT_GT(changes[i].first, changes[i - 1].first + interval);
        EXPECT_LE(changes[i].first, changes[i - 1].first + interval + step + DFloat::FromRaw(1));
    }
    EXPECT_EQ(changes.back().second, 7);
    // The seven bots and the human fill the room's 8 places.
    EXPECT_EQ(PlayerManager::Instance()->GetPlayerCount(), 8);
    // Local bots 1 to 7, named from seven different rows.
    std::vector<std::string> names;
    for (Player* p : PlayerManager::Instance()->GetAllPlayers())
        if (p->isAIPlayer) {
            EXPECT_EQ(p->aiType, AIType::ClientAI);
            EXPECT_GE(p->id, 1u);
            EXPECT_LE(p->id, 7u);
            EXPECT_NE(Brain(p), nullptr);
            names.push_back(p->nickname());
        }
    std::sort(names.begin(), names.end());
    // unique moves repeats behind the end it returns, and finds them only side by side, hence the
    // sort. Getting the old end back means that all names differ.
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
}

// Two steps are enough for the initial bots to have ticked, so each must already have a request
// and a decision time.
TEST_F(AISceneTest, ABotDecidesOnItsFirstTickAndHoldsItsMoveUntilTheNextDecision)
{
    Play(2);
    int withRequest = 0;
    for (Player* p : PlayerManager::Instance()->GetAllPlayers())
        if (AIEntity* brain = Brain(p)) {
            ASSERT_TRUE(brain->GetCurrentRequest());
            // 3277 raw is one 50 ms step. The decision time may lie in the past, but by less than
            // two steps, about 0.1 s.
            EXPECT_GT(brain->GetNextDecisionTime(), GameTimer::Instance().gameTime - DFloat::FromRaw(3277 * 2));
            ++withRequest;
        }
    // Shows that the loop did meet the three initial bots and did not pass over an empty roster.
    EXPECT_EQ(withRequest, 3);
}

// Kills a bot at frame 5 and brackets its revival between the last step that left it dead and the
// first that left it alive. The 100 steps cover 5 s, so the 3 s wait fits in.
TEST_F(AISceneTest, ADeadBotRevivesAtItsFirstTickThreeSecondsAfterItsDeath)
{
    // The listener runs at the start of each step, before the ticks: it sees
    // what the previous step left.
    Player* bot = nullptr;
    DFloat deathTime;
    DFloat previous;
    DFloat lastDeadStep;
    // Zero means not seen yet; the battle is past time 0 when the bot dies, so a real revival
    // cannot be mistaken for it.
    DFloat revivedStep;
    int decisionsWhileDead = 0;
    DFloat decisionAtDeath;
    onStep = [&] {
        const DFloat now = GameTimer::Instance().gameTime;
        if (bot == nullptr && GameTimer::Instance().frameCount == 5) {
            for (Player* p : PlayerManager::Instance()->GetAllPlayers())
                if (p->isAIPlayer && bot == nullptr)
                    bot = p;
            deathTime = now;
            bot->SetHp(0);
            decisionAtDeath = Brain(bot)->GetNextDecisionTime();
        } else if (bot != nullptr && revivedStep == DFloat::Zero) {
            if (bot->isDead) {
                lastDeadStep = previous;
                // A dead bot must not decide. A decision would move the next decision time, so a
                // value other than the one noted at death counts as one.
                if (Brain(bot)->GetNextDecisionTime() != decisionAtDeath)
                    ++decisionsWhileDead;
            } else {
                revivedStep = previous;
            }
        }
        // Set last, so that on the next call it is the time of the step whose outcome is then
        // visible.
        previous = now;
    };
    Play(100);
    ASSERT_NE(bot, nullptr);
    const DFloat due = deathTime + DFloat(3);
    EXPECT_EQ(Brain(bot)->reviveTime, due);
    EXPECT_LT(lastDeadStep, due);
    // With the check above it pins the revival to the first step at or after the due time: dead
    // before it, alive from it on.
    EXPECT_GE(revivedStep, due);
    EXPECT_EQ(decisionsWhileDead, 0);
    EXPECT_FALSE(bot->isDead);
    EXPECT_EQ(bot->hp(), 3);
}

// The room holds four characters but its total is lowered to 3, so the dead bot is removed when
// its 3 s are up instead of being revived. The removal happens while the tick list is being
// walked, which costs the next entry its tick in that step.
TEST_F(AISceneTest, ADeadBotInAnOverfullRoomLeavesInsideItsOwnTick)
{
    std::uint32_t botId = 0;
    Player* next = nullptr;
    DFloat nextAliveBefore;
    DFloat deathTime;
    DFloat leftAt;
    bool skipped = false;
    onStep = [&] {
        PlayerManager* roster = PlayerManager::Instance();
        const DFloat now = GameTimer::Instance().gameTime;
        if (GameTimer::Instance().frameCount == 5) {
            // The first bot of the tick list, and the character after it.
            const auto& ticks = GameTicker::Instance()->Ticks();
            // Stopping one short of the end keeps ticks[i + 1] in range. The neighbour has to be a
            // Player too, because its lifeAliveTime is what shows the missed tick.
            for (std::size_t i = 0; i + 1 < ticks.size() && botId == 0; ++i) {
                auto* p = dynamic_cast<Player*>(ticks[i]);
                auto* after = dynamic_cast<Player*>(ticks[i + 1]);
                if (p != nullptr && p->isAIPlayer && after != nullptr) {
                    botId = p->id;
                    next = after;
                    deathTime = now;
                    p->SetHp(0);
                }
            }
            ASSERT_NE(botId, 0u);
            // Four characters in a room made to hold three.
            AISpawner::Instance()->totalPlayerCount = 3;
        }
        // Nothing to watch before the kill, and nothing more once the departure is noted.
        if (botId == 0 || leftAt > DFloat::Zero)
            return;
        // Looked up by id, since the Player object may be gone. As long as the bot is there, the
        // neighbour's alive time is noted anew, so the value kept is the one from before the step
        // of the departure.
        if (roster->GetPlayer(botId) != nullptr) {
            nextAliveBefore = next->lifeAliveTime;
            return;
        }
        leftAt = now;
        // The tick list skipped the character after the leaving bot in that
        // step.
        skipped = next->lifeAliveTime == nextAliveBefore;
    };
    Play(100);
    ASSERT_GT(leftAt, DFloat::Zero);
    EXPECT_GE(leftAt, deathTime + DFloat(3));
    // Two steps of room: one until a tick reaches the due time, one because the listener sees the
    // result a step later.
    EXPECT_LT(leftAt, deathTime + DFloat(3) + DFloat::FromRaw(3277 * 2));
    EXPECT_TRUE(skipped);
    EXPECT_EQ(PlayerManager::Instance()->GetPlayerCount(), 3);
}

// Of the queued ids, 31 is the human in the room and is dropped. 500 and 501 join, a local bot
// completes the initial three, and the timed one after 8 s is local again: 500, 501, 1, 2.
TEST_F(AISceneTest, ServerProfilesComeFirstAndOneAlreadyInTheRoomIsDropped)
{
    beforeEntry = [] {
        auto& queue = DataCenter::UIBlackBoard().aiRealData.dataQueue;
        queue.clear();
        for (std::uint32_t id : {31u, 500u, 501u}) {
            AIReal profile;
            profile.playerId = id;
            profile.nickname = "S" + std::to_string(id);
            queue.push_back(profile);
        }
    };
    Play(200); // past the first timed bot (8 s = 160 steps)
    std::vector<std::pair<std::uint32_t, AIType>> bots;
    for (Player* p : PlayerManager::Instance()->GetAllPlayers())
        if (p->isAIPlayer)
            bots.emplace_back(p->id, p->aiType);
    const std::vector<std::pair<std::uint32_t, AIType>> expected = {
        {500, AIType::ServerAI}, {501, AIType::ServerAI}, {1, AIType::ClientAI}, {2, AIType::ClientAI}};
    EXPECT_EQ(bots, expected);
    // The refused profile is used up as well, not left in the queue.
    EXPECT_TRUE(DataCenter::UIBlackBoard().aiRealData.dataQueue.empty());
    EXPECT_EQ(PlayerManager::Instance()->GetPlayer(500)->nickname(), "S500");
}

TEST_F(AISceneTest, NamesRotateAndAnEmptyListNamesTheBotByItsIdWithoutADraw)
{
    Play(1);
    AISpawner& spawner = *AISpawner::Instance();
    spawner.nameContainer.Initialize(2);
    ASSERT_EQ(spawner.nameContainer.nameList.size(), 2u);
    const std::string first = spawner.nameContainer.nameList[0]->Name;
    const std::string second = spawner.nameContainer.nameList[1]->Name;
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i)
        names.push_back(spawner.nameContainer.GetOneName());
    // Four calls on two names come round twice, so the third call gives the first name again.
    EXPECT_EQ(names, (std::vector<std::string>{first, second, first, second}));

    // More names than the table holds: every row, logged.
    spawner.nameContainer.Initialize(1000);
    EXPECT_EQ(spawner.nameContainer.nameList.size(), CSV_c_ai_name::AllData().size());

    // An empty list: "AI" and the id, and no draw beyond the profile's own
    // (head icon, star, timing).
    spawner.nameContainer.Initialize(0);
    ASSERT_TRUE(spawner.nameContainer.Empty());
    // Both counts start from seed 3, so the profile made directly and the one made by the spawner
    // meet the same random numbers and their draw counts can be compared.
    BattleRandom::Instance().Initialize(3);
    PlayerPrepareInfo::CreateAIData(99, "x");
    const std::uint32_t profileDraws = BattleRandom::Instance().callCount();
    // Read before GenerateAIInfo, which moves generateId on to the id it hands out.
    const std::uint32_t id = spawner.generateId + 1;
    BattleRandom::Instance().Initialize(3);
    const PlayerPrepareInfo info = spawner.GenerateAIInfo();
    EXPECT_EQ(BattleRandom::Instance().callCount(), profileDraws);
    EXPECT_EQ(info.nickname, "AI" + std::to_string(id));
    EXPECT_EQ(info.playerId, id);
}

TEST_F(AISceneTest, TheTableGroupWeightedThreeToOnePicksByTheDraw)
{
    Play(1);
    // Emptying the list and lowering the flag makes the next pick build the groups from the table
    // again. The result of that pick is not used; it comes first so that GetGroup finds the group
    // filled.
    CSV_c_ai_template::groupList.clear();
    CSV_c_ai_template::weightReady = false;
    const AIGroupInfo* group = nullptr;
    CSV_c_ai_template::GetOneActionTime(9);
    group = CSV_c_ai_template::GetGroup(9);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->weightList, (std::vector<int>{3, 1}));
    int counts[2] = {0, 0};
    for (int seed = 1; seed <= 400; ++seed) {
        // The first seeding serves to look at the coming draw, the second rewinds the generator so
        // that the pick gets the same one. Draws 0, 1 and 2 must take the line with rate 30, and 3
        // the one with 70.
        BattleRandom::Instance().Initialize(seed);
        const int draw = BattleRandom::Instance().Range(0, 4);
        BattleRandom::Instance().Initialize(seed);
        const AIActionTime line = CSV_c_ai_template::GetOneActionTime(9);
        EXPECT_EQ(line.targetPlayerRate, draw < 3 ? 30 : 70);
        ++counts[draw < 3 ? 0 : 1];
    }
    // Checks the tendency, not the exact 300 to 100 that weights 3 and 1 would average over 400
    // seeds.
    EXPECT_GT(counts[0], counts[1]);
    EXPECT_GT(counts[1], 0);
}

// Goes through a brain's kinds of decision at frame 3: wander, chase, crown and ceiling. Each is
// told by its number of random draws and by where the request leads.
TEST_F(AISceneTest, ACrownCountsNearerThanSixHundredUnitsAndADecisionAimsBelowIt)
{
    bool done = false;
    onStep = [&] {
        if (done || GameTimer::Instance().frameCount != 3)
            return;
        // Set before the assertions: a failed ASSERT leaves just this lambda, and the block must
        // not run again in the next step.
        done = true;
        Player* bot = FirstBot();
        ASSERT_NE(bot, nullptr);
        AIEntity* brain = Brain(bot);
        // No crown in the arena yet.
        ASSERT_EQ(brain->FindCrown(), nullptr);
        const DVector2 p = bot->comRef.movement->position();
        brain->workingData->ceilLine = p.y + DFloat(1);
        // The draws of a wander (three, and one for the time unless the
        // bounds are equal) and of a chase (two, two more when nobody is in
        // reach, one for the time), against the generator's count.
        const std::uint32_t timeDraw = brain->actionMinTime == brain->actionMaxTime ? 0u : 1u;
        int wanders = 0;
        int chases = 0;
        for (int seed = 1; seed <= 40; ++seed) {
            BattleRandom::Instance().Initialize(seed);
            // Looks ahead at the two draws that the decision will make, in the same order. The
            // seeding before NextDecision rewinds them, including what the target search used.
            const int r = BattleRandom::Instance().Range(0, 800);
            const int q = BattleRandom::Instance().Range(0, 100);
            const Player* chased = PlayerManager::Instance()->FindTargetPlayer(bot, q < brain->targetPlayerRate);
            BattleRandom::Instance().Initialize(seed);
            brain->NextDecision();
            const std::uint32_t draws = BattleRandom::Instance().callCount();
            // 200 itself still belongs to the wander branch, a chase starts at 201.
            if (r <= 200) {
                ++wanders;
                EXPECT_EQ(draws, 3u + timeDraw) << seed;
                EXPECT_LE(DFloat::Abs(brain->nextRequest->to.y - p.y), DFloat(300));
            } else {
                ++chases;
                EXPECT_EQ(draws, (chased != nullptr ? 2u : 4u) + timeDraw) << seed;
                if (chased == nullptr) {
                    // With nobody in reach the bot heads downward, by at most 300.
                    EXPECT_LT(brain->nextRequest->to.y, p.y);
                    EXPECT_GE(brain->nextRequest->to.y, p.y - DFloat(300));
                }
            }
        }
        EXPECT_GT(wanders, 0);
        EXPECT_GT(chases, 0);
        // The distance must be below 600: the crown exactly 600 to the side is not found, the one
        // 599 lower is. The first stays in the arena, so the second search has both to choose
        // from.
        Crown* far = Crown::CreateByPlayer(DVector2(), p + DVector2(600, 0));
        ASSERT_NE(far, nullptr);
        ASSERT_TRUE(far->isVaild());
        EXPECT_EQ(brain->FindCrown(), nullptr);
        Crown* near = Crown::CreateByPlayer(DVector2(), p + DVector2(0, -599));
        ASSERT_NE(near, nullptr);
        EXPECT_EQ(brain->FindCrown(), near);
        // A crown decision: one draw over 0..800 above 200, no time draw.
        for (int seed = 1; seed < 100; ++seed) {
            BattleRandom::Instance().Initialize(seed);
            // A low first draw would lead to a wander, so such seeds are passed over; the first
            // other one is checked and ends the loop.
            if (BattleRandom::Instance().Range(0, 800) <= 200)
                continue;
            BattleRandom::Instance().Initialize(seed);
            brain->NextDecision();
            EXPECT_EQ(BattleRandom::Instance().callCount(), 1u);
            ASSERT_TRUE(brain->nextRequest);
            EXPECT_EQ(brain->nextRequest->from, p);
            // The aim is 100 below the crown: with the crown 599 lower than the bot, the request
            // leads 699 down.
            EXPECT_EQ(brain->nextRequest->to, near->position() + DVector2(0, -100));
            EXPECT_EQ(brain->GetNextDecisionTime(), GameTimer::Instance().gameTime + brain->actionMinTime);
            break;
        }
        // Above the ceiling line: one draw, a point 1000 lower, exactly the
        // shortest time.
        brain->workingData->ceilLine = p.y - DFloat(1);
        BattleRandom::Instance().Initialize(11);
        brain->NextDecision();
        EXPECT_EQ(BattleRandom::Instance().callCount(), 1u);
        EXPECT_EQ(brain->nextRequest->to.y, p.y - DFloat(1000));
        EXPECT_LE(DFloat::Abs(brain->nextRequest->to.x - p.x), DFloat(500));
        EXPECT_EQ(brain->GetNextDecisionTime(), GameTimer::Instance().gameTime + brain->actionMinTime);
    };
    Play(5);
    EXPECT_TRUE(done);
}

// Restores one record twice, first with the world restore flagged as pending and then without, so
// that the flag alone accounts for the difference in pressed buttons.
TEST_F(AISceneTest, ARestoredMovePressesNothingWhileTheRestoreIsPendingAndACrownReleasesIt)
{
    bool done = false;
    onStep = [&] {
        if (done || GameTimer::Instance().frameCount != 3)
            return;
        done = true;
        Player* bot = FirstBot();
        ASSERT_NE(bot, nullptr);
        AIEntity* brain = Brain(bot);
        // Kept as a reference, so the checks below read the current buttons after each change.
        const InputData& input = bot->comRef.inputHandle->curInput();
        const DFloat now = GameTimer::Instance().gameTime;
        AIEntityMemento record;
        record.actionMinTime = DFloat(1);
        record.actionMaxTime = DFloat(2);
        record.from = DVector2(0, 0);
        record.to = DVector2(-500, 50); // left and up
        record.nextDecisionTime = now + DFloat(5);
        record.reviveTime = DFloat(7);
        // Whatever the brain held goes; a restore is pending.
        bot->SetCrownCount(bot->crownCount() + 1);
        bot->comRef.inputHandle->Clear();
        // Raised just around this call; left on, it would keep the second restore from pressing
        // anything too.
        GameTimer::Instance().SetRestoreWorldState(true);
        brain->Restore(record);
        GameTimer::Instance().SetRestoreWorldState(false);
        EXPECT_FALSE(input.left());
        EXPECT_FALSE(input.up());
        // The restored move is the current one at once and does not wait for a tick to take it
        // over.
        EXPECT_EQ(brain->GetCurrentRequest(), brain->nextRequest);
        EXPECT_EQ(brain->GetNextDecisionTime(), now + DFloat(5));
        EXPECT_EQ(brain->reviveTime, DFloat(7));
        EXPECT_EQ(brain->actionMaxTime, DFloat(2));

        // Without a pending restore the move presses its buttons ...
        bot->SetCrownCount(bot->crownCount() + 1);
        brain->Restore(record);
        EXPECT_TRUE(input.left());
        EXPECT_TRUE(input.up());
        EXPECT_FALSE(input.right());
        // ... and a crown change releases them and asks for a decision at
        // the next tick.
        bot->SetCrownCount(bot->crownCount() + 1);
        EXPECT_FALSE(input.left());
        EXPECT_FALSE(input.up());
        // Five seconds were left on the restored move; the crown change cuts the time to now.
        EXPECT_EQ(brain->GetNextDecisionTime(), now);

        // The record holds the request and the times.
        const auto again = brain->Record();
        const auto* saved = dynamic_cast<const AIEntityMemento*>(again.get());
        ASSERT_NE(saved, nullptr);
        // The target is still recorded after the release: the crown change let go of the buttons,
        // not of the request.
        EXPECT_EQ(saved->to.ToDVector2(), DVector2(-500, 50));
        EXPECT_EQ(saved->actionMinTime, DFloat(1));
    };
    Play(5);
    EXPECT_TRUE(done);
}

// A team room: the first frame with entries fills every team with bots; a
// restored battle keeps the fill flag set, and its next entries find the
// teams full and add nobody.
TEST_F(AISceneTest, ATeamRoomFillsItsTeamsOnceAndARestoredFullRosterIsNotFilledAgain)
{
    Ready(2001);
    manager = Enter();
    ASSERT_NE(manager, nullptr);
    // Play is not used here, so the frame reserve is set by hand; the test needs 12.
    manager->blackboard.remainFrame = 100;
    // Builds the entry frame by hand because it has to carry a team and a nickname. It advances
    // framesSent itself, so the frames that Send makes afterwards continue the numbering.
    auto entry = [&](std::uint32_t id, int team) {
        DataCenter::FrameQueue queue;
        BucketMessage::Ptr bucket = BucketMessage::Spawn();
        bucket->frame = ++framesSent;
        EnterMessage::Ptr em = EnterMessage::Spawn();
        em->playerId = id;
        em->seed = 7;
        em->teamId = team;
        em->nickname = "P" + std::to_string(id);
        bucket->enterQueue.push_back(std::move(em));
        queue.push_back(std::move(bucket));
        DataCenter::RaiseOnSendFrames(1, queue);
        // Comes after the raise, since the receivers read the messages from this queue during that
        // call.
        BucketMessage::DespawnAll(queue);
    };
    entry(31, 2);
    // One entry frame and 5 plain ones make the 6 waited for; the second round brings the count to
    // 12.
    Send(5);
    RunUntil([&] { return GameTimer::Instance().frameCount >= 6; }, 1000);
    PlayerManager* roster = PlayerManager::Instance();
    EXPECT_EQ(roster->GetPlayerCount(), 12);
    // Three teams of four are 12 places, and the human takes one of them.
    EXPECT_EQ(roster->GetAIPlayerCount(), 11);
    for (int team = 1; team <= 3; ++team) {
        ASSERT_NE(roster->FindTeam(team), nullptr);
        EXPECT_EQ(roster->FindTeam(team)->GetPlayerCount(), 4) << team;
    }
    // As after a snapshot restore: the flag is set again.
    auto* operation = dynamic_cast<MultiEnterOperation*>(manager->enterOperation.get());
    ASSERT_NE(operation, nullptr);
    operation->isFirst = true;
    entry(31, 2);
    Send(5);
    RunUntil([&] { return GameTimer::Instance().frameCount >= 12; }, 1000);
    // The flag is down again, so the entry was handled as a first one, and the counts below show
    // that it still added nobody.
    EXPECT_FALSE(operation->isFirst);
    EXPECT_EQ(roster->GetPlayerCount(), 12);
    for (int team = 1; team <= 3; ++team)
        EXPECT_EQ(roster->FindTeam(team)->GetPlayerCount(), 4) << team;
}

// Records a spawner with known values, wipes it and restores it three times from one record,
// changing just the running flag in between: as recorded, absent, and true.
TEST_F(AISceneTest, TheSpawnerRecordRestoresTheNamesCountersAndTimerAsTheLiveClientsHaveThem)
{
    Ready(2001);
    manager = Enter();
    ASSERT_NE(manager, nullptr);
    AISpawner& spawner = *AISpawner::Instance();
    EXPECT_FALSE(spawner.running);
    // One name per possible bot: 12 places less the human.
    ASSERT_EQ(spawner.nameContainer.nameList.size(), 11u);
    spawner.generateId = 4;
    spawner.nextSpawnTime = DFloat(12);
    spawner.aiGroupId = 9;
    spawner.SetAiMinStar(-3);
    spawner.aiMaxStar = 6;
    // A negative minimum is raised to 0: -3 goes in, 0 is kept.
    EXPECT_EQ(spawner.aiMinStar, 0);
    // A name is taken before the order is noted, so the record is compared with a list already in
    // use, not a fresh one.
    spawner.nameContainer.GetOneName();
    std::vector<std::int32_t> order;
    for (const auto& row : spawner.nameContainer.nameList)
        order.push_back(row->Id);
    const auto record = spawner.Record();
    const auto* saved = dynamic_cast<const AISpawnerMemento*>(record.get());
    ASSERT_NE(saved, nullptr);
    const auto* names = dynamic_cast<const AINameContainerMemento*>(saved->nameContainerMemento.get());
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->nameIdList, order);

    // Wiped so that the values found after Restore can have come from nowhere but the record.
    spawner.generateId = 0;
    spawner.nextSpawnTime = DFloat::Zero;
    spawner.aiGroupId = 0;
    spawner.aiMaxStar = 0;
    spawner.nameContainer.nameList.clear();
    spawner.Restore(*record);
    // A team room's timed bots never come, on the live clients nor here;
    // a record without our writer's flag tells the same by the room's kind.
    EXPECT_FALSE(spawner.running);
    auto* flagged = dynamic_cast<AISpawnerMemento*>(record.get());
    flagged->running.reset();
    spawner.Restore(*record);
    EXPECT_FALSE(spawner.running);
    // A flag that is present wins over the room's kind: this is a team room, yet the timer runs.
    flagged->running = true;
    spawner.Restore(*record);
    EXPECT_TRUE(spawner.running);
    EXPECT_EQ(spawner.generateId, 4u);
    EXPECT_EQ(spawner.nextSpawnTime, DFloat(12));
    EXPECT_EQ(spawner.aiGroupId, 9);
    EXPECT_EQ(spawner.aiMaxStar, 6);
    std::vector<std::int32_t> restored;
    // The record holds row ids; the rows are looked up again, and their order has to survive that.
    for (const auto& row : spawner.nameContainer.nameList)
        restored.push_back(row->Id);
    EXPECT_EQ(restored, order);
    // The counts of the room stay those of the set-up.
    EXPECT_EQ(spawner.totalPlayerCount, 12);
    EXPECT_EQ(spawner.aiMaxCount, 11);
    EXPECT_EQ(spawner.aiStartCount, 0);
}

// Needs no arena: a brain that has never decided has no request to read from, so Record must do
// without one and write (0, 0) for both points, while the times are saved as usual.
TEST(AIEntityRecordTest, ABrainWithoutADecisionRecordsTheOrigin)
{
    AIEntity brain;
    brain.actionMinTime = DFloat(1);
    const auto record = brain.Record();
    const auto* saved = dynamic_cast<const AIEntityMemento*>(record.get());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->from.ToDVector2(), DVector2());
    EXPECT_EQ(saved->to.ToDVector2(), DVector2());
    EXPECT_EQ(saved->actionMinTime, DFloat(1));
}

} // namespace
} // namespace battletest
