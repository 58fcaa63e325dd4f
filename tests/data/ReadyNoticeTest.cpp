/*
 * Sends ready notices (command 517), match answers (510) and room time-outs (519) through the
 * network dispatch and checks what reached the blackboard, the hand-over and the driver. The
 * fixture gives the hand-over a recording driver, so a notice that starts a battle leaves it in
 * DataCenter::lockstepDriver, started and subscribed to OnSendFrames. The store and the hooks are
 * global, and the base fixture resets them around each test. Dispatch runs the handlers before it
 * returns, so expectations can follow it directly.
 */
#include "StoreTestSupport.h"

#include "random/BattleRandom.h"

#include "gateproto/gateproto.pb.h"

#include <climits>

namespace {

using storetest::StoreTest;

// A driver that records its start and the frames it is handed.
class RecordingDriver : public IDriver {
public:
    std::vector<int> startups;
    // Counts calls, not effective shutdowns. The destructor adds one more, so read it while
    // something still holds the driver.
    int shutdowns = 0;
    std::vector<std::int32_t> frames;
    std::optional<decltype(DataCenter::OnSendFrames)::Token> token;

    // The subscribed handler captures this as a raw pointer, so the subscription has to end before
    // the object does. Inside a destructor the virtual call resolves to this class's own Shutdown.
    ~RecordingDriver() override { Shutdown(); }
    void Startup(int passed) override
    {
        startups.push_back(passed);
        // The queue comes by reference and is emptied here, so a subscriber called later finds no
        // frames. An old driver left subscribed would therefore take frames meant for the new one.
        token = DataCenter::OnSendFrames.Add([this](int, DataCenter::FrameQueue& queue) {
            while (!queue.empty()) {
                // Read before the next line, which moves the bucket away and leaves an emptied
                // pointer for the pop to drop.
                frames.push_back(queue.front()->frame);
                BucketMessage::Despawn(std::move(queue.front()));
                queue.pop_front();
            }
        });
    }
    void Shutdown() override
    {
        ++shutdowns;
        if (token)
            DataCenter::OnSendFrames.Remove(*token);
        // With the token cleared, a second Shutdown, such as the destructor's after an explicit
        // one, skips the removal.
        token.reset();
    }
    bool HasBucket() override { return false; }
    BucketMessage::Ptr CurrentBucket() override { return nullptr; }
    bool IsEnd() override { return false; }
    float CalculateInterval(float normal, float) override { return normal; }
    bool IsReachPassed() override { return false; }
    bool IsInPassed() override { return false; }
    float GetReachProgress() override { return 1.0f; }
    int ReceivedFrame() override { return 0; }
};

class ReadyNoticeTest : public StoreTest {
protected:
    void SetUp() override
    {
        // Must come first: it creates handOver, which the next line goes through.
        StoreTest::SetUp();
        handOver->makeDriver = [] { return std::make_shared<RecordingDriver>(); };
        Listen(DataCenter::OnReadyIn, [this] { ++readyIn; });
        Listen(DataCenter::OnEnterBattleError, [this] { ++enterErrors; });
    }

    // By default a playable notice, since map 2 and room 1001 have rows in the test tables. The
    // score (Bo, 90) and the crown (Cy, 6) differ, so a test can tell which one the store took.
    static std::shared_ptr<gateproto::ReadyIn> Notice(std::uint32_t roomId = 1001, std::uint32_t mapId = 2)
    {
        auto notice = std::make_shared<gateproto::ReadyIn>();
        notice->set_frame_num(7);
        notice->set_mapid(mapId);
        notice->set_random(4242);
        notice->set_room_id(roomId);
        notice->set_score_name("Bo");
        notice->set_score(90);
        notice->set_crown_name("Cy");
        notice->set_crown(6);
        return notice;
    }

    // One network frame becomes one driver frame per inner frame. At five per network frame, id 2
    // stands for frames (2 - 1) * 5 + 1 = 6 up to 10.
    static void AddFrame(gateproto::ReadyIn& notice, std::uint64_t id, int inner)
    {
        gateproto::Frame* frame = notice.add_frames();
        frame->set_frameid(id);
        for (int i = 0; i < inner; ++i)
            frame->add_inner_frames();
    }

