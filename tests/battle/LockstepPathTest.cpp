// From the gate server's answers to simulation steps: the ready notice and
// frame notices go through the network layer's dispatch, the data store sets
// the battle up, and the heart steps the battle once per frame.
#include "HeartTestSupport.h"
#include "battle/BattleHooks.h"

#include "battle/BattleHandOver.h"
#include "battle/BattleManager.h"
#include "battle/GameTicker.h"
#include "battle/GameTimer.h"
#include "battle/NetworkSimulation.h"
#include "battle/player/PlayerManager.h"
#include "random/BattleRandom.h"

#include "gateproto/gateproto.pb.h"

#include <cstdlib>

namespace {

struct Tick {
    std::int64_t renderedFrame;
    std::int32_t clockSteps;
};

class Progress : public IGameFastprocess {
public:
    void SetProgress(float progress) override { values.push_back(progress); }
    std::vector<float> values;
};

class LockstepPathTest : public hearttest::HeartTest {
protected:
    void SetUp() override
    {
        HeartTest::SetUp();
        BattleHandOver::Install();
        GameTimer::Instance().SetRestoreWorldState(false);
        BattleRandom::Instance().Initialize(1);
    }
    void TearDown() override
    {
        BattleHooks::ResetToDefaults();
        HeartTest::TearDown();
    }
    int FramesInterval() const override { return framesInterval; }

    void LogIn()
    {
        auto data = std::make_shared<gateproto::PlayerDataRsp>();
        data->set_server_time(5000);
        quorveldb::PlayerData* player = data->mutable_player_data();
        player->set_name("Dee");
        player->set_division(2);
        player->set_star_num(4);
        player->set_icon(9);
        player->set_coin(300);
        player->set_character_id(1002);
        player->set_balloon_id(2001);
        player->set_fly_id(3001);
        player->set_dash_id(4001);
        Dispatch(508, data);
        DataCenter::MetaData().RoleId = 31;
    }

    static std::shared_ptr<gateproto::ReadyIn> Ready(std::uint32_t roomId, std::uint32_t played)
    {
        auto notice = std::make_shared<gateproto::ReadyIn>();
        notice->set_frame_num(played);
        notice->set_mapid(1);
        notice->set_random(77);
        notice->set_room_id(roomId);
        return notice;
    }

    // Server frames from `first` on, five inner frames each; the first inner
    // frame of server frame 1 brings the local player in with seed 555.
    static std::shared_ptr<gateproto::NTFSendFrames> Frames(std::uint64_t first, int count)
    {
        auto notice = std::make_shared<gateproto::NTFSendFrames>();
        for (std::uint64_t id = first; id < first + static_cast<std::uint64_t>(count); ++id) {
            gateproto::Frame* frame = notice->add_frames();
            frame->set_frameid(id);
            for (int i = 0; i < 5; ++i) {
                gateproto::InnerFrame* inner = frame->add_inner_frames();
                gateproto::Input* input = inner->add_inputs();
                input->set_roleid(31);
                input->set_input(static_cast<std::uint32_t>(i % 2));
                if (id == 1 && i == 0) {
                    gateproto::Entry* entry = inner->add_entries();
                    entry->set_roleid(31);
                    entry->set_name("Dee");
                    entry->set_random(555);
                }
            }
        }
        return notice;
    }

    // The battle map's manager, roster and tick list; the manager sets the
    // battle up (and adds the heart) at its start, before its first frame.
    void EnterBattle()
    {
        battle->AddComponent<GameTicker>();
        battle->AddComponent<PlayerManager>();
        manager = battle->AddComponent<BattleManager>();
        manager->Initialize();
        heart = manager->lockstepHeart.Get();
        Messenger::AddListener(MessengerType::LockstepTick, this, &LockstepPathTest::OnTick);
    }

    void OnTick() { ticks.push_back({Engine::Time::FrameCount(), GameTimer::Instance().frameCount}); }

    void Render(int frames)
    {
        for (int i = 0; i < frames; ++i)
            Frame(1.0 / 60.0);
    }

    int framesInterval = 50;
    BattleManager* manager = nullptr;
    std::vector<Tick> ticks;
};

class ConfiguredIntervalTest : public LockstepPathTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        framesInterval = GetParam();
        LockstepPathTest::SetUp();
    }
};

