// The tutorial's script on the authored tutorial scene, fed small scripts:
// when each kind of step completes, the ids of the enemies it spawns, and a
// script with broken rows still running to its end.
#include "TutorialSupport.h"

#include "battle/movement/Movement.h"
#include "battle/tutorial/GuiderSpawnEnemy.h"
#include "data/config/TextLocalization.h"

namespace tutorialtest {
namespace {

// Kinds of step condition, the second field of a step row in Script. They are numbered apart from
// the behaviour kinds below: 1 means kTouch in a step row but kSpawnSelf in a behaviour row.
constexpr int kTouch = 1;
constexpr int kKill = 2;
constexpr int kDuration = 3;
constexpr int kSpawnSelf = 1;
constexpr int kSpawnEnemy = 2;
constexpr int kShowObject = 3;
constexpr int kShowUI = 5;

// The first recorded step in which the step `id` was no longer running or
// waiting, that is: the step in which it completed.
const StepState* CompletedIn(const std::vector<StepState>& states, int id, std::size_t leftAfterIt)
{
    // The bound on left skips states from before the step began, when another step was current but
    // more steps were still waiting. With id 2 and a bound of 1 in a script of three, the states
    // of step 1 have left 2 and do not match. The result points into states, so it must be used
    // before further frames add to that vector.
    for (const StepState& s : states)
        if (s.current != id && s.left <= leftAfterIt)
            return &s;
    return nullptr;
}

// One population of enemies at the moment the kill step starts, and whether that step should then
// end immediately.
struct KillCase {
    const char* name;
    int enemies; // spawned by the first step
    int killed;  // of them, killed before the second step starts
    bool completesAtStart;
};

class KillTest : public TutorialTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillTest, CompletesInTheStepItStartsWhenNoEnemyLives)
{
    const KillCase& c = GetParam();
    std::vector<Action> actions;
    if (c.enemies >= 1)
        actions.push_back({1, kSpawnEnemy, "SpawnPoint_Enemy_01"});
    if (c.enemies >= 2)
        actions.push_back({1, kSpawnEnemy, "SpawnPoint_Enemy_02"});
    // The first step's half second leaves time to spawn and kill before the kill step starts. The
    // last step's 100 seconds keep the script from ending while the test looks at it.
    Script({{1, kDuration, "", 0.5f}, {2, kKill, "", 0}, {3, kDuration, "", 100}}, actions);
    ASSERT_NE(EnterGuide(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return PlayerManager::Instance()->GetEnemyList().size() == std::size_t(c.enemies); }));
    // A copy, so the loops below walk the same enemies whatever the deaths do to the manager's
    // list.
    std::vector<Player*> enemies = PlayerManager::Instance()->GetEnemyList();
    for (int i = 0; i < c.killed; ++i)
        enemies[static_cast<std::size_t>(i)]->SetHp(0);
    // Until the kill step has started.
    ASSERT_TRUE(StepUntil([&] { return !states.empty() && states.back().left <= 1; }));
    // left is 1 once the kill step has been taken up and only the third step waits. The reference
    // points into states, so it is read before Frame is called again.
    const StepState& start =
        *std::find_if(states.begin(), states.end(), [](const StepState& s) { return s.left == 1; });
    if (c.completesAtStart) {
        // A current of 0 means that no step is running: the kill step is done and the third has
        // not been taken up yet.
        EXPECT_EQ(start.current, 0) << "the kill step completes in the step in which it starts";
    } else {
        EXPECT_EQ(start.current, 2);
        // 40 frames of 0.05 s are two seconds, far more than the single frame that the last death
        // needs below.
        for (int i = 0; i < 40; ++i)
            Frame(0.05);
        EXPECT_EQ(states.back().current, 2) << "a living enemy keeps the kill step running";
        for (Player* enemy : enemies)
            if (!enemy->isDead)
                enemy->SetHp(0);
        Frame(0.05);
        EXPECT_EQ(states.back().current, 0) << "the last death completes it in the next step";
    }
}

