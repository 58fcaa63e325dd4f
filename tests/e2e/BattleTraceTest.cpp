// Two clients in one room of the real loopback server compute the same
// battle: the client in this process and a second one in a process of its
// own (tests/e2e/trace_client) trace equal state hashes at every step, the
// second one having joined late and fast-forwarded, and both still agree
// after the server dropped them mid-battle and they reconnected; one that
// comes in after a snapshot restores it and agrees from there on.
#include <gtest/gtest.h>

#include "E2eSupport.h"
#include "app/HeadlessClient.h"
#include "battle/BattleHooks.h"
#include "battle/BattleManager.h"
#include "battle/BattleStateTrace.h"
#include "battle/GameTimer.h"
#include "battle/LockstepHeart.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "battle/snapshot/Caretaker.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_map_template.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "gateproto/gateproto.pb.h"
#include "network/NetworkManager.h"
#include "trace_client/ScriptedButtons.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace E2e {
namespace {

using Network::NetworkManager;

constexpr std::uint32_t kSoloRoom = 1001;
constexpr int kInnerFramesPerSecond = 20; // FramesInterval 50 ms

// What the other client printed.
struct Other {
    std::vector<std::uint64_t> hashes;
    std::size_t stateBytes = 0; // of the snapshots its ready notices carried
    int lost = -1;
    int steps = -1;
    int exitCode = -1;
};

class BattleTraceTest : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        sceneToken = Engine::SceneManager::SceneLoaded().Add([this](const Engine::Scene&, Engine::LoadSceneMode) {
            if (BattleManager* manager = BattleManager::Instance())
                trace = manager->gameObject()->AddComponent<BattleStateTrace>();
        });
        lostToken = NetworkManager::OnNetworkError.Add([this](Network::ProtocolDataType) { ++lost; });
    }
    void TearDown() override
    {
        if (other != nullptr)
            ::pclose(other);
        Engine::SceneManager::SceneLoaded().Remove(sceneToken);
        NetworkManager::OnNetworkError.Remove(lostToken);
        BattleHooks::ResetToDefaults();
        Caretaker::sendStateAtStep = 0;
        ClientTest::TearDown();
    }

    // The rooms last `steps` on the server; the client's own count, from
    // the room table, is cut to it at the end of the set-up.
    void ShortenRooms(int steps)
    {
        BattleHooks::CaretakerInitialize = [steps, restore = BattleHooks::CaretakerInitialize] {
            BattleManager::Instance()->blackboard.remainFrame = steps;
            restore();
        };
    }

    void Match()
    {
        auto match = std::make_shared<gateproto::PlayerMatchReq>();
        match->set_room_id(kSoloRoom);
        match->set_session_id(DataCenter::sessionId);
        match->set_frame_id(0);
        NetworkManager::SendRequest(DataCenter::protocolDataType, match, true);
    }

    void Press(std::uint32_t code)
    {
        auto input = std::make_shared<gateproto::SendInputReq>();
        input->set_session_id(DataCenter::sessionId);
        input->set_input(code);
        NetworkManager::SendRequest(DataCenter::protocolDataType, input, false);
    }

    void StartOther(const ServerProcess& server, int steps, int scriptSlot = -1)
    {
        std::string command = std::string(QUORVEL_E2E_TRACE_CLIENT) + " " + std::to_string(server.GetPorts().login) +
                              " " + std::to_string(kSoloRoom) + " " + std::to_string(steps) + " " +
                              (prefsDir / "other.json").string();
        if (scriptSlot >= 0)
            command += " " + std::to_string(scriptSlot);
        other = ::popen(command.c_str(), "r");
        ASSERT_NE(other, nullptr);
    }

    Other WaitForOther()
    {
        Other result;
        char line[256];
        while (std::fgets(line, sizeof line, other) != nullptr) {
            std::istringstream in(line);
            std::string word;
            in >> word;
            if (word == "STEP") {
                std::size_t n = 0;
                unsigned long long hash = 0;
                in >> n >> hash;
                result.hashes.push_back(hash);
            } else if (word == "STATE") {
                in >> result.stateBytes;
            } else if (word == "LOST") {
                in >> result.lost;
            } else if (word == "END") {
                in >> result.steps;
            }
        }
        const int status = ::pclose(other);
        other = nullptr;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    // Plays this client's battle: a few button codes (step, code) while it
    // runs; eachFrame, when given, is called with the step count once per
    // engine frame.
    void PlayUntilTheEnd(
        const std::vector<std::pair<int, std::uint32_t>>& presses = {{5, 0}, {12, 4}, {20, 1}, {26, 5}, {30, 2}},
        const std::function<void(int)>& eachFrame = nullptr)
    {
        ASSERT_TRUE(HeadlessClient::RunUntil([] { return BattleManager::Valid(); }, kPatience));
        BattleManager* manager = BattleManager::Instance();
        std::size_t next = 0;
        ASSERT_TRUE(HeadlessClient::RunUntil(
            [&] {
                const int step = GameTimer::Instance().frameCount;
                if (next < presses.size() && step >= presses[next].first)
                    Press(presses[next++].second);
                if (eachFrame)
                    eachFrame(step);
                return manager->battleEnd();
            },
            kPatience));
    }

    // Plays this client's character with the scripted buttons of a slot.
    void PlayScriptedUntilTheEnd(int slot)
    {
        ASSERT_TRUE(HeadlessClient::RunUntil([] { return BattleManager::Valid(); }, kPatience));
        BattleManager* manager = BattleManager::Instance();
        ScriptedButtons script(slot, [this](std::uint32_t code) { Press(code); });
        ASSERT_TRUE(HeadlessClient::RunUntil(
            [&] {
                script.Update();
                return manager->battleEnd();
            },
            std::chrono::seconds(60)));
    }

    BattleStateTrace* trace = nullptr;
    FILE* other = nullptr;
    int lost = 0;

private:
    Engine::CallbackList<const Engine::Scene&, Engine::LoadSceneMode>::Token sceneToken = 0;
    std::uint64_t lostToken = 0;
};

