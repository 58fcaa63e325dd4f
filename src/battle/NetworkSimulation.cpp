#include "battle/NetworkSimulation.h"

#include "core/Messenger.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_map_template.h"
#include "data/config/CSV_b_skin_template.h"
#include "data/config/DefaultConfig.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "network/NetworkHooks.h"
#include "network/NetworkManager.h"
#include "network/NormalSendProtocol.h"

#include "PbLogin/PbLogin.pb.h"
#include "onlineproto/onlineproto.pb.h"

#include <chrono>
#include <memory>

namespace {

using Network::NetworkManager;

// Ports of the fixed logon answer (the address is the defaults file's
// "SimulationServerIp").
constexpr std::int32_t kLogonGatePort = 12345;
constexpr std::int32_t kLogonHttpPort = 12347;
constexpr std::uint32_t kLogonUdpPort = 12346;
// The seed of the local player's entry in a match answered here.
constexpr std::uint32_t kMatchEntrySeed = 100;

std::string SimulationServerIp()
{
    std::string ip = DefaultConfig::GetString("SimulationServerIp");
    if (ip.empty())
        Engine::Debug::LogError("NetworkSimulation: the defaults file names no \"SimulationServerIp\"");
    return ip;
}

std::uint32_t FirstMapId()
{
    auto row = CSV_b_map_template::GetData(0);
    return row ? static_cast<std::uint32_t>(row->Id) : 0;
}

std::uint32_t FirstCharacterId()
{
    auto row = CSV_b_skin_template::GetFirstCharactor();
    return row ? static_cast<std::uint32_t>(row->Id) : 0;
}

} // namespace

NetworkSimulation* NetworkSimulation::Instance()
{
    if (!_instance) {
        auto* object = Engine::GameObject::Create("NetworkSimulation");
        Engine::DontDestroyOnLoad(object);
        _instance = object->AddComponent<NetworkSimulation>();
    }
    return _instance;
}

void NetworkSimulation::RegisterSendRoute()
{
    NormalSendProtocol::LocalServerInput = [](const Network::NetworkReqData& reqData) {
        Instance()->SendRequest(reqData);
    };
}

void NetworkSimulation::OnEnable()
{
    Messenger::AddListener(MessengerType::BattleEnd, this, &NetworkSimulation::OnBattleEnd);
}

void NetworkSimulation::OnDisable()
{
    Messenger::RemoveListener(MessengerType::BattleEnd, this, &NetworkSimulation::OnBattleEnd);
}

void NetworkSimulation::OnDestroy()
{
    if (_instance == this)
        _instance = nullptr;
}

void NetworkSimulation::Setup()
{
    frameCount = 1;
    smallIndex = 0;
    countPerPacket = DefaultConfig::GetInt("FramesNum");
    smallInterval = static_cast<float>(DefaultConfig::GetInt("FramesInterval")) / 1000.0f;
    playerInputs.clear();
    playerEntries.clear();
    playerInnerFrames.clear();
    started = true;
}

void NetworkSimulation::SetEntry(std::uint32_t seed)
{
    const PlayerMetaData& meta = DataCenter::MetaData();
    gateproto::Entry entry;
    entry.set_roleid(meta.RoleId);
    entry.set_random(seed);
    entry.set_name(meta.NikeName);
    entry.set_character(meta.GetExterior(PbCommon::E_Character));
    entry.set_balloon(meta.GetExterior(PbCommon::E_Balloon));
    entry.set_fly(meta.GetExterior(PbCommon::E_Fly));
    entry.set_dash(meta.GetExterior(PbCommon::E_Dash));
    entry.set_division(static_cast<std::uint32_t>(DataCenter::divisionData().csvId));
    entry.set_icon(meta.HeadIconId);
    entry.set_star(static_cast<std::uint32_t>(DataCenter::totalStar));
    entry.set_color(0);
    playerEntries.push_back(std::move(entry));
}

void NetworkSimulation::Update()
{
    if (!started)
        return;
    accumilatedTime += Engine::Time::DeltaTime();
    // A positive interval is checked by the content test; a broken defaults
    // file must still not spin here.
    if (!(smallInterval > 0.0f)) {
        Engine::Debug::LogError("NetworkSimulation: the inner-frame interval is not positive; no frames");
        started = false;
        return;
    }
    while (started && accumilatedTime > smallInterval) {
        ++smallIndex;
        PacketInnerFrame();
        if (countPerPacket > 0 && smallIndex % countPerPacket == 0) {
            SendPlayerInput(frameCount);
            ++frameCount;
        }
        accumilatedTime -= smallInterval;
    }
}

void NetworkSimulation::AddPlayerInput(const gateproto::SendInputReq& request)
{
    gateproto::Input input;
    input.set_roleid(DataCenter::MetaData().RoleId);
    input.set_input(request.input());
    playerInputs.push_back(std::move(input));
}