INSTANTIATE_TEST_SUITE_P(Enemies, KillTest,
                         ::testing::Values(KillCase{"None", 0, 0, true}, KillCase{"AllDead", 2, 2, true},
                                           KillCase{"OneAlive", 2, 1, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TutorialTest, TwoEnemiesTakeTheNextIdsInBehaviourOrder)
{
    Script({{1, kDuration, "", 100}},
           {{1, kSpawnEnemy, "SpawnPoint_Enemy_01"}, {1, kSpawnEnemy, "SpawnPoint_Enemy_02"}});
    // The offset is static and may already have been raised by earlier tests, so the expected ids
    // count from its present value: before + 1 and before + 2.
    const std::uint32_t before = GuiderSpawnEnemy::idOffset;
    ASSERT_NE(EnterGuide(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !states.empty(); }));
    const std::uint32_t role = DataCenter::MetaData().RoleId;
    Player* first = Roster(role + before + 1);
    Player* second = Roster(role + before + 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->comRef.movement->position(), Where("SpawnPoint_Enemy_01"));
    EXPECT_EQ(second->comRef.movement->position(), Where("SpawnPoint_Enemy_02"));
    EXPECT_EQ(first->nickname(), TextLocalization::GetLocalizationText("GuideEnemyName"));
    EXPECT_FALSE(first->isLocalPlayer);
    // The script has no kSpawnSelf row, so neither enemy may have been taken for the local player.
    EXPECT_EQ(PlayerManager::Instance()->localPlayer, nullptr);
    EXPECT_EQ(GuiderSpawnEnemy::idOffset, before + 2);
}

TEST_F(TutorialTest, DurationCompletesInTheFirstStepAfterStrictlyMoreThanItsSeconds)
{
    Script({{1, kDuration, "", 3}, {2, kDuration, "", 100}}, {});
    ASSERT_NE(EnterGuide(0.25), nullptr);
    // Frames of a quarter second: several steps share one engine time, and
    // the times are exact in binary.
    for (int i = 0; i < 20 && (states.empty() || states.back().left == 1); ++i)
        Frame(0.25);
    ASSERT_FALSE(states.empty());
    const double start = states.front().time;
    // Step 1 runs with one step waiting, so the first state with another current and at most one
    // left is its completion.
    const StepState* done = CompletedIn(states, 1, 1);
    ASSERT_NE(done, nullptr);
    EXPECT_GT(done->time, start + 3.0);
    for (const StepState& s : states) {
        if (s.time <= start + 3.0) {
            EXPECT_EQ(s.current, 1) << "at " << s.time - start << " s";
        }
    }
    // The completing step is the first one of the first frame past 3 s.
    const auto first =
        std::find_if(states.begin(), states.end(), [&](const StepState& s) { return s.time > start + 3.0; });
    ASSERT_NE(first, states.end());
    // Comparing addresses demands the very same recorded step; equal times would not do, as
    // several steps share one frame's time.
    EXPECT_EQ(&*first, done);
    // At exactly 3.0 s the step still runs, because the limit must be exceeded; the next
    // quarter-second frame gives 3.25.
    EXPECT_EQ(done->time, start + 3.25);
}

struct TouchCase {
    const char* name;
    bool touchedBefore;
};

class TouchTest : public TutorialTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchTest, CompletesAtTheFirstStepWithAContactOrAtStartAfterAnEarlierOne)
{
    Script({{1, kDuration, "", 1}, {2, kTouch, "GuideTarget_Fly", 0}, {3, kDuration, "", 100}},
           {{1, kSpawnSelf, "SpawnPoint_Self"}});
    ASSERT_NE(EnterGuide(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return PlayerManager::Instance()->localPlayer != nullptr; }));
    Player* self = PlayerManager::Instance()->localPlayer;
    // Moves the player onto the target, runs one frame and returns the number of the first step in
    // that frame, which is the one expected to notice the contact.
    auto touch = [&] {
        self->comRef.movement->SetPosition(Where("GuideTarget_Fly"));
        const int at = GameTimer::Instance().frameCount;
        Frame(0.05);
        return at + 1;
    };
    // Only moves the player; the new position takes part in the next frame that is run.
    auto away = [&] { self->comRef.movement->SetPosition(Where("SpawnPoint_Self")); };
    int touchedAt = 0;
    if (GetParam().touchedBefore) {
        touchedAt = touch();
        away();
        ASSERT_EQ(states.back().current, 1) << "touched while the first step still runs";
    }
    ASSERT_TRUE(StepUntil([&] { return states.back().left <= 1; }));
    const StepState& start =
        *std::find_if(states.begin(), states.end(), [](const StepState& s) { return s.left == 1; });
    if (GetParam().touchedBefore) {
        // Proves that the contact lies before the kTouch step, so its completion comes from a
        // remembered touch and not from a new one.
        EXPECT_GT(start.step, touchedAt);
        EXPECT_EQ(start.current, 0) << "an earlier touch completes the step in the step it starts";
        return;
    }
    EXPECT_EQ(start.current, 2);
    // A second without contact: the step must not complete merely because time passes.
    for (int i = 0; i < 20; ++i)
        Frame(0.05);
    ASSERT_EQ(states.back().current, 2) << "nothing touched yet";
    touchedAt = touch();
    const StepState* done = CompletedIn(states, 2, 1);
    ASSERT_NE(done, nullptr) << "the contact's step completes it";
    EXPECT_EQ(done->step, touchedAt);
}

