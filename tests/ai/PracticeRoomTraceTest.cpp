// A practice room from the data store's side: the ready notice of room 3001
// sets the local server emulation up, a scripted local player presses its
// buttons through its input sender (the send hook diverts them to the
// emulation), and the emulation's frame notices drive the battle with the
// room's bots. The same notices handed to the data store in another rhythm,
// with no emulation running, give the same state at every step.
#include "../battle/BattleSceneSupport.h"
#include "../battle/ScriptedPlayer.h"

#include "ai/AIComponents.h"
#include "battle/BattleHandOver.h"
#include "battle/BattleStateTrace.h"
#include "battle/CameraMove.h"
#include "battle/NetworkSimulation.h"
#include "battle/collision/PlayerCollision.h"
#include "battle/movement/Movement.h"
#include "battle/player/PlayerManager.h"
#include "data/config/Constants.h"
#include "network/NormalSendProtocol.h"

#include <array>

namespace battletest {
namespace {

using Network::NetworkManager;

constexpr int kSteps = 400;
constexpr std::uint32_t kPracticeRoom = 3001;
constexpr std::uint32_t kWindValley = 3;

// Keeps every request and hands it on to the game's send hook.
class ForwardingSend : public ISendProtocol {
public:
    explicit ForwardingSend(std::vector<Network::MessagePtr>& sink) : sink_(sink) {}
    void SendRequest(const Network::NetworkReqData& reqData) override
    {
        sink_.push_back(reqData.Request);
        normal_.SendRequest(reqData);
    }

private:
    std::vector<Network::MessagePtr>& sink_;
    NormalSendProtocol normal_;
};

class PracticeRoomTraceTest : public BattleSceneTest {
protected:
    void SetUp() override
    {
        BattleSceneTest::SetUp();
        RegisterAIComponents();
        BattleHandOver::Install();
        DataCenter::RegisterHandler();
        NetworkSimulation::RegisterSendRoute();
        NetworkManager::sendProtocol = std::make_unique<ForwardingSend>(sent);
        Movement::InitConfig();
        PlayerCollision::InitConfig();
        CameraMove::InitConfig();
        Constants::InitConfig();
        noticeToken = NetworkManager::RegisterHandler(
            NetworkSimulation::kSendFramesCommand,
            [this](std::uint16_t, const Network::MessagePtr& response, const Network::MessagePtr&) {
                if (recordNotices && response)
                    notices.push_back(response);
            });
    }
    void TearDown() override
    {
        NetworkManager::UnregisterHandler(NetworkSimulation::kSendFramesCommand, noticeToken);
        NormalSendProtocol::LocalServerInput = nullptr;
        NetworkSimulation::Instance()->Shutdown();
        IBattleHandOver::Register(nullptr);
        DataCenter::UIBlackBoard().aiRealData.Clear();
        BattleSceneTest::TearDown();
    }

    // The player data and the practice room's ready notice, through the
    // data store's handlers.
    void ReadyIn()
    {
        auto data = std::make_shared<gateproto::PlayerDataRsp>();
        data->set_server_time(5000);
        quorveldb::PlayerData* player = data->mutable_player_data();
        player->set_name("Dee");
        player->set_division(1);
        Dispatch(508, data);
        DataCenter::MetaData().RoleId = 31;
        auto ready = std::make_shared<gateproto::ReadyIn>();
        ready->set_room_id(kPracticeRoom);
        ready->set_mapid(kWindValley);
        ready->set_random(77);
        Dispatch(517, ready);
    }

    static void Dispatch(std::uint32_t command, Network::MessagePtr response)
    {
        Network::DispatchData data;
        data.responseCommand = command;
        data.response = std::move(response);
        NetworkManager::Dispatch(data);
    }

    BattleStateTrace* Load()
    {
        EXPECT_TRUE(Engine::SceneManager::LoadScene(DataCenter::UIBlackBoard().MapName));
        Frame();
        BattleManager* manager = BattleManager::Instance();
        EXPECT_NE(manager, nullptr);
        manager->blackboard.remainFrame = kSteps;
        return manager->gameObject()->AddComponent<BattleStateTrace>();
    }

