// The local server emulation of practice rooms, from the ready notice to the
// frame notices it dispatches: the inner-frame and notice cadence, the local
// entry, the inputs diverted by the send hook and answered four rendered
// frames later, the end of the battle, and the fixed answers of the
// all-local send hook.
#include "HeartTestSupport.h"

#include "battle/BattleHandOver.h"
#include "battle/NetworkSimulation.h"
#include "battle/SimulationSendProtocol.h"
#include "network/NormalSendProtocol.h"

#include "PbLogin/PbLogin.pb.h"
#include "gateproto/gateproto.pb.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Network::NetworkManager;

// Runs an action inside the Update of a chosen rendered frame, as the input
// buttons send their requests.
class FrameAction : public Engine::Behaviour {
public:
    std::int64_t atFrame = -1;
    std::function<void()> action;

protected:
    void Update() override
    {
        if (Engine::Time::FrameCount() == atFrame && action)
            action();
    }
};

// One inner frame as the data store numbered it: its number, its entries'
// role ids and seeds, its inputs' codes.
struct Inner {
    int number;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> entries;
    std::vector<std::uint32_t> codes;
};

class NetworkSimulationTest : public hearttest::HeartTest {
protected:
    void SetUp() override
    {
        HeartTest::SetUp();
        BattleHandOver::Install();
        NetworkSimulation::RegisterSendRoute();
        NetworkManager::sendProtocol = std::make_unique<NormalSendProtocol>();
        notices = NetworkManager::RegisterHandler(
            NetworkSimulation::kSendFramesCommand,
            [this](std::uint16_t, const Network::MessagePtr& response, const Network::MessagePtr&) {
                if (const auto* n = Network::MessageAs<gateproto::NTFSendFrames>(response))
                    noticeLog.push_back({Engine::Time::FrameCount(), *n});
            });
        Listen(DataCenter::OnSendFrames, [this](int, DataCenter::FrameQueue& frames) {
            for (const auto& bucket : frames) {
                Inner inner{bucket->frame, {}, {}};
                for (const auto& entry : bucket->enterQueue)
                    inner.entries.emplace_back(entry->playerId, entry->seed);
                for (const auto& op : bucket->dataQueue)
                    inner.codes.push_back(op->operation);
                inners.push_back(std::move(inner));
            }
        });
        DataCenter::MetaData().RoleId = 31;
        DataCenter::MetaData().NikeName = "Dee";
    }

    void TearDown() override
    {
        NetworkManager::UnregisterHandler(NetworkSimulation::kSendFramesCommand, notices);
        for (std::uint32_t command : {522u, 402u, 406u, 502u, 508u, 510u, 517u, 538u, 549u, 576u})
            for (auto token : answerTokens[command])
                NetworkManager::UnregisterHandler(command, token);
        NormalSendProtocol::LocalServerInput = nullptr;
        HeartTest::TearDown();
    }

    // A practice room's ready notice: the room 3001 of the fixture's tables.
    static std::shared_ptr<gateproto::ReadyIn> PracticeReady(std::uint32_t seed = 77)
    {
        auto notice = std::make_shared<gateproto::ReadyIn>();
        notice->set_mapid(1);
        notice->set_random(seed);
        notice->set_room_id(3001);
        return notice;
    }

    NetworkSimulation* Simulation() { return NetworkSimulation::Instance(); }

    // Sends an input request as the local player's buttons do.
    static void SendInput(std::uint32_t code)
    {
        auto request = std::make_shared<gateproto::SendInputReq>();
        request->set_session_id("session");
        request->set_input(code);
        NetworkManager::SendRequest(DataCenter::protocolDataType, std::move(request), false);
    }

    // Runs `action` inside the Update of rendered frame `frame` (a frame
    // still to come).
    void AtFrame(std::int64_t frame, std::function<void()> action)
    {
        auto* actor = Engine::GameObject::Create("Actor")->AddComponent<FrameAction>();
        actor->atFrame = frame;
        actor->action = std::move(action);
    }

    // Counts the answers of these commands, with the rendered frame of each.
    void RecordAnswers(std::initializer_list<std::uint32_t> commands)
    {
        for (std::uint32_t command : commands)
            answerTokens[command].push_back(NetworkManager::RegisterHandler(
                command, [this, command](std::uint16_t, const Network::MessagePtr& response,
                                         const Network::MessagePtr& request) {
                    answers.push_back({command, Engine::Time::FrameCount(), response, request});
                }));
    }

    struct Notice {
        std::int64_t renderedFrame;
        gateproto::NTFSendFrames notice;
    };
    struct AnswerSeen {
        std::uint32_t command;
        std::int64_t renderedFrame;
        Network::MessagePtr response;
        Network::MessagePtr request;
    };