TEST_P(ConfiguredIntervalTest, EveryFrameOfTheServerIsOneStepAtTheConfiguredInterval)
{
    LogIn();
    Dispatch(517, Ready(1001, 0));
    ASSERT_NE(dynamic_cast<DriverNormal*>(DataCenter::lockstepDriver.get()), nullptr);
    EnterBattle();

    // One frame notice per five intervals, as the gate server sends them.
    const int spacing = GetParam() * 60 / 1000;
    for (std::uint64_t notice = 1; notice <= 3; ++notice) {
        Dispatch(524, Frames(notice, 1));
        Render(5 * spacing);
    }
    Render(60); // no frames: no steps

    // Fifteen inner frames: fifteen steps, one normal interval of battle time each.
    ASSERT_EQ(ticks.size(), 15u);
    const DFloat step = DFloat(static_cast<float>(GetParam()) / 1000.0f);
    EXPECT_EQ(GameTimer::Instance().frameCount, 15);
    EXPECT_EQ(GameTimer::Instance().gameTime, DFloat(15) * step);
    // At 60 rendered frames a second a step comes every 3 frames at 50 ms and
    // every 6 at 100 ms.
    EXPECT_EQ(ticks[0].renderedFrame, spacing);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ticks[i].clockSteps, static_cast<std::int32_t>(i + 1));
        if (i > 0) {
            EXPECT_EQ(ticks[i].renderedFrame - ticks[i - 1].renderedFrame, spacing);
        }
    }
    // The entry of the first frame reseeded the battle's generator.
    EXPECT_EQ(BattleRandom::Instance().GetSeed(), 555);
    EXPECT_EQ(manager->blackboard.remainFrame, 180 * 1000 / GetParam() - 15);
    EXPECT_EQ(DataCenter::lockstepDriver->ReceivedFrame(), 15);
    EXPECT_FALSE(DataCenter::lockstepDriver->HasBucket());

    // What the answers said stays in the store.
    EXPECT_EQ(DataCenter::MetaData().NikeName, "Dee");
    EXPECT_EQ(DataCenter::MetaData().GoldCoin(), 300u);
    EXPECT_EQ(DataCenter::divisionData().csvId, 2);
    EXPECT_EQ(DataCenter::divisionData().star, 1);
    EXPECT_EQ(DataCenter::UIBlackBoard().MapName, "Map_Grassland");
    EXPECT_EQ(DataCenter::UIBlackBoard().SelectedRoomId(), 1001);
}

INSTANTIATE_TEST_SUITE_P(FramesInterval, ConfiguredIntervalTest, ::testing::Values(50, 100));

