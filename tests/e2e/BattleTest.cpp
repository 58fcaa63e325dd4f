// Battles of the client against the real loopback server: matching, the
// ready notice loading the map, frame notices through the driver and the
// heart into the battle manager, a dropped connection and the manager's
// rejoin, the manager's result report.
#include <gtest/gtest.h>

#include "E2eSupport.h"
#include "app/HeadlessClient.h"
#include "battle/BattleManager.h"
#include "battle/GameTimer.h"
#include "battle/LockstepHeart.h"
#include "battle/player/PlayerManager.h"
#include "core/Messenger.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_room_template.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "gateproto/gateproto.pb.h"
#include "network/NetworkManager.h"

namespace E2e {
namespace {

using Network::NetworkManager;

constexpr std::uint32_t kSoloRoom = 1001;
// FramesInterval 50 ms and FramesNum 5 in the defaults file.
constexpr int kFramesNum = 5;
constexpr int kInnerFramesPerSecond = 20;

int gSteps = 0;
void CountStep() { ++gSteps; }

class BattleTest : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        gSteps = 0;
        Messenger::AddListener(MessengerType::LockstepTick, &CountStep);
        readyToken = DataCenter::OnReadyIn.Add([this] { ++readyNotices; });
        // Subscribed before any driver: sees every numbered frame first.
        framesToken = DataCenter::OnSendFrames.Add([this](int serverFrame, DataCenter::FrameQueue& frames) {
            serverFrames.push_back(serverFrame);
            for (const auto& bucket : frames)
                innerFrames.push_back(bucket->frame);
        });
        lostToken = NetworkManager::OnNetworkError.Add([this](Network::ProtocolDataType) { ++connectionsLost; });
    }

    void TearDown() override
    {
        Messenger::RemoveListener(MessengerType::LockstepTick, MessengerListener<>(&CountStep));
        DataCenter::OnReadyIn.Remove(readyToken);
        DataCenter::OnSendFrames.Remove(framesToken);
        NetworkManager::OnNetworkError.Remove(lostToken);
        ClientTest::TearDown();
    }

    void SendMatch(std::uint32_t roomId, std::uint32_t frameId, bool needResponse)
    {
        auto match = std::make_shared<gateproto::PlayerMatchReq>();
        match->set_room_id(roomId);
        match->set_session_id(DataCenter::sessionId);
        match->set_frame_id(frameId);
        NetworkManager::SendRequest(DataCenter::protocolDataType, match, needResponse);
    }

    // The ready notice loaded the map; its battle manager sets up in the next
    // frame. The server's rooms are shortened, so the battle's step count is
    // too (less the steps that may already have run).
    void StartBattle(int steps)
    {
        ASSERT_TRUE(HeadlessClient::RunUntil(
            [] { return BattleManager::Valid() && BattleManager::Instance()->lockstepHeart; }, kPatience));
        manager = BattleManager::Instance();
        heart = manager->lockstepHeart.Get();
        driver = DataCenter::lockstepDriver;
        manager->blackboard.remainFrame = steps - GameTimer::Instance().frameCount;
    }

    BattleManager* manager = nullptr;
    LockstepHeart* heart = nullptr;
    std::shared_ptr<IDriver> driver;
    int readyNotices = 0;
    int connectionsLost = 0;
    std::vector<int> serverFrames;
    std::vector<int> innerFrames;

private:
    std::uint64_t readyToken = 0;
    std::uint64_t framesToken = 0;
    std::uint64_t lostToken = 0;
};

