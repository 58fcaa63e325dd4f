// Battles of the client against the real loopback server: matching, the
// ready notice, frame notices through the driver and the heart, a dropped
// connection and the rejoin, results.
#include <gtest/gtest.h>

#include "E2eSupport.h"
#include "app/HeadlessClient.h"
#include "battle/GameTimer.h"
#include "battle/LockstepHeart.h"
#include "battle/NetworkBattleStep.h"
#include "core/Messenger.h"
#include "data/DataCenter.h"
#include "engine/GameObject.h"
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
        NetworkBattleStep::Shutdown();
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

    // What the battle scene does when it starts: the heart on the manager's
    // object with the store's driver, and the network battle's step. The
    // server's rooms are shortened, so the battle's step count is too.
    void StartBattle(int battleFrames)
    {
        Engine::GameObject* manager = Engine::GameObject::Create("BattleManager");
        heart = manager->AddComponent<LockstepHeart>();
        heart->Initialize(DataCenter::lockstepDriver);
        NetworkBattleStep::Initialize();
        NetworkBattleStep::blackboard.remainFrame = battleFrames;
    }

    LockstepHeart* heart = nullptr;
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
    auto server = StartServer({"--room-time", std::to_string(seconds)});
    ASSERT_TRUE(server);
    ASSERT_EQ(LogIn(*server), true);

    SendMatch(kSoloRoom, 0, true);
    ASSERT_TRUE(HeadlessClient::RunUntil([this] { return readyNotices == 1; }, kPatience));
    EXPECT_EQ(DataCenter::UIBlackBoard().SelectedRoomId(), static_cast<int>(kSoloRoom));
    EXPECT_EQ(DataCenter::UIBlackBoard().MapName, "Map_Grassland");
    ASSERT_TRUE(DataCenter::lockstepDriver);
    StartBattle(total);

    ASSERT_TRUE(HeadlessClient::RunUntil([] { return NetworkBattleStep::battleEnd(); }, kPatience));
    // Every server frame once, in order, and its inner frames numbered on.
    EXPECT_EQ(serverFrames, Range(1, total / kFramesNum));
    EXPECT_EQ(innerFrames, Range(1, total));
    EXPECT_EQ(DataCenter::lockstepDriver->ReceivedFrame(), total);
    // One step per inner frame, and the battle clock counted each.
    EXPECT_EQ(gSteps, total);
    EXPECT_EQ(GameTimer::Instance().frameCount, total);
    EXPECT_FALSE(DataCenter::lockstepDriver->HasBucket());

    // The result report: rank 1 of the room, 2 kills and 3 bursts.
    std::optional<DivisionChangeInfo> change;
    auto token = DataCenter::OnDivisionChange.Add([&](const DivisionChangeInfo& info) { change = info; });
    auto report = std::make_shared<gateproto::SendGameResultReq>(
        ResultReport(DataCenter::sessionId, DataCenter::MetaData().RoleId, 1, 3, 2, 30));
    NetworkManager::SendRequest(DataCenter::protocolDataType, report, true);
    ASSERT_TRUE(HeadlessClient::RunUntil([&] { return change.has_value(); }, kPatience));
    DataCenter::OnDivisionChange.Remove(token);
    // Division 1: a star for a place in the first three and one more for the
    // first; 60 coins for the first place and 2 per burst; 60 + 2 x 1.5 +
    // 3 x 0.5 experience, doubled in the period's first battles.
    EXPECT_EQ(change->starChange, 2);
    EXPECT_EQ(change->newInfo.addCoin, 66);
    EXPECT_EQ(change->newInfo.addExp, 128);
    EXPECT_EQ(change->newInfo.level, 2);
    EXPECT_EQ(DataCenter::totalStar, 2);
    EXPECT_EQ(DataCenter::MetaData().GoldCoin(), 66u);
}

TEST_F(BattleTest, DroppedPeerRejoinsAndGetsTheMissingFrames)
{
    const int seconds = 3;
    const int total = seconds * kInnerFramesPerSecond;
    auto server = StartServer({"--room-time", std::to_string(seconds), "--drop-at-frame", "3"});
    ASSERT_TRUE(server);
    ASSERT_EQ(LogIn(*server), true);
    SendMatch(kSoloRoom, 0, true);
    ASSERT_TRUE(HeadlessClient::RunUntil([this] { return readyNotices == 1; }, kPatience));
    StartBattle(total);

    ASSERT_TRUE(HeadlessClient::RunUntil([this] { return connectionsLost > 0; }, kPatience));
    // What the battle manager does: stop, log in again, ask for the room
    // from the last server frame received. The server pushes on meanwhile;
    // the pause makes sure frames go out while the client is away.
    heart->Stop();
    HeadlessClient::RunFor(std::chrono::milliseconds(700));
    const std::size_t seenBeforeRejoin = serverFrames.size();
    EXPECT_EQ(serverFrames, Range(1, 3));
    DataCenter::BattleReconnection().ReconnectInBattle = true;
    ASSERT_EQ(LogIn(*server), true);
    const int lastServerFrame = DataCenter::lockstepDriver->ReceivedFrame() / kFramesNum;
    EXPECT_EQ(lastServerFrame, 3);
    SendMatch(static_cast<std::uint32_t>(DataCenter::UIBlackBoard().SelectedRoomId()),
              static_cast<std::uint32_t>(lastServerFrame), false);
    ASSERT_TRUE(HeadlessClient::RunUntil([this] { return readyNotices == 2; }, kPatience));
    DataCenter::BattleReconnection().ReconnectInBattle = false;
    heart->Run();

    ASSERT_TRUE(HeadlessClient::RunUntil([] { return NetworkBattleStep::battleEnd(); }, kPatience));
    // The ready notice of the rejoin brought the frames after server frame
    // 3, which were pushed while the client was away.
    ASSERT_GT(serverFrames.size(), seenBeforeRejoin);
    EXPECT_EQ(serverFrames[seenBeforeRejoin], 4);
    // No frame is missing: the driver takes only the next number in order.
    EXPECT_EQ(DataCenter::lockstepDriver->ReceivedFrame(), total);
    EXPECT_EQ(gSteps, total);
    EXPECT_EQ(connectionsLost, 1);
}

} // namespace
} // namespace E2e