TEST_F(BattleTraceTest, TwoClientsOfOneRoomTraceTheSameStateAtEveryStep)
{
    const int seconds = 2;
    const int steps = seconds * kInnerFramesPerSecond;
    auto server = StartServer({"--new-player-guide-end", "1", "--room-time", std::to_string(seconds)});
    ASSERT_TRUE(server);
    ShortenRooms(steps);
    ASSERT_EQ(LogIn(*server), true);
    Match();
    // The other client joins the running room and fast-forwards.
    StartOther(*server, steps);
    PlayUntilTheEnd();
    const Other theOther = WaitForOther();

    ASSERT_NE(trace, nullptr);
    ASSERT_EQ(trace->Hashes().size(), static_cast<std::size_t>(steps));
    EXPECT_EQ(theOther.exitCode, 0);
    EXPECT_EQ(theOther.steps, steps);
    EXPECT_EQ(theOther.lost, 0);
    ASSERT_EQ(theOther.hashes.size(), trace->Hashes().size());
    for (std::size_t i = 0; i < trace->Hashes().size(); ++i)
        ASSERT_EQ(theOther.hashes[i], trace->Hashes()[i]) << "first difference at step " << i + 1;
    // Both players are in this client's roster beside the solo room's
    // initial bots, and the frames brought this one's buttons: the last code
    // pressed right.
    const int bots = PlayerManager::Instance()->GetAIPlayerCount();
    EXPECT_EQ(bots, 3);
    EXPECT_EQ(PlayerManager::Instance()->GetPlayerCount() - bots, 2);
    Player* local = PlayerManager::Instance()->localPlayer;
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(local->comRef.inputHandle->curInput().right());
    EXPECT_FALSE(local->comRef.inputHandle->curInput().left());
    EXPECT_EQ(GameTimer::Instance().frameCount, steps);
}

TEST_F(BattleTraceTest, DroppedClientsReconnectAndStillAgree)
{
    const int seconds = 3;
    const int steps = seconds * kInnerFramesPerSecond;
    auto server =
        StartServer({"--new-player-guide-end", "1", "--room-time", std::to_string(seconds), "--drop-at-frame", "8"});
    ASSERT_TRUE(server);
    ShortenRooms(steps);
    ASSERT_EQ(LogIn(*server), true);
    Match();
    StartOther(*server, steps);
    PlayUntilTheEnd();
    const Other theOther = WaitForOther();

    // Server frame 8 comes two seconds in, when both are in the room.
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(theOther.lost, 1);
    EXPECT_EQ(GameTimer::Instance().frameCount, steps);
    EXPECT_EQ(theOther.exitCode, 0);
    EXPECT_EQ(theOther.steps, steps);
    ASSERT_NE(trace, nullptr);
    ASSERT_EQ(theOther.hashes.size(), trace->Hashes().size());
    for (std::size_t i = 0; i < trace->Hashes().size(); ++i)
        ASSERT_EQ(theOther.hashes[i], trace->Hashes()[i]) << "first difference at step " << i + 1;
}