    std::vector<Notice> noticeLog;
    std::vector<Inner> inners;
    std::vector<AnswerSeen> answers;
    std::map<std::uint32_t, std::vector<Network::NetworkManager::HandlerToken>> answerTokens;
    Network::NetworkManager::HandlerToken notices = 0;
};

TEST_F(NetworkSimulationTest, PracticeBattleGetsNumberedNoticesWithTheLocalEntryFirst)
{
    Dispatch(517, PracticeReady(77));
    ASSERT_TRUE(Simulation()->started);
    // 0.5 s of rendered time at 60 frames a second: an inner frame per 0.05 s,
    // a notice per five of them.
    for (int i = 0; i < 30; ++i) {
        Frame(1.0 / 60.0);
        const double rendered = (i + 1) / 60.0;
        const int closed = Simulation()->smallIndex;
        // Strictly more than an interval closes one, in single precision.
        EXPECT_LE(closed, static_cast<int>(std::floor(rendered / 0.05 + 1e-6))) << "frame " << i + 1;
        EXPECT_GE(closed, static_cast<int>(std::floor(rendered / 0.05 - 1e-6)) - 1) << "frame " << i + 1;
        EXPECT_EQ(noticeLog.size(), static_cast<std::size_t>(closed / 5));
    }
    ASSERT_GE(noticeLog.size(), 1u);
    for (std::size_t k = 0; k < noticeLog.size(); ++k) {
        ASSERT_EQ(noticeLog[k].notice.frames_size(), 1);
        EXPECT_EQ(noticeLog[k].notice.frames(0).frameid(), k + 1);
        EXPECT_EQ(noticeLog[k].notice.frames(0).inner_frames_size(), 5);
    }
    // The store numbered the inner frames 1, 2, ...; the first carries the
    // local player's entry with the ready notice's seed, no other any entry.
    ASSERT_EQ(inners.size(), 5 * noticeLog.size());
    for (std::size_t i = 0; i < inners.size(); ++i) {
        EXPECT_EQ(inners[i].number, static_cast<int>(i) + 1);
        EXPECT_TRUE(inners[i].codes.empty());
        if (i == 0)
            EXPECT_EQ(inners[i].entries, (std::vector<std::pair<std::uint64_t, std::uint32_t>>{{31, 77}}));
        else
            EXPECT_TRUE(inners[i].entries.empty()) << "inner frame " << i + 1;
    }
}

TEST_F(NetworkSimulationTest, LongRenderedFrameClosesEveryWholeIntervalAndKeepsTheRest)
{
    Dispatch(517, PracticeReady());
    Simulation()->accumilatedTime = 0.0f;
    Frame(0.12);
    EXPECT_EQ(Simulation()->smallIndex, 2);
    EXPECT_EQ(Simulation()->playerInnerFrames.size(), 2u);
    EXPECT_NEAR(Simulation()->accumilatedTime, 0.02f, 1e-6f);
    // The accumulator survives into the next practice battle; the rest starts afresh.
    Dispatch(517, PracticeReady());
    EXPECT_NEAR(Simulation()->accumilatedTime, 0.02f, 1e-6f);
    EXPECT_EQ(Simulation()->smallIndex, 0);
    EXPECT_EQ(Simulation()->frameCount, 1u);
    EXPECT_TRUE(Simulation()->playerInnerFrames.empty());
}

TEST_F(NetworkSimulationTest, InputIsAnsweredAndAddedFourRenderedFramesLaterAndTravelsInTheNextInnerFrame)
{
    RecordAnswers({522});
    Dispatch(517, PracticeReady());
    Frame(1.0 / 60.0);
    const std::int64_t sentAt = Engine::Time::FrameCount() + 2;
    AtFrame(sentAt, [] { SendInput(6); });
    AtFrame(sentAt + 1, [] { SendInput(100); }); // a revive travels too
    // After each rendered frame: inputs waiting in the inner frame being
    // collected, inner frames closed so far.
    std::map<std::int64_t, std::pair<std::size_t, int>> after;
    while (Engine::Time::FrameCount() < sentAt + 40) {
        Frame(1.0 / 60.0);
        after[Engine::Time::FrameCount()] = {Simulation()->playerInputs.size(), Simulation()->smallIndex};
    }
    // The answers, four rendered frames after each request.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].renderedFrame, sentAt + 4);
    EXPECT_EQ(answers[1].renderedFrame, sentAt + 5);
    EXPECT_NE(Network::MessageAs<gateproto::SendInputRsp>(answers[0].response), nullptr);
    ASSERT_NE(Network::MessageAs<gateproto::SendInputReq>(answers[0].request), nullptr);
    EXPECT_EQ(Network::MessageAs<gateproto::SendInputReq>(answers[0].request)->input(), 6u);

    // Nothing waits before frame sentAt + 4; then each input sits in the
    // inner frame being collected until it closes.
    for (std::int64_t f = after.begin()->first; f < sentAt + 4; ++f)
        EXPECT_EQ(after[f].first, 0u) << "frame " << f;
    EXPECT_GE(after[sentAt + 4].first + after[sentAt + 5].first, 1u);
    const int closedWhenAdded = after[sentAt + 4].second;
    std::vector<std::pair<int, std::uint32_t>> travelled;
    for (const Inner& inner : inners)
        for (std::uint32_t code : inner.codes)
            travelled.emplace_back(inner.number, code);
    ASSERT_EQ(travelled.size(), 2u);
    EXPECT_EQ(travelled[0].second, 6u);
    EXPECT_EQ(travelled[1].second, 100u);
    // The inner frame that closed after the input was added (one rendered
    // frame may close none).
    EXPECT_EQ(travelled[0].first, closedWhenAdded + 1);
    EXPECT_GE(travelled[1].first, travelled[0].first);
}