    // The local player's buttons at each new step, sent as a person's
    // client sends them: button changes through its input sender, a revive
    // as the revive window sends it, once per death.
    void Press()
    {
        Player* local = PlayerManager::Instance()->localPlayer;
        const int step = GameTimer::Instance().frameCount;
        if (local == nullptr || step == lastPressedStep)
            return;
        lastPressedStep = step;
        if (!local->isDead)
            reviveSent = false;
        for (std::uint32_t code : scripted::Codes(*local, step, held)) {
            if (code != scripted::kReviveCode) {
                local->comRef.inputHandle->SendInputNoFormat(static_cast<int>(code));
            } else if (!reviveSent) {
                reviveSent = true;
                auto revive = std::make_shared<gateproto::SendInputReq>();
                revive->set_session_id(DataCenter::sessionId);
                revive->set_input(code);
                NetworkManager::SendRequest(DataCenter::protocolDataType, std::move(revive), false);
            }
        }
    }

    std::vector<Network::MessagePtr> notices;
    bool recordNotices = true;
    std::array<bool, 4> held{};
    int lastPressedStep = -1;
    bool reviveSent = false;
    Network::NetworkManager::HandlerToken noticeToken = 0;
};

TEST_F(PracticeRoomTraceTest, EmulatedFramesAndTheSameFramesFromTheStoreGiveOneBattle)
{
    // The emulated battle, at 60 rendered frames a second.
    ReadyIn();
    ASSERT_TRUE(NetworkSimulation::Instance()->started);
    BattleStateTrace* trace = Load();
    BattleManager* manager = BattleManager::Instance();
    for (int frame = 0; frame < kSteps * 4 && !manager->battleEnd(); ++frame) {
        Press();
        Frame(1.0 / 60.0);
    }
    ASSERT_TRUE(manager->battleEnd());
    const std::vector<std::uint64_t> emulated = trace->Hashes();
    ASSERT_EQ(emulated.size(), static_cast<std::size_t>(kSteps));
    ASSERT_NE(PlayerManager::Instance()->localPlayer, nullptr);
    EXPECT_GT(PlayerManager::Instance()->GetAllPlayers().size(), 1u) << "the room's bots joined";
    EXPECT_FALSE(NetworkSimulation::Instance()->started) << "the battle's end stopped the frames";
    int inputs = 0;
    for (const auto& request : sent)
        if (Network::MessageAs<gateproto::SendInputReq>(request) != nullptr)
            ++inputs;
    EXPECT_GT(inputs, 10) << "the scripted player pressed its buttons";
    ASSERT_GE(notices.size(), static_cast<std::size_t>(kSteps / 5));
    int travelled = 0;
    for (const auto& notice : notices)
        for (const auto& frame : Network::MessageAs<gateproto::NTFSendFrames>(notice)->frames())
            for (const auto& inner : frame.inner_frames())
                travelled += inner.inputs_size();
    EXPECT_GE(travelled, inputs - 2) << "the inputs came back in the frames (the last may be under way)";

    // The same notices through the data store, three at a time every half
    // second, and no emulation.
    recordNotices = false;
    ReadyIn();
    NetworkSimulation::Instance()->Shutdown();
    trace = Load();
    manager = BattleManager::Instance();
    std::size_t next = 0;
    for (int frame = 0; frame < kSteps * 4 && !manager->battleEnd(); ++frame) {
        if (frame % 30 == 0)
            for (int k = 0; k < 3 && next < notices.size(); ++k)
                Dispatch(NetworkSimulation::kSendFramesCommand, notices[next++]);
        Frame(1.0 / 60.0);
    }
    ASSERT_TRUE(manager->battleEnd());
    const std::vector<std::uint64_t>& fed = trace->Hashes();
    ASSERT_EQ(fed.size(), emulated.size());
    for (std::size_t step = 0; step < fed.size(); ++step)
        ASSERT_EQ(fed[step], emulated[step]) << "step " << step + 1;
}

} // namespace
} // namespace battletest