void NetworkSimulation::PacketInnerFrame()
{
    gateproto::InnerFrame inner;
    for (const gateproto::Input& input : playerInputs)
        *inner.add_inputs() = input;
    for (const gateproto::Entry& entry : playerEntries)
        *inner.add_entries() = entry;
    playerInnerFrames.push_back(std::move(inner));
    playerInputs.clear();
    playerEntries.clear();
}

void NetworkSimulation::SendPlayerInput(std::uint64_t frameId)
{
    auto notice = std::make_shared<gateproto::NTFSendFrames>();
    gateproto::Frame* frame = notice->add_frames();
    frame->set_frameid(frameId);
    for (gateproto::InnerFrame& inner : playerInnerFrames)
        *frame->add_inner_frames() = std::move(inner);
    playerInnerFrames.clear();
    Network::DispatchData data;
    data.result = 0;
    data.responseCommand = kSendFramesCommand;
    data.response = std::move(notice);
    RaiseOnDispatch(data);
}

void NetworkSimulation::RaiseOnDispatch(const Network::DispatchData& data) { NetworkManager::Dispatch(data); }

void NetworkSimulation::SendRequest(const Network::NetworkReqData& reqData)
{
    if (!reqData.Request)
        return;
    StartRoutine(DoSendRequest(reqData));
}

void NetworkSimulation::Answer(std::uint32_t command, Network::MessagePtr response,
                               const Network::NetworkReqData& reqData)
{
    Network::DispatchData data;
    data.result = 0;
    data.responseCommand = command;
    data.response = std::move(response);
    data.request = reqData.Request;
    RaiseOnDispatch(data);
}

// The fixed answers, four rendered frames after the request.
Engine::Routine NetworkSimulation::DoSendRequest(Network::NetworkReqData reqData)
{
    for (int i = 0; i < kAnswerDelayFrames; ++i)
        co_await Engine::WaitForNextFrame{};
    const std::uint32_t command = NetworkManager::GetRequestCommand(*reqData.Request);
    switch (command) {
    case 521:
        Answer(522, std::make_shared<gateproto::SendInputRsp>(), reqData);
        if (const auto* input = Network::MessageAs<gateproto::SendInputReq>(reqData.Request))
            AddPlayerInput(*input);
        break;
    case 401: {
        auto verify = std::make_shared<PbLogin::VerifyRsp>();
        onlineproto::AccountInfo* role = verify->add_roles();
        role->set_roleid(1);
        role->set_account("Simulation");
        role->set_name("Simulation");
        Answer(402, std::move(verify), reqData);
        break;
    }
    case 405: {
        auto logon = std::make_shared<PbLogin::LogonRsp>();
        logon->set_key("");
        logon->set_gs_ip(SimulationServerIp());
        logon->set_gs_port(kLogonGatePort);
        logon->set_gs_http_port(kLogonHttpPort);
        logon->set_gs_udp_port(kLogonUdpPort);
        Answer(406, std::move(logon), reqData);
        break;
    }
    case 501: Answer(502, std::make_shared<gateproto::LoginRsp>(), reqData); break;
    case 507: {
        auto data = std::make_shared<gateproto::PlayerDataRsp>();
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        data->set_server_time(
            static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
        quorveldb::PlayerData* player = data->mutable_player_data();
        player->set_icon(1);
        player->set_name("test");
        player->set_division(1);
        player->set_character_id(FirstCharacterId());
        player->set_guide_end(1);
        Answer(508, std::move(data), reqData);
        break;
    }
    case 509: {
        Answer(510, std::make_shared<gateproto::PlayerMatchRsp>(), reqData);
        auto ready = std::make_shared<gateproto::ReadyIn>();
        ready->set_mapid(FirstMapId());
        ready->set_state_bytes(DataCenter::mementoBytes.value_or(""));
        ready->set_random(1);
        Network::DispatchData notice;
        notice.responseCommand = 517;
        notice.response = std::move(ready);
        RaiseOnDispatch(notice);
        Setup();
        SetEntry(kMatchEntrySeed);
        Network::NetworkHooks::WaitingRemove();
        break;
    }
    case 532: Network::NetworkHooks::WaitingRemove(); break;
    case 537:
        started = false;
        Answer(538, std::make_shared<gateproto::LeaveRoomRsp>(), reqData);
        break;
    case 548:
        Answer(549, std::make_shared<gateproto::FriendListRsp>(), reqData);
        Network::NetworkHooks::WaitingRemove();
        break;
    case 575: {
        auto check = std::make_shared<gateproto::CheckRoomRsp>();
        check->set_room_type(0);
        Answer(576, std::move(check), reqData);
        Network::NetworkHooks::WaitingRemove();
        break;
    }
    default: break;
    }
}