TEST_F(NetworkSimulationTest, BattleEndStopsTheFramesButAnInputUnderWayIsStillAnsweredAndKept)
{
    RecordAnswers({522});
    Dispatch(517, PracticeReady());
    for (int i = 0; i < 20; ++i)
        Frame(1.0 / 60.0);
    const std::size_t noticesBefore = noticeLog.size();
    ASSERT_GE(noticesBefore, 1u);
    SendInput(4);
    Messenger::Broadcast<>(MessengerType::BattleEnd);
    EXPECT_FALSE(Simulation()->started);
    const int closed = Simulation()->smallIndex;
    for (int i = 0; i < 60; ++i)
        Frame(1.0 / 60.0);
    EXPECT_EQ(noticeLog.size(), noticesBefore);
    EXPECT_EQ(Simulation()->smallIndex, closed);
    EXPECT_EQ(answers.size(), 1u);
    ASSERT_EQ(Simulation()->playerInputs.size(), 1u);
    EXPECT_EQ(Simulation()->playerInputs[0].input(), 4u);
    EXPECT_EQ(Simulation()->playerInputs[0].roleid(), 31u);
    // The next practice battle clears it.
    Dispatch(517, PracticeReady());
    EXPECT_TRUE(Simulation()->playerInputs.empty());
    // So does a shut-down, at once.
    Simulation()->Shutdown();
    Frame(1.0);
    EXPECT_EQ(Simulation()->smallIndex, 0);
}

TEST_F(NetworkSimulationTest, InputsOutsidePracticeRoomsAndOtherRequestsInThemLeaveTheEmulationAlone)
{
    RecordAnswers({522});
    auto solo = PracticeReady();
    solo->set_room_id(1001);
    Dispatch(517, solo);
    SendInput(6);
    Dispatch(517, PracticeReady());
    auto leave = std::make_shared<gateproto::LeaveRoomReq>();
    NetworkManager::SendRequest(DataCenter::protocolDataType, leave, false);
    for (int i = 0; i < 8; ++i)
        Frame(1.0 / 60.0);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(Simulation()->started) << "a leave request went to the gate server, not here";
}

// The all-local send hook: every request gets the emulation's fixed answer.
struct FixedAnswer {
    std::function<Network::MessagePtr()> request;
    std::vector<std::uint32_t> answered; // commands, in order
    int waitingRemoved;
};

void PrintTo(const FixedAnswer& fixed, std::ostream* out)
{
    *out << NetworkManager::GetRequestCommand(*fixed.request());
}

class SimulationSendProtocolTest : public NetworkSimulationTest, public ::testing::WithParamInterface<FixedAnswer> {};

TEST_P(SimulationSendProtocolTest, AnswersLocallyFourRenderedFramesLater)
{
    RecordAnswers({522, 402, 406, 502, 508, 510, 517, 538, 549, 576});
    NetworkManager::sendProtocol = std::make_unique<SimulationSendProtocol>();
    NetworkManager::SendRequest(DataCenter::protocolDataType, GetParam().request(), false);
    const int waitingBefore = waitingRemoved;
    for (int i = 0; i < 3; ++i)
        Frame(1.0 / 60.0);
    EXPECT_TRUE(answers.empty());
    Frame(1.0 / 60.0);
    std::vector<std::uint32_t> answered;
    for (const AnswerSeen& answer : answers)
        answered.push_back(answer.command);
    EXPECT_EQ(answered, GetParam().answered);
    EXPECT_EQ(waitingRemoved - waitingBefore, GetParam().waitingRemoved);
}