TEST_F(BattleTraceTest, AClientThatComesInAfterASnapshotRestoresItAndAgreesFromThere)
{
    const int seconds = 6;
    const int steps = seconds * kInnerFramesPerSecond;
    // The last inner frame of server frame 8 (FramesNum 5).
    const int snapshotStep = 40;
    auto server = StartServer({"--new-player-guide-end", "1", "--room-time", std::to_string(seconds)});
    ASSERT_TRUE(server);
    ShortenRooms(steps);
    Caretaker::sendStateAtStep = snapshotStep;
    ASSERT_EQ(LogIn(*server), true);
    Match();
    // The other client starts a second after this one sent its snapshot, so
    // that the server keeps it when the other one comes in; buttons before
    // and after the snapshot.
    bool otherStarted = false;
    PlayUntilTheEnd({{5, 0}, {20, 4}, {30, 1}, {70, 5}, {90, 2}}, [&](int step) {
        if (!otherStarted && step >= snapshotStep + kInnerFramesPerSecond) {
            otherStarted = true;
            StartOther(*server, steps);
        }
    });
    ASSERT_TRUE(otherStarted);
    const Other theOther = WaitForOther();

    EXPECT_EQ(theOther.exitCode, 0);
    EXPECT_EQ(theOther.lost, 0);
    EXPECT_GT(theOther.stateBytes, 0u) << "the other client's ready notice carried no snapshot";
    ASSERT_NE(trace, nullptr);
    ASSERT_EQ(trace->Hashes().size(), static_cast<std::size_t>(steps));
    // The snapshot was written inside its step, after that step's contacts:
    // the other client's first step finishes it, and from there on it traces
    // this client's steps of the same number.
    EXPECT_EQ(theOther.steps, steps);
    ASSERT_EQ(theOther.hashes.size(), static_cast<std::size_t>(steps - snapshotStep + 1));
    for (std::size_t i = 0; i < theOther.hashes.size(); ++i)
        ASSERT_EQ(theOther.hashes[i], trace->Hashes()[snapshotStep - 1 + i])
            << "first difference at step " << snapshotStep + i;
}

// Two scripted players fight a whole battle on each map (the server puts
// the solo room on it) and compute equal states at every step.
class ScriptedBattleTest : public BattleTraceTest, public ::testing::WithParamInterface<int> {};

TEST_P(ScriptedBattleTest, TwoScriptedPlayersFightAWholeBattleWithEqualStates)
{
    const int seconds = 12;
    const int steps = seconds * kInnerFramesPerSecond;
    auto server = StartServer({"--new-player-guide-end", "1", "--room-time", std::to_string(seconds), "--room-map",
                               std::to_string(GetParam())});
    ASSERT_TRUE(server);
    ShortenRooms(steps);
    ASSERT_EQ(LogIn(*server), true);
    Match();
    StartOther(*server, steps, 1);
    PlayScriptedUntilTheEnd(0);
    const Other theOther = WaitForOther();

    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, CSV_b_map_template::FindData(GetParam())->MapName);
    EXPECT_EQ(theOther.exitCode, 0);
    EXPECT_EQ(theOther.steps, steps);
    ASSERT_NE(trace, nullptr);
    ASSERT_EQ(trace->Hashes().size(), static_cast<std::size_t>(steps));
    ASSERT_EQ(theOther.hashes.size(), trace->Hashes().size());
    for (std::size_t i = 0; i < trace->Hashes().size(); ++i)
        ASSERT_EQ(theOther.hashes[i], trace->Hashes()[i]) << "first difference at step " << i + 1;
    // Both humans and the room's bots (the three initial ones and one after
    // the spawn interval) lived and flew.
    const int bots = PlayerManager::Instance()->GetAIPlayerCount();
    EXPECT_GE(bots, 4);
    ASSERT_EQ(PlayerManager::Instance()->GetPlayerCount() - bots, 2);
    for (Player* player : PlayerManager::Instance()->GetAllPlayers())
        EXPECT_GT(player->lifeAliveTime + DFloat(player->isDead ? 1 : 0), DFloat(0)) << player->id;
}

INSTANTIATE_TEST_SUITE_P(Maps, ScriptedBattleTest, ::testing::Values(1, 2, 3));

} // namespace
} // namespace E2e
