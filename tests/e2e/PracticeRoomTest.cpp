// A practice room against the real loopback server: the server opens the
// room, sends the ready notice and takes the result, but never a frame; the
// client's local emulation folds the player's entry and inputs into frames,
// and the battle runs with the room's bots to its end.
#include <gtest/gtest.h>

#include "E2eSupport.h"
#include "app/HeadlessClient.h"
#include "battle/BattleManager.h"
#include "battle/GameTimer.h"
#include "battle/NetworkSimulation.h"
#include "battle/input/InputType.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "data/DataCenter.h"
#include "engine/SceneManager.h"
#include "gateproto/gateproto.pb.h"
#include "network/NetworkManager.h"

namespace E2e {
namespace {

using Network::NetworkManager;

constexpr std::uint32_t kPracticeRoom = 3001;
constexpr int kSteps = 120; // six seconds of inner frames

class PracticeRoomTest : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        readyToken = DataCenter::OnReadyIn.Add([this] { ++readyNotices; });
        framesToken = DataCenter::OnSendFrames.Add([this](int, DataCenter::FrameQueue& frames) {
            for (const auto& bucket : frames)
                for (const auto& op : bucket->dataQueue)
                    operations.emplace_back(op->playerId, op->operation);
            innerFrames += static_cast<int>(frames.size());
        });
    }
    void TearDown() override
    {
        DataCenter::OnReadyIn.Remove(readyToken);
        DataCenter::OnSendFrames.Remove(framesToken);
        ClientTest::TearDown();
    }

    int readyNotices = 0;
    int innerFrames = 0;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> operations;

private:
    std::uint64_t readyToken = 0;
    std::uint64_t framesToken = 0;
};

TEST_F(PracticeRoomTest, PlaysWithBotsOnLocalFramesAndReportsTheResult)
{
    auto server = StartServer({"--new-player-guide-end", "1", "--room-time", "6"});
    ASSERT_TRUE(server);
    ASSERT_EQ(LogIn(*server), true);
    ASSERT_FALSE(DataCenter::lockstepDriver);

    auto match = std::make_shared<gateproto::PlayerMatchReq>();
    match->set_room_id(kPracticeRoom);
    match->set_session_id(DataCenter::sessionId);
    match->set_frame_id(0);
    NetworkManager::SendRequest(DataCenter::protocolDataType, match, true);
    ASSERT_TRUE(HeadlessClient::RunUntil([this] { return readyNotices == 1; }, kPatience));
    EXPECT_EQ(DataCenter::UIBlackBoard().SelectedRoomType(), PbCommon::E_Room_AI);
    EXPECT_TRUE(NetworkSimulation::Instance()->started);

    ASSERT_TRUE(HeadlessClient::RunUntil(
        [] { return BattleManager::Valid() && BattleManager::Instance()->lockstepHeart; }, kPatience));
    BattleManager* manager = BattleManager::Instance();
    manager->blackboard.remainFrame = kSteps - GameTimer::Instance().frameCount;
    std::optional<DivisionChangeInfo> change;
    auto token = DataCenter::OnDivisionChange.Add([&](const DivisionChangeInfo& info) { change = info; });

    // The local player comes in through the emulation's first frame and
    // holds its right button for a while.
    ASSERT_TRUE(HeadlessClient::RunUntil([] { return PlayerManager::Instance()->localPlayer != nullptr; }, kPatience));
    Player* local = PlayerManager::Instance()->localPlayer;
    local->comRef.inputHandle->SendInput(InputType::Right, ButtonState::Down);
    ASSERT_TRUE(HeadlessClient::RunUntil([&] { return manager->battleEnd(); }, kPatience));

    // Every step came from the local frames: the server sends none.
    EXPECT_EQ(GameTimer::Instance().frameCount, kSteps);
    EXPECT_GE(innerFrames, kSteps);
    EXPECT_EQ(static_cast<int>(NetworkSimulation::Instance()->frameCount - 1) * 5, innerFrames);
    EXPECT_FALSE(NetworkSimulation::Instance()->started);
    const std::uint64_t roleId = DataCenter::MetaData().RoleId;
    const auto right = std::make_pair(roleId, static_cast<std::uint32_t>(InputType::Right) * 2);
    EXPECT_NE(std::find(operations.begin(), operations.end(), right), operations.end())
        << "the button press travelled in a local frame";
    EXPECT_GT(PlayerManager::Instance()->GetAllPlayers().size(), 1u) << "the room's bots joined";

    // The server took the result and answered with the division change.
    ASSERT_TRUE(HeadlessClient::RunUntil([&] { return change.has_value(); }, kPatience));
    DataCenter::OnDivisionChange.Remove(token);
}

} // namespace
} // namespace E2e