INSTANTIATE_TEST_SUITE_P(Touch, TouchTest,
                         ::testing::Values(TouchCase{"DuringTheStep", false}, TouchCase{"BeforeTheStep", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TutorialTest, BehavioursThatMadeNothingAreSkipped)
{
    // The first four rows cannot be made: an unknown kind 9, then a missing object, tip and
    // marker. The last two are valid and stand behind them, so they run only if the empty entries
    // are stepped over.
    Script({{1, kDuration, "", 100}}, {{1, 9, "SpawnPoint_Self"},
                                       {1, kShowObject, "NoSuchObject"},
                                       {1, kShowUI, "NoSuchTip"},
                                       {1, kSpawnSelf, "NoSuchMarker"},
                                       {1, kSpawnSelf, "SpawnPoint_Self"},
                                       {1, kShowUI, "GuideTip_Move"}});
    ASSERT_NE(EnterGuide(), nullptr);
    ASSERT_EQ(manager->guiderControl.guiderList.size(), 1u);
    const auto& list = manager->guiderControl.guiderList.front()->behaviourList;
    ASSERT_EQ(list.size(), 6u);
    // Failed rows keep their place as null, so the list still has six entries and anything walking
    // it has to check for null.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(list[i], nullptr) << "row " << i;
    ASSERT_TRUE(StepUntil([&] { return !states.empty(); }));
    Player* self = PlayerManager::Instance()->localPlayer;
    ASSERT_NE(self, nullptr) << "the behaviours after the empty entries run";
    EXPECT_EQ(self->comRef.movement->position(), Where("SpawnPoint_Self"));
    EXPECT_EQ(self->nickname(), TextLocalization::GetLocalizationText("GuidePlayerName"));
    EXPECT_TRUE(Called("ShowUIObject GuideTip_Move"));
    EXPECT_FALSE(Called("ShowUIObject NoSuchTip"));
    EXPECT_EQ(states.back().current, 1);
}

TEST_F(TutorialTest, StepsWithoutAConditionCompleteAtOnce)
{
    // Kind 7 has no condition behind it, and the touch step names an object that does not exist.
    // Each completes in the step in which it starts, but they take one step apiece: left goes 2,
    // then 1, and the third state shows step 3 running.
    Script({{1, 7, "", 0}, {2, kTouch, "NoSuchObject", 0}, {3, kDuration, "", 100}}, {});
    ASSERT_NE(EnterGuide(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return states.size() >= 3; }));
    EXPECT_EQ(states[0].current, 0);
    EXPECT_EQ(states[0].left, 2u);
    EXPECT_EQ(states[1].current, 0);
    EXPECT_EQ(states[1].left, 1u);
    EXPECT_EQ(states[2].current, 3);
    EXPECT_FALSE(states[2].completed);
}

TEST_F(TutorialTest, AnEmptyScriptEndsInTheFirstStep)
{
    Script({{1, kDuration, "", 100}}, {});
    ASSERT_NE(EnterGuide(), nullptr);
    // The script as read from a table without rows.
    manager->guiderControl.guiderList.clear();
    ASSERT_TRUE(StepUntil([&] { return !states.empty(); }));
    EXPECT_TRUE(states.front().completed);
    EXPECT_TRUE(Called("ShowWindow NoviceUI"));
    EXPECT_FALSE(manager->lockstepHeart->Running());
    // Further frames must neither record another step nor show the window a second time.
    for (int i = 0; i < 10; ++i)
        Frame(0.05);
    EXPECT_EQ(states.size(), 1u) << "no step after the end";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowWindow NoviceUI"), 1);
}

} // namespace
} // namespace tutorialtest
