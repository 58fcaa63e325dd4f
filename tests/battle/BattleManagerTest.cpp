// The battle manager on the authored test arena: its set-up, the order of
// one step, the end on time with one result report.
#include "BattleSceneSupport.h"

#include "battle/BattleManagerMemento.h"
#include "battle/CameraMove.h"
#include "battle/GameTicker.h"
#include "battle/SingleEnterOperation.h"
#include "battle/SpawnPoint.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "battle/snapshot/EntityManager.h"
#include "physics/components/KRBodyComponent.h"
#include "physics/components/KRWorldComponent.h"

namespace battletest {
namespace {

// A tick object that notes what it sees of the step so far.
class ProbeTick : public ITick {
public:
    void Tick() override
    {
        Player* p = PlayerManager::Instance()->GetPlayer(31);
        Call(std::string("tick restore=") + (GameTimer::Instance().restoreWorld ? "1" : "0") +
             " left=" + (p != nullptr && p->comRef.inputHandle->curInput().left() ? "1" : "0"));
    }
};

using BattleManagerTest = BattleSceneTest;

TEST_F(BattleManagerTest, SetUpRunsItsThirteenStepsInOrder)
{
    Ready();
    DataCenter::mementoBytes = std::string("snapshot");
    ASSERT_TRUE(Engine::SceneManager::LoadScene("TestArena"));
    Engine::Camera* camera = BattleGround::Instance()->battleCamera.Get();
    ASSERT_NE(camera, nullptr);
    RecordingSpawner::Instance()->onInitialize = [&] {
        // Steps 1 to 7 are done when the spawner is initialised (8).
        BattleManager* m = BattleManager::Instance();
        LockstepHeart* heart = m->lockstepHeart.Get();
        ASSERT_NE(heart, nullptr);
        EXPECT_TRUE(heart->Running());
        EXPECT_EQ(heart->NormalInterval().GetRaw(), 3276);
        EXPECT_EQ(m->blackboard.remainTime, DFloat(180));
        EXPECT_EQ(m->blackboard.remainFrame, 3600);
        EXPECT_NE(dynamic_cast<SingleEnterOperation*>(m->enterOperation.get()), nullptr);
        EXPECT_EQ(m->battleJudge, DataCenter::battleJudge);
        EXPECT_EQ(GameTimer::Instance().frameCount, 0);
        EXPECT_FALSE(m->battleEnd());
        EXPECT_TRUE(KestrowPhysics::Settings::Silent);
        EXPECT_EQ(m->GetComponent<EntityManager>(), nullptr);
        EXPECT_FALSE(PlayerManager::Instance()->playerPrefab);
        EXPECT_TRUE(camera->Enabled());
    };
    GameTimer::Instance().UpdateTime(DFloat(1));
    BattleHooks::PlayMusic = [&](const std::string&, float delay) {
        // 9 and 10 come before the music (11), the camera after it (12).
        Call("PlayMusic " + std::to_string(delay));
        EXPECT_NE(BattleManager::Instance()->GetComponent<EntityManager>(), nullptr);
        EXPECT_TRUE(PlayerManager::Instance()->playerPrefab);
        EXPECT_TRUE(camera->Enabled());
    };
    BattleHooks::CaretakerInitialize = [&] {
        Call("CaretakerInitialize");
        EXPECT_FALSE(camera->Enabled());
    };
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"spawner.Initialize 0", "AddCaretaker", "PlayMusic 0.000000",
                                               "CaretakerInitialize"}));
    // The arena handed its bounds and camera to the camera's follow.
    ASSERT_TRUE(CameraMove::Valid());
    EXPECT_EQ(CameraMove::Instance()->camera.Get(), camera);
    EXPECT_EQ(CameraMove::Instance()->WordRect(), (CameraMove::Area{-800, -450, 800, 450}));
    // The heart is on the manager's object.
    EXPECT_EQ(BattleManager::Instance()->GetComponent<LockstepHeart>(), BattleManager::Instance()->lockstepHeart.Get());
}