    RecordingDriver* Driver() const { return dynamic_cast<RecordingDriver*>(DataCenter::lockstepDriver.get()); }

    int readyIn = 0;
    int enterErrors = 0;
};

TEST_F(ReadyNoticeTest, NewBattleIsHandedOverToTheBattle)
{
    auto notice = Notice(1002);
    AddFrame(*notice, 1, 5); // frames of a new battle come as frame notices
    auto* bot = notice->add_ai_list();
    bot->set_roleid(900);
    bot->set_name("Bot");
    bot->set_division(3);
    bot->set_star(8);
    bot->set_character(1001);
    // A leftover snapshot: the notice brings no state bytes and has to clear it, which an empty
    // starting value could not show.
    DataCenter::mementoBytes = "old";

    Dispatch(517, notice);

    EXPECT_EQ(hiddenWindows, std::vector<std::string>{"NetworkBusyUI"});
    ASSERT_NE(Driver(), nullptr);
    EXPECT_EQ(Driver()->startups, std::vector<int>{7});
    EXPECT_TRUE(Driver()->frames.empty());
    EXPECT_EQ(handOver->judges, 1);
    GUIDataBlackBoard& board = DataCenter::UIBlackBoard();
    EXPECT_EQ(board.SelectedRoomId(), 1002);
    EXPECT_EQ(board.SelectedRoomType(), PbCommon::E_Room_Single);
    EXPECT_EQ(board.MapName, "Map_CandyTown");
    EXPECT_EQ(board.BattleMode, LevelMode::Normal);
    EXPECT_FALSE(DataCenter::mementoBytes.has_value());
    EXPECT_TRUE(handOver->restoreStates.empty());
    EXPECT_EQ(BattleRandom::Instance().GetSeed(), 4242);
    EXPECT_TRUE(handOver->practiceSeeds.empty());
    // Crown room: today's best is the crown count.
    EXPECT_EQ(DataCenter::TodayHighest(), 6u);
    EXPECT_EQ(DataCenter::TodayHighestName(), "Cy");
    ASSERT_EQ(board.aiRealData.dataQueue.size(), 1u);
    const AIReal& real = board.aiRealData.dataQueue.front();
    EXPECT_EQ(real.playerId, 900u);
    EXPECT_EQ(real.nickname, "Bot");
    EXPECT_EQ(real.divisionCsvId, 3);
    EXPECT_EQ(real.star, 8);
    EXPECT_EQ(real.characterId, 1001u);
    EXPECT_EQ(readyIn, 1);
    EXPECT_EQ(enterErrors, 0);
}

TEST_F(ReadyNoticeTest, SnapshotAndPracticeRoomVariants)
{
    struct Case {
        std::uint32_t roomId;
        std::optional<std::string> stateBytes;
        bool restore;
        bool practice;
    };
    // The rows share one store, so their order matters: the fourth follows a row that left a
    // snapshot and must find it cleared. An empty state string counts as no snapshot. Room 3001
    // has type 3 in the room table and gets the practice set-up, with or without a restore.
    const std::vector<Case> cases = {
        {1001, std::nullopt, false, false},
        {1001, std::string(), false, false},
        {1001, std::string("\x1f\x8b snapshot", 11), true, false},
        {3001, std::nullopt, false, true},
        {3001, std::string("z", 1), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.roomId << " " << c.stateBytes.value_or("<none>"));
        handOver->restoreStates.clear();
        handOver->practiceSeeds.clear();
        auto notice = Notice(c.roomId);
        if (c.stateBytes)
            notice->set_state_bytes(*c.stateBytes);
        Dispatch(517, notice);
        EXPECT_EQ(DataCenter::mementoBytes.has_value(), c.restore);
        if (c.restore) {
            EXPECT_EQ(*DataCenter::mementoBytes, *c.stateBytes);
        }
        EXPECT_EQ(handOver->restoreStates, c.restore ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_EQ(handOver->practiceSeeds,
                  c.practice ? std::vector<std::uint32_t>{4242} : std::vector<std::uint32_t>{});
    }
}

TEST_F(ReadyNoticeTest, BotProfilesSkipPlayersAlreadyInTheRoster)
{
    auto notice = Notice();
    for (std::uint32_t id : {11u, 12u, 13u})
        notice->add_ai_list()->set_roleid(id);
    Dispatch(517, notice);
    // A second battle's notice replaces the profiles.
    notice->clear_ai_list();
    for (std::uint32_t id : {21u, 22u, 23u})
        notice->add_ai_list()->set_roleid(id);
    Dispatch(517, notice);

    // The roster is filled after both notices, so the filtering happens in GetOneData. The queue
    // then holds 21, 22 and 23; the first two are passed over, 23 is returned and the next call
    // finds nothing. Had 11 to 13 been kept, one of them would turn up here.
    handOver->roster = {21, 22};
    AIRealInfo& bots = DataCenter::UIBlackBoard().aiRealData;
    auto first = bots.GetOneData();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->playerId, 23u);
    EXPECT_FALSE(bots.GetOneData().has_value());
}

TEST_F(ReadyNoticeTest, ANewBattleShutsThePreviousDriverDown)
{
    Dispatch(517, Notice());
    // Holding the old driver keeps its destructor from running and adding to the count, so the
    // single shutdown checked below is the store's own call.
    std::shared_ptr<IDriver> previous = DataCenter::lockstepDriver;
    Dispatch(517, Notice());
    EXPECT_EQ(dynamic_cast<RecordingDriver&>(*previous).shutdowns, 1);
    ASSERT_NE(DataCenter::lockstepDriver, previous);

    // Only the new driver takes the frames.
    auto frames = std::make_shared<gateproto::NTFSendFrames>();
    frames->add_frames()->set_frameid(1);
    frames->mutable_frames(0)->add_inner_frames();
    Dispatch(524, frames);
    EXPECT_TRUE(dynamic_cast<RecordingDriver&>(*previous).frames.empty());
    EXPECT_EQ(Driver()->frames, std::vector<std::int32_t>{1});
}

TEST_F(ReadyNoticeTest, PlayedFrameCountBeyondTheFrameRangeIsClamped)
{
    auto notice = Notice();
    // This is 4294967280, above INT_MAX (2147483647). Startup takes an int, and a plain conversion
    // would hand it -16.
    notice->set_frame_num(0xFFFFFFF0u);
    Dispatch(517, notice);
    ASSERT_NE(Driver(), nullptr);
    EXPECT_EQ(Driver()->startups, std::vector<int>{INT_MAX});
}

TEST_F(ReadyNoticeTest, UnknownMapIsAnEnterBattleError)
{
    Dispatch(517, Notice(1001, 1));
    std::shared_ptr<IDriver> running = DataCenter::lockstepDriver;
    handOver->drivers.clear();

    // Map 99 has no row in the map table. The notice is turned down before a driver is requested,
    // so the running battle keeps its driver and map name, while the busy window is hidden for
    // both notices.
    Dispatch(517, Notice(1001, 99));

    EXPECT_EQ(enterErrors, 1);
    EXPECT_EQ(waitingRemoved, 1);
    EXPECT_EQ(readyIn, 1); // only the first notice
    EXPECT_TRUE(handOver->drivers.empty());
    EXPECT_EQ(DataCenter::lockstepDriver, running);
    EXPECT_EQ(DataCenter::UIBlackBoard().MapName, "Map_Grassland");
    EXPECT_EQ(hiddenWindows.size(), 2u);
}

TEST_F(ReadyNoticeTest, RejoinPassesTheFramesToTheRunningDriver)
{
    Dispatch(517, Notice(1001, 1));
    RecordingDriver* driver = Driver();
    ASSERT_NE(driver, nullptr);
    const int judges = handOver->judges;
    // Turns the next notice from a new battle into a rejoin. It is set after the first notice,
    // which has to create the driver that the rejoin feeds.
    DataCenter::BattleReconnection().ReconnectInBattle = true;
    // Overwrites the 4242 of the first notice, so finding 1 later shows that the rejoin's 99 was
    // not applied.
    BattleRandom::Instance().Initialize(1);

    auto rejoin = Notice(1002, 2);
    rejoin->set_random(99);
    rejoin->set_state_bytes("snapshot");
    rejoin->add_ai_list()->set_roleid(5);
    AddFrame(*rejoin, 2, 5);
    Dispatch(517, rejoin);

    EXPECT_EQ(DataCenter::lockstepDriver.get(), driver);
    EXPECT_EQ(driver->frames, (std::vector<std::int32_t>{6, 7, 8, 9, 10}));
    EXPECT_EQ(handOver->judges, judges);
    EXPECT_EQ(DataCenter::UIBlackBoard().MapName, "Map_Grassland");
    EXPECT_FALSE(DataCenter::mementoBytes.has_value());
    EXPECT_TRUE(handOver->restoreStates.empty());
    EXPECT_EQ(BattleRandom::Instance().GetSeed(), 1);
    EXPECT_TRUE(DataCenter::UIBlackBoard().aiRealData.dataQueue.empty());
    // What a rejoin does change.
    EXPECT_EQ(DataCenter::UIBlackBoard().SelectedRoomId(), 1002);
    EXPECT_EQ(DataCenter::todayHighestScoreName, "Bo");
    EXPECT_EQ(readyIn, 2);

    // Without frames only those change.
    driver->frames.clear();
    Dispatch(517, Notice(1001, 2));
    EXPECT_TRUE(driver->frames.empty());
    EXPECT_EQ(DataCenter::UIBlackBoard().SelectedRoomId(), 1001);
    EXPECT_EQ(readyIn, 3);
}

TEST_F(ReadyNoticeTest, FailedNoticeOnlyHidesTheBusyWindow)
{
    // Dispatch drops the response when the result is not 0, so the handler gets the code without a
    // notice to read.
    Dispatch(517, Notice(), nullptr, 10517);
    EXPECT_EQ(hiddenWindows, std::vector<std::string>{"NetworkBusyUI"});
    EXPECT_EQ(DataCenter::lockstepDriver, nullptr);
    EXPECT_EQ(DataCenter::UIBlackBoard().SelectedRoomId(), 0);
    EXPECT_EQ(readyIn, 0);
}

TEST_F(ReadyNoticeTest, MatchFailureAndRoomTimeoutAreEnterBattleErrors)
{
    Dispatch(510, Make<gateproto::PlayerMatchRsp>()); // success: nothing
    EXPECT_EQ(enterErrors, 0);
    // For a match the failed answer is the error; for a time-out it is the notice that arrives
    // intact. That makes two errors out of the four messages.
    Dispatch(510, nullptr, nullptr, 10510);
    Dispatch(519, Make<gateproto::RoomTimeout>());
    Dispatch(519, nullptr, nullptr, 10519); // a failed time-out notice: nothing
    EXPECT_EQ(enterErrors, 2);
    EXPECT_EQ(waitingRemoved, 2);
}

// A step interval the heart could never consume.
class UnusableIntervalReadyTest : public ReadyNoticeTest, public ::testing::WithParamInterface<int> {
protected:
    // The base SetUp calls this when it writes the defaults file. By then the object is fully
    // constructed, so the override and GetParam apply.
    int FramesInterval() const override { return GetParam(); }
};

TEST_P(UnusableIntervalReadyTest, IsAnEnterBattleError)
{
    storetest::LogCapture log;
    Dispatch(517, Notice());
    // The notice has a known map and room, so the interval alone stops the battle, before a driver
    // is requested.
    EXPECT_EQ(enterErrors, 1);
    EXPECT_EQ(waitingRemoved, 1);
    EXPECT_EQ(readyIn, 0);
    EXPECT_TRUE(handOver->drivers.empty());
    EXPECT_EQ(DataCenter::lockstepDriver, nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "FramesInterval"), 1u);
}

INSTANTIATE_TEST_SUITE_P(FramesInterval, UnusableIntervalReadyTest, ::testing::Values(0, -1));

} // namespace