template <typename T>
std::function<Network::MessagePtr()> Request()
{
    return [] { return std::make_shared<T>(); };
}

INSTANTIATE_TEST_SUITE_P(Requests, SimulationSendProtocolTest,
                         ::testing::Values(FixedAnswer{Request<gateproto::SendInputReq>(), {522}, 0},
                                           FixedAnswer{Request<PbLogin::VerifyReq>(), {402}, 0},
                                           FixedAnswer{Request<PbLogin::LogonReq>(), {406}, 0},
                                           FixedAnswer{Request<gateproto::LoginReq>(), {502}, 0},
                                           FixedAnswer{Request<gateproto::PlayerDataReq>(), {508}, 0},
                                           FixedAnswer{Request<gateproto::PlayerMatchReq>(), {510, 517}, 1},
                                           FixedAnswer{Request<gateproto::SendGameResultReq>(), {}, 1},
                                           FixedAnswer{Request<gateproto::LeaveRoomReq>(), {538}, 0},
                                           FixedAnswer{Request<gateproto::FriendListReq>(), {549}, 1},
                                           FixedAnswer{Request<gateproto::CheckRoomReq>(), {576}, 1},
                                           FixedAnswer{Request<gateproto::ChangeIconReq>(), {}, 0}));

TEST_F(NetworkSimulationTest, FixedAnswersCarryTheirValues)
{
    storetest::WriteFile("Configs/Csv/b_csv/b_default_config",
                         "Name,Value\nname,value\nFramesInterval,50\nFramesNum,5\nSimulationServerIp,10.1.2.3\n");
    Engine::Resources::SetRoot(storetest::Root());
    DefaultConfig::Unload();
    RecordAnswers({402, 406, 508, 510, 517, 538});
    NetworkManager::sendProtocol = std::make_unique<SimulationSendProtocol>();
    DataCenter::mementoBytes = std::string("state");
    for (auto request : {Request<PbLogin::VerifyReq>(), Request<PbLogin::LogonReq>(),
                         Request<gateproto::PlayerDataReq>(), Request<gateproto::PlayerMatchReq>()})
        NetworkManager::SendRequest(DataCenter::protocolDataType, request(), false);
    for (int i = 0; i < 4; ++i)
        Frame(1.0 / 60.0);
    ASSERT_EQ(answers.size(), 5u);

    const auto* verify = Network::MessageAs<PbLogin::VerifyRsp>(answers[0].response);
    ASSERT_NE(verify, nullptr);
    ASSERT_EQ(verify->roles_size(), 1);
    EXPECT_EQ(verify->roles(0).roleid(), 1u);
    EXPECT_EQ(verify->roles(0).account(), "Simulation");
    EXPECT_EQ(verify->roles(0).name(), "Simulation");

    const auto* logon = Network::MessageAs<PbLogin::LogonRsp>(answers[1].response);
    ASSERT_NE(logon, nullptr);
    EXPECT_EQ(logon->gs_ip(), "10.1.2.3");
    EXPECT_EQ(logon->gs_port(), 12345);
    EXPECT_EQ(logon->gs_http_port(), 12347);
    EXPECT_EQ(logon->gs_udp_port(), 12346u);
    EXPECT_TRUE(logon->key().empty());

    const auto* data = Network::MessageAs<gateproto::PlayerDataRsp>(answers[2].response);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->player_data().name(), "test");
    EXPECT_EQ(data->player_data().icon(), 1u);
    EXPECT_EQ(data->player_data().division(), 1u);
    EXPECT_EQ(data->player_data().character_id(), 1001u); // the first character row
    EXPECT_EQ(data->player_data().guide_end(), 1u);
    EXPECT_GT(data->server_time(), 1700000000u);

    // The match: its answer, a ready notice for the first map with the
    // store's snapshot, then a practice set-up whose entry has seed 100.
    EXPECT_EQ(answers[3].command, 510u);
    const auto* ready = Network::MessageAs<gateproto::ReadyIn>(answers[4].response);
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->mapid(), 1u);
    EXPECT_EQ(ready->state_bytes(), "state");
    EXPECT_EQ(ready->random(), 1u);
    EXPECT_TRUE(Simulation()->started);
    ASSERT_EQ(Simulation()->playerEntries.size(), 1u);
    EXPECT_EQ(Simulation()->playerEntries[0].random(), 100u);

    // Leaving the room stops the frames before its answer.
    NetworkManager::SendRequest(DataCenter::protocolDataType, std::make_shared<gateproto::LeaveRoomReq>(), false);
    for (int i = 0; i < 4; ++i)
        Frame(1.0 / 60.0);
    EXPECT_EQ(answers.back().command, 538u);
    EXPECT_FALSE(Simulation()->started);
}

} // namespace