TEST_F(BattleManagerTest, OneStepRunsItsPartsInOrder)
{
    Ready();
    DataCenter::gameFastprocess = std::make_shared<Progress>();
    BattleManager* manager = Enter();
    ASSERT_NE(manager, nullptr);
    ProbeTick probe;
    GameTicker::Instance()->Add(&probe);
    KRWorldComponent::Instance()->World()->OnCollisionFinished.Add([] { Call("physics"); });
    Messenger::AddListener(
        MessengerType::BattleReachPassed, +[] { Call("reachPassed"); });
    Messenger::AddListener(
        MessengerType::BattleRemainTimeChange, +[](float) { Call("remainTime"); });
    calls.clear();

    // The local player enters with seed 9 and presses left in the first frame.
    Send(1, {{31, 9}}, {{31, 0}, {999, 1}});
    Frame(0.06);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"physics", "progress 1.000000", "reachPassed", "spawner.GenerateStartAI 0 0",
                                        "spawner.Tick", "tick restore=0 left=1", "remainTime"}));
    EXPECT_FALSE(KestrowPhysics::Settings::Silent);
    // Reseeded by the entry, then one draw of the arena's four spawn points.
    EXPECT_EQ(BattleRandom::Instance().GetSeed(), 9);
    EXPECT_EQ(BattleRandom::Instance().callCount(), 1u);
    // The player is in the roster and the tick list, after the probe, with
    // its body at a spawn point.
    ASSERT_EQ(PlayerManager::Instance()->GetPlayerCount(), 1);
    Player* local = PlayerManager::Instance()->GetPlayer(31);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(PlayerManager::Instance()->localPlayer, local);
    const DVector2 at = local->GetComponent<KRBodyComponent>()->PhysicsBody()->Position();
    EXPECT_TRUE(std::any_of(SpawnPoint::pointList.begin(), SpawnPoint::pointList.end(),
                            [&](SpawnPoint* p) { return p->GetPos() == at; }));
    EXPECT_EQ(GameTicker::Instance()->Ticks().size(), 2u);
    EXPECT_EQ(manager->blackboard.remainFrame, 3599);

    // A pending restore: the clock stands still, the world adds no time (a
    // snapshot's accumulator holds its step's time already; the remainder
    // here is less than a fixed step, so the world does not step), and the
    // flag is cleared before the frame is applied.
    GameTimer::Instance().SetRestoreWorldState(true);
    calls.clear();
    Send(1, {}, {{31, 1}});
    Frame(0.06);
    EXPECT_EQ(calls, (std::vector<std::string>{"spawner.Tick", "tick restore=0 left=0", "remainTime"}));
    EXPECT_EQ(GameTimer::Instance().frameCount, 1);
    EXPECT_EQ(manager->blackboard.remainFrame, 3598);
    GameTicker::Instance()->Remove(&probe);
}

TEST_F(BattleManagerTest, AnExceptionEndsTheGuardedPartButTheStepCountsDown)
{
    Ready();
    BattleManager* manager = Enter();
    struct Thrower : ITick {
        void Tick() override { throw std::runtime_error("tick"); }
    } thrower;
    ProbeTick probe;
    GameTicker::Instance()->Add(&thrower);
    GameTicker::Instance()->Add(&probe);
    calls.clear();
    Send(1);
    Frame(0.06);
    EXPECT_EQ(calls, (std::vector<std::string>{"spawner.Tick"}));
    EXPECT_EQ(manager->blackboard.remainFrame, 3599);
    GameTicker::Instance()->Remove(&thrower);
    GameTicker::Instance()->Remove(&probe);
}

TEST_F(BattleManagerTest, TheBattleEndsInItsLastStepWithOneResult)
{
    Ready();
    BattleManager* manager = Enter();
    int ends = 0;
    struct End {
        int* count;
        void On() { ++*count; }
    } end{&ends};
    Messenger::AddListener(MessengerType::BattleEnd, &end, &End::On);
    std::vector<std::int32_t> endedAt;
    struct EndStep {
        std::vector<std::int32_t>* at;
        void On() { at->push_back(GameTimer::Instance().frameCount); }
    } endStep{&endedAt};
    Messenger::AddListener(MessengerType::BattleEnd, &endStep, &EndStep::On);

    Send(1, {{31, 5}});
    Send(3600); // one more than the room lasts
    ASSERT_TRUE(RunUntil([&] { return manager->battleEnd(); }));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endedAt, std::vector<std::int32_t>{3600});
    EXPECT_EQ(manager->blackboard.remainFrame, 0);
    // 180 s less 3600 steps of raw 3276: the judge counts steps, not time.
    EXPECT_EQ(manager->blackboard.remainTime.GetRaw(), 2880);
    EXPECT_FALSE(manager->lockstepHeart->Running());
    ASSERT_EQ(SentOf<gateproto::SendGameResultReq>(), 1);
    const auto* report = LastSent<gateproto::SendGameResultReq>();
    EXPECT_EQ(report->session_id(), "session");
    ASSERT_EQ(report->results_size(), 1);
    EXPECT_EQ(report->results(0).role_id(), 31u);
    EXPECT_EQ(report->results(0).rank(), 1u);
    // The driver is shut down and let go of; the last frame was never taken.
    EXPECT_EQ(DataCenter::lockstepDriver, nullptr);
    EXPECT_TRUE(driver->HasBucket());
    EXPECT_FALSE(DataCenter::BattleReconnection().ReconnectInBattle);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "StopMusic"), calls.end());

    // A second end and a step after the end change nothing.
    manager->BattleEnd();
    Messenger::Broadcast<>(MessengerType::LockstepTick);
    for (int i = 0; i < 10; ++i)
        Frame(0.25);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(SentOf<gateproto::SendGameResultReq>(), 1);
    EXPECT_EQ(manager->blackboard.remainTime.GetRaw(), 2880);
    EXPECT_EQ(GameTimer::Instance().frameCount, 3600);
}