std::vector<int> Range(int first, int last)
{
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

TEST_F(BattleTest, FramesAreNumberedQueuedAndSteppedOncePerInnerFrame)
{
    const int seconds = 2;
    const int total = seconds * kInnerFramesPerSecond;
    auto server = StartServer({"--new-player-guide-end", "1", "--room-time", std::to_string(seconds)});
    ASSERT_TRUE(server);
    ASSERT_EQ(LogIn(*server), true);

    SendMatch(kSoloRoom, 0, true);
    ASSERT_TRUE(HeadlessClient::RunUntil([this] { return readyNotices == 1; }, kPatience));
    EXPECT_EQ(DataCenter::UIBlackBoard().SelectedRoomId(), static_cast<int>(kSoloRoom));
    EXPECT_EQ(DataCenter::UIBlackBoard().MapName, "Map_Grassland");
    ASSERT_TRUE(DataCenter::lockstepDriver);
    // The player alone, without the room's bots, so that it places first.
    const auto& room = DataCenter::UIBlackBoard().SelectedRoomCSV();
    ASSERT_TRUE(room);
    struct NoBots {
        std::shared_ptr<CSV_b_room_template> row;
        int initAI;
        int aiMax;
        ~NoBots()
        {
            row->InitAI = initAI;
            row->AIMax = aiMax;
        }
    } noBots{room, room->InitAI, room->AIMax};
    room->InitAI = 0;
    room->AIMax = 0;
    std::optional<DivisionChangeInfo> change;
    auto token = DataCenter::OnDivisionChange.Add([&](const DivisionChangeInfo& info) { change = info; });
    StartBattle(total);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Map_Grassland");

    ASSERT_TRUE(HeadlessClient::RunUntil([this] { return manager->battleEnd(); }, kPatience));
    // Every server frame once, in order, and its inner frames numbered on.
    EXPECT_EQ(serverFrames, Range(1, total / kFramesNum));
    EXPECT_EQ(innerFrames, Range(1, total));
    EXPECT_EQ(driver->ReceivedFrame(), total);
    // One step per inner frame, and the battle clock counted each.
    EXPECT_EQ(gSteps, total);
    EXPECT_EQ(GameTimer::Instance().frameCount, total);
    EXPECT_FALSE(driver->HasBucket());
    // The manager let go of the driver.
    EXPECT_EQ(DataCenter::lockstepDriver, nullptr);
    // The local player entered through the first frame.
    ASSERT_NE(PlayerManager::Instance()->localPlayer, nullptr);
    EXPECT_EQ(PlayerManager::Instance()->GetPlayerCount(), 1);

    // The manager's result report: rank 1 of the room, no bursts or kills.
    ASSERT_TRUE(HeadlessClient::RunUntil([&] { return change.has_value(); }, kPatience));
    DataCenter::OnDivisionChange.Remove(token);
    // Division 1: a star for a place in the first three and one more for the
    // first; 60 coins for the first place; 60 experience, doubled in the
    // period's first battles.
    EXPECT_EQ(change->starChange, 2);
    EXPECT_EQ(change->newInfo.addCoin, 60);
    EXPECT_EQ(change->newInfo.addExp, 120);
    EXPECT_EQ(DataCenter::totalStar, 2);
    EXPECT_EQ(DataCenter::MetaData().GoldCoin(), 60u);
}

TEST_F(BattleTest, DroppedPeerRejoinsAndGetsTheMissingFrames)
{
    const int seconds = 3;
    const int total = seconds * kInnerFramesPerSecond;
    auto server =
        StartServer({"--new-player-guide-end", "1", "--room-time", std::to_string(seconds), "--drop-at-frame", "3"});
    ASSERT_TRUE(server);
    ASSERT_EQ(LogIn(*server), true);
    SendMatch(kSoloRoom, 0, true);
    ASSERT_TRUE(HeadlessClient::RunUntil([this] { return readyNotices == 1; }, kPatience));
    StartBattle(total);

    // The manager stops, logs in again and asks for the room from the last
    // server frame received; the server pushes on meanwhile.
    ASSERT_TRUE(HeadlessClient::RunUntil([this] { return connectionsLost > 0; }, kPatience));
    EXPECT_TRUE(manager->Reconnecting());
    const std::size_t seenBeforeRejoin = serverFrames.size();
    EXPECT_EQ(serverFrames, Range(1, 3));
    ASSERT_TRUE(HeadlessClient::RunUntil([this] { return readyNotices == 2; }, kPatience));
    EXPECT_FALSE(manager->Reconnecting());
    EXPECT_FALSE(DataCenter::BattleReconnection().ReconnectInBattle);
    EXPECT_TRUE(heart->Running());

    ASSERT_TRUE(HeadlessClient::RunUntil([this] { return manager->battleEnd(); }, kPatience));
    // The ready notice of the rejoin brought the frames after server frame
    // 3, which were pushed while the client was away.
    ASSERT_GT(serverFrames.size(), seenBeforeRejoin);
    EXPECT_EQ(serverFrames[seenBeforeRejoin], 4);
    // No frame is missing: the driver takes only the next number in order.
    EXPECT_EQ(driver->ReceivedFrame(), total);
    EXPECT_EQ(gSteps, total);
    EXPECT_EQ(connectionsLost, 1);
}

} // namespace
} // namespace E2e