TEST_F(LockstepPathTest, JoiningLateFastForwardsThroughThePlayedFrames)
{
    LogIn();
    auto progress = std::make_shared<Progress>();
    DataCenter::gameFastprocess = progress;
    Dispatch(517, Ready(1001, 5));
    EnterBattle();
    std::vector<std::size_t> reachedAt;
    struct Reach {
        std::vector<std::size_t>* at;
        std::vector<Tick>* ticks;
        void On() { at->push_back(ticks->size() + 1); } // during the step, before it is recorded
    } reach{&reachedAt, &ticks};
    Messenger::AddListener(MessengerType::BattleReachPassed, &reach, &Reach::On);

    Dispatch(524, Frames(1, 2));
    Render(1);
    // The five played frames run in the first rendered frame.
    EXPECT_EQ(ticks.size(), 5u);
    EXPECT_TRUE(reachedAt.empty());
    Render(3);
    EXPECT_EQ(ticks.size(), 6u);
    EXPECT_EQ(reachedAt, std::vector<std::size_t>{6});
    EXPECT_EQ(progress->values, (std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
    Render(30);
    EXPECT_EQ(ticks.size(), 10u);
    EXPECT_EQ(reachedAt.size(), 1u);
}

TEST_F(LockstepPathTest, TheJudgeEndsTheBattleInItsLastStep)
{
    LogIn();
    Dispatch(517, Ready(1001, 0));
    EnterBattle();
    manager->blackboard.remainFrame = 3;
    const std::shared_ptr<IDriver> driven = DataCenter::lockstepDriver;
    int ended = 0;
    struct End {
        int* count;
        void On() { ++*count; }
    } end{&ended};
    Messenger::AddListener(MessengerType::BattleEnd, &end, &End::On);

    Dispatch(524, Frames(1, 1));
    Render(60);
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(manager->battleEnd());
    EXPECT_FALSE(heart->Running());
    EXPECT_TRUE(driven->HasBucket()); // two frames never stepped
    // The manager shut the driver down and let go of it.
    EXPECT_EQ(DataCenter::lockstepDriver, nullptr);
}

TEST_F(LockstepPathTest, TheEndedBattleTakesNoMoreFrames)
{
    LogIn();
    Dispatch(517, Ready(1001, 0));
    EnterBattle();
    manager->blackboard.remainFrame = 3;
    const std::shared_ptr<IDriver> driven = DataCenter::lockstepDriver;
    Dispatch(524, Frames(1, 1));
    Render(60);
    ASSERT_TRUE(manager->battleEnd());
    EXPECT_TRUE(DataCenter::OnSendFrames.Empty());
    Dispatch(524, Frames(2, 1));
    EXPECT_EQ(driven->ReceivedFrame(), 5);
}

// Quitting the process after a ready notice, or in the middle of a battle,
// tears the static state down without touching anything already destroyed
// (the sanitizer build turns any such use into a failed exit).
TEST_F(LockstepPathTest, QuittingAfterAReadyNoticeIsClean)
{
    EXPECT_EXIT(
        {
            LogIn();
            Dispatch(517, Ready(1001, 0));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(LockstepPathTest, QuittingMidBattleIsClean)
{
    EXPECT_EXIT(
        {
            LogIn();
            Dispatch(517, Ready(1001, 0));
            EnterBattle();
            Dispatch(524, Frames(1, 2));
            Render(6);
            const bool stepped = !ticks.empty();
            // What quitting does first: every object goes, the battle's with it.
            Engine::FrameLoop::Shutdown();
            std::exit(stepped ? 0 : 3); // 3: the battle never stepped
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(LockstepPathTest, SnapshotHoldsTheClockForTheFirstStep)
{
    // The clock alone: no caretaker reads these bytes.
    BattleHooks::CaretakerInitialize = [] {};
    LogIn();
    auto ready = Ready(1001, 0);
    ready->set_state_bytes("snapshot");
    Dispatch(517, ready);
    EXPECT_TRUE(GameTimer::Instance().restoreWorld);
    EXPECT_EQ(DataCenter::mementoBytes, std::optional<std::string>("snapshot"));
    EnterBattle();
    Dispatch(524, Frames(1, 1));
    Render(3);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].clockSteps, 0);
    EXPECT_FALSE(GameTimer::Instance().restoreWorld);
    Render(3);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[1].clockSteps, 1);
}

TEST_F(LockstepPathTest, PracticeRoomSetsTheEmulationUpWithTheLocalEntry)
{
    LogIn();
    Dispatch(517, Ready(3001, 0));
    NetworkSimulation* simulation = NetworkSimulation::Instance();
    EXPECT_TRUE(simulation->started);
    EXPECT_EQ(simulation->frameCount, 1u);
    EXPECT_EQ(simulation->countPerPacket, 5);
    EXPECT_FLOAT_EQ(simulation->smallInterval, 0.05f);
    ASSERT_EQ(simulation->playerEntries.size(), 1u);
    const gateproto::Entry& entry = simulation->playerEntries[0];
    EXPECT_EQ(entry.roleid(), 31u);
    EXPECT_EQ(entry.random(), 77u);
    EXPECT_EQ(entry.name(), "Dee");
    EXPECT_EQ(entry.character(), 1002u);
    EXPECT_EQ(entry.balloon(), 2001u);
    EXPECT_EQ(entry.fly(), 3001u);
    EXPECT_EQ(entry.dash(), 4001u);
    EXPECT_EQ(entry.division(), 2u);
    EXPECT_EQ(entry.icon(), 9u);
    EXPECT_EQ(entry.star(), 4u);
    EXPECT_EQ(entry.color(), 0u);

    // A second practice battle starts afresh.
    Dispatch(517, Ready(3001, 0));
    EXPECT_EQ(simulation->playerEntries.size(), 1u);
}

} // namespace