TEST_F(BattleManagerTest, OperationsOfUnknownPlayersAndQuickChatWithoutScreenAreIgnored)
{
    Ready();
    BattleManager* manager = Enter();
    Send(1, {{31, 5}}, {{77, 0}, {31, 203}, {31, 100}});
    Frame(0.06);
    EXPECT_EQ(manager->blackboard.remainFrame, 3599);
    BattleHooks::BattleUIExists = [] { return true; };
    BattleHooks::BattleUIHandleMessage = [](Player& p, std::uint32_t code) {
        Call("chat " + std::to_string(p.id) + " " + std::to_string(code));
    };
    calls.clear();
    Send(1, {}, {{31, 203}});
    Frame(0.06);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "chat 31 203"), calls.end());
}

TEST_F(BattleManagerTest, TheSceneGoingShutsTheDriverDownAndLowersTheSilentFlag)
{
    Ready();
    Enter();
    DataCenter::BattleReconnection().ReconnectInBattle = true;
    EXPECT_TRUE(KestrowPhysics::Settings::Silent);
    openWindow = "ResurrectionUI";
    Engine::Destroy(BattleManager::Instance()->gameObject());
    Frame();
    EXPECT_FALSE(BattleManager::Valid());
    EXPECT_EQ(DataCenter::lockstepDriver, nullptr);
    EXPECT_FALSE(DataCenter::BattleReconnection().ReconnectInBattle);
    EXPECT_FALSE(KestrowPhysics::Settings::Silent);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "HideWindow ResurrectionUI"), calls.end());
    // Frames that arrive now reach no driver.
    Send(2);
    EXPECT_FALSE(driver->HasBucket());
}

struct RoomLength {
    int roomTime;
    int framesInterval;
    int remainFrame;
};

class RemainFrameTest : public ::testing::TestWithParam<RoomLength> {};

TEST_P(RemainFrameTest, StepsOfARoomAreItsTimeOverTheIntervalRoundedUp)
{
    const RoomLength& c = GetParam();
    BattleBlackboard board;
    board.Initialize(c.roomTime, c.framesInterval);
    EXPECT_EQ(board.remainTime, DFloat(c.roomTime));
    EXPECT_EQ(board.remainFrame, c.remainFrame);
    // The clock never goes below 0, and reaches it at the last step at the latest.
    const DFloat step(static_cast<float>(c.framesInterval) / 1000.0f);
    for (int i = 0; i < c.remainFrame; ++i) {
        board.UpdateRemainTime(step);
        ASSERT_GE(board.remainTime, DFloat::Zero);
    }
    EXPECT_EQ(board.remainFrame, 0);
    if (c.framesInterval == 66) {
        EXPECT_EQ(board.remainTime, DFloat::Zero);
    }
    board.UpdateRemainTime(step);
    EXPECT_EQ(board.remainFrame, 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RemainFrameTest,
                         ::testing::Values(RoomLength{180, 50, 3600}, RoomLength{180, 66, 2728},
                                           RoomLength{240, 50, 4800}, RoomLength{1, 300, 4}),
                         [](const ::testing::TestParamInfo<RoomLength>& room) {
                             return std::to_string(room.param.roomTime) + "s_" +
                                    std::to_string(room.param.framesInterval) + "ms";
                         });

TEST(BattleBlackboardTest, ANonPositiveIntervalKeepsTheMadeLength)
{
    Engine::Debug::SetEchoToStderr(false);
    BattleBlackboard board;
    board.Initialize(180, 0);
    EXPECT_EQ(board.remainFrame, 15000);
    board.Initialize(180, -50);
    EXPECT_EQ(board.remainFrame, 15000);
    EXPECT_TRUE(board.UpdateHighestScore(5));
    EXPECT_FALSE(board.UpdateHighestScore(5));
    EXPECT_EQ(board.highestScore, 5);
    Engine::Debug::SetEchoToStderr(true);
}

} // namespace
} // namespace battletest

namespace battletest {
namespace {

TEST_F(BattleManagerTest, TheRecordHoldsTheBlackboardAndRestoresIt)
{
    Ready();
    BattleManager* manager = Enter();
    manager->blackboard.remainTime = DFloat::FromRaw(2880);
    manager->blackboard.remainFrame = 17;
    manager->blackboard.highestScore = 40;
    std::unique_ptr<IMemento> record = manager->Record();
    const auto* memento = dynamic_cast<const BattleManagerMemento*>(record.get());
    ASSERT_NE(memento, nullptr);
    EXPECT_EQ(memento->remainTime.GetRaw(), 2880);
    EXPECT_EQ(memento->remainFrame, 17);
    EXPECT_EQ(memento->highestScore, 40);
    manager->blackboard = BattleBlackboard{};
    manager->Restore(*record);
    EXPECT_EQ(manager->blackboard.remainTime.GetRaw(), 2880);
    EXPECT_EQ(manager->blackboard.remainFrame, 17);
    EXPECT_EQ(manager->blackboard.highestScore, 40);
    EXPECT_THROW(manager->Restore(IMemento{}), std::invalid_argument);
}

} // namespace
} // namespace battletest
