/*
 * Support for the end-to-end tests: it starts a real server process and talks to it in two ways,
 * through bare ENet connections and through the headless client in this process. A raw client has
 * no thread of its own, so packets move into its inbox while a wait, drain or pump call services
 * the host, and answers are then picked out by command and sequence number. The raw login chains
 * requests over the login connection until it has a role id, a token and a gate port, then opens
 * the gate connection with them. The fixture gives a test its own preference store, and its first
 * login runs through the start scene while later ones call the login directly.
 */
#include "E2eSupport.h"

#include <unistd.h>

#include <atomic>
#include <thread>
#include <utility>

#include <google/protobuf/message.h>

#include "PbLogin/PbLogin.pb.h"
#include "app/HeadlessClient.h"
#include "core/SceneId.h"
#include "data/DataCenter.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "gateproto/gateproto.pb.h"
#include "login/LoginHelper.h"
#include "login/LoginHelperHooks.h"
#include "network/NetworkHooks.h"
#include "protocol/MessageCodec.h"
#include "shell/PL_Manager.h"

namespace E2e {

namespace {

// Command of the control message; its answer is awaited as this plus one, 60002, like that of any
// other request.
constexpr std::uint32_t kControlCommand = 60001;

} // namespace

// A failed start is recorded as a non-fatal failure and comes back as null, so the calling test
// has to stop on a null result itself.
std::unique_ptr<ServerProcess> StartServer(const std::vector<std::string>& extraArgs)
{
    // Port 0 lets the system pick free ports, so the real numbers have to be read from GetPorts.
    // Control messages are allowed here because SetSwitch depends on them.
    std::vector<std::string> args = {"--assets", QUORVEL_E2E_ASSETS, "--login-port", "0", "--gate-port",
                                     "0",        "--allow-control"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::string error;
    auto server = ServerProcess::Start(QUORVEL_SERVER_PATH, args, kPatience, error);
    EXPECT_TRUE(server) << error;
    return server;
}

// A host without a listening address, with one peer slot, one channel and no bandwidth limits. The
// library member is declared before the host, so ENet is initialised before this call and released
// after the destructor body has run.
RawClient::RawClient() { host_ = enet_host_create(nullptr, 1, 1, 0, 0); }

RawClient::~RawClient()
{
    // A reset drops the connection at once without telling the server, which has to find out by
    // its own timeout. The peer lives inside the host, so it goes first.
    if (peer_ != nullptr)
        enet_peer_reset(peer_);
    if (host_ != nullptr)
        enet_host_destroy(host_);
}

// Makes a single connection attempt. The member peer is set when the connect event arrives, so
// IsConnected stays false while the handshake is running.
bool RawClient::Connect(std::uint16_t port, std::chrono::milliseconds patience)
{
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    ENetPeer* peer = enet_host_connect(host_, &address, 1, 0);
    if (peer == nullptr)
        return false;
    auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        ENetEvent event;
        if (enet_host_service(host_, &event, 10) > 0 && event.type == ENET_EVENT_TYPE_CONNECT) {
            peer_ = peer;
            return true;
        }
    }
    // Gives the host's one peer slot back, so that a later Connect on this client can use it.
    enet_peer_reset(peer);
    return false;
}

// Waits up to waitMs for a first event, then handles whatever else is already queued without
// waiting again. This is where the inbox is filled and a disconnect noticed.
void RawClient::ServiceOnce(int waitMs)
{
    ENetEvent event;
    int got = enet_host_service(host_, &event, static_cast<enet_uint32>(waitMs));
    while (got > 0) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            Message message;
            // The bytes are copied out first because the packet is ours to destroy once it has
            // been received.
            std::vector<std::uint8_t> bytes(event.packet->data, event.packet->data + event.packet->dataLength);
            enet_packet_destroy(event.packet);
            // mLen counts header and body together. A packet with an unreadable header, or one
            // shorter than its header announces, is dropped silently; bytes beyond mLen are
            // ignored.
            if (message.header.FromBytes(bytes) && bytes.size() >= message.header.mLen) {
                message.body.assign(bytes.begin() + Network::ProtocolHeader::DataSize,
                                    bytes.begin() + message.header.mLen);
                inbox_.push_back(std::move(message));
            }
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            // ENet has already reset the peer by now. Clearing the pointer turns later sends into
            // no-ops and ends WaitDisconnected.
            peer_ = nullptr;
        }
        got = enet_host_check_events(host_, &event);
    }
}

// Returns true at once for a client that has no connection to begin with. Messages that arrive
// while it waits still go into the inbox.
bool RawClient::WaitDisconnected(std::chrono::milliseconds patience)
{
    auto deadline = std::chrono::steady_clock::now() + patience;
    while (peer_ != nullptr && std::chrono::steady_clock::now() < deadline)
        ServiceOnce(10);
    return peer_ == nullptr;
}

void RawClient::SendBytes(const std::vector<std::uint8_t>& bytes)
{
    if (peer_ == nullptr)
        return;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    // A successful send hands the packet over to ENet; after a refused one it still belongs to the
    // caller.
    if (enet_peer_send(peer_, 0, packet) != 0)
        enet_packet_destroy(packet);
    // Puts the packet on the wire now, since nothing services the host until the next wait or
    // pump.
    enet_host_flush(host_);
}

std::uint32_t RawClient::Send(std::uint32_t command, const google::protobuf::Message& body)
{
    // Incremented before use, so the first request of a client carries sequence 1.
    std::uint32_t sequence = ++sequence_;
    auto bytes = Network::MessageCodec::Encode(command, sequence, body);
    if (bytes)
        SendBytes(*bytes);
    return sequence;
}

std::optional<Message> RawClient::WaitFor(std::uint32_t command, std::optional<std::uint32_t> sequence,
                                          std::chrono::milliseconds patience)
{
    auto deadline = std::chrono::steady_clock::now() + patience;
    while (true) {
        // The inbox is searched before the deadline is checked, so a message that is already
        // queued is found even with a patience of zero. Among several matches the oldest wins.
        for (auto it = inbox_.begin(); it != inbox_.end(); ++it) {
            if (it->header.mCommand == command && (!sequence || it->header.mSeq == *sequence)) {
                Message found = std::move(*it);
                inbox_.erase(it);
                return found;
            }
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        ServiceOnce(10);
    }
}

std::optional<Message> RawClient::Request(std::uint32_t command, const google::protobuf::Message& body,
                                          std::chrono::milliseconds patience)
{
    std::uint32_t sequence = Send(command, body);
    return WaitFor(command + 1, sequence, patience);
}

std::vector<Message> RawClient::Drain(std::chrono::milliseconds settle)
{
    // Gives messages still on their way the settle time to arrive before the inbox is emptied.
    Pump(settle);
    std::vector<Message> all(inbox_.begin(), inbox_.end());
    inbox_.clear();
    return all;
}

void RawClient::Pump(std::chrono::milliseconds duration)
{
    auto deadline = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < deadline)
        ServiceOnce(5);
}

// Logs in step by step, each step using what the one before returned: verify gives the login
// session, the role list or a create gives the role id, logon gives the token and the gate port,
// and the gate login gives the session for game requests. A missing answer or a non-zero result
// code ends it with null, which also closes the connections opened so far.
std::unique_ptr<RawPlayer> LogInRaw(const ServerProcess& server, const std::string& account, const std::string& name,
                                    std::chrono::milliseconds patience)
{
    auto player = std::make_unique<RawPlayer>();
    player->account = account;
    player->name = name;
    if (!player->login.Connect(server.GetPorts().login, patience))
        return nullptr;
    PbLogin::VerifyReq verify;
    verify.set_platform("tourist");
    verify.set_account(account);
    verify.set_third_key("1");
    verify.set_version(1);
    auto verified = player->login.Request(PbLogin::CMD_VERIFY_REQ, verify, patience);
    if (!verified || verified->header.mRetCode != 0)
        return nullptr;
    auto verifyRsp = verified->As<PbLogin::VerifyRsp>();
    player->loginSession = verifyRsp->session_id();
    // An account that already has a role uses its first one and skips the create, so logging in
    // twice with one account yields the same role.
    if (verifyRsp->roles_size() > 0) {
        player->roleId = verifyRsp->roles(0).roleid();
    } else {
        PbLogin::CreateReq create;
        create.set_session_id(player->loginSession);
        create.set_account(account);
        create.set_aid(1);
        create.set_sid(1);
        create.set_role_name(name);
        auto created = player->login.Request(PbLogin::CMD_CREATE_REQ, create, patience);
        if (!created || created->header.mRetCode != 0)
            return nullptr;
        player->roleId = created->As<PbLogin::CreateRsp>()->roleid();
    }
    // LogonRequest reads the session and role id from the player, so both must be filled in before
    // this point.
    auto loggedOn = player->login.Request(PbLogin::CMD_LOGON_REQ, LogonRequest(*player), patience);
    if (!loggedOn || loggedOn->header.mRetCode != 0)
        return nullptr;
    auto logonRsp = loggedOn->As<PbLogin::LogonRsp>();
    player->token = logonRsp->key();
    if (!player->gate.Connect(static_cast<std::uint16_t>(logonRsp->gs_udp_port()), patience))
        return nullptr;
    auto gateAnswer =
        player->gate.Request(gateproto::CMD_LOGIN_REQ, GateLoginRequest(*player, player->token), patience);
    if (!gateAnswer || gateAnswer->header.mRetCode != 0)
        return nullptr;
    player->session = gateAnswer->As<gateproto::LoginRsp>()->session_id();
    return player;
}

PbLogin::LogonReq LogonRequest(const RawPlayer& player)
{
    PbLogin::LogonReq logon;
    logon.set_session_id(player.loginSession);
    logon.set_account(player.account);
    logon.set_aid(1);
    logon.set_sid(1);
    logon.set_role_name(player.name);
    logon.set_roleid(player.roleId);
    return logon;
}

gateproto::LoginReq GateLoginRequest(const RawPlayer& player, const std::string& token)
{
    gateproto::LoginReq login;
    login.set_account(player.account);
    login.set_name(player.name);
    login.set_token(token);
    login.set_roleid(player.roleId);
    login.set_is_reconnect(0);
    return login;
}

// A missing answer fails the test without stopping it, so callers must still check the result.
std::optional<Message> Ask(RawClient& client, std::uint32_t command, const google::protobuf::Message& request,
                           std::chrono::milliseconds patience)
{
    auto answer = client.Request(command, request, patience);
    EXPECT_TRUE(answer) << "no answer to " << command;
    return answer;
}

std::uint16_t AskResult(RawClient& client, std::uint32_t command, const google::protobuf::Message& request)
{
    auto answer = Ask(client, command, request);
    return answer ? answer->header.mRetCode : kNoAnswer;
}

std::optional<Message> MatchRaw(RawPlayer& player, std::uint32_t roomId, std::uint32_t frameId)
{
    gateproto::PlayerMatchReq match;
    match.set_room_id(roomId);
    match.set_session_id(player.session);
    match.set_frame_id(frameId);
    return player.gate.Request(gateproto::CMD_MATCH_REQ, match);
}

bool MakeFriends(RawPlayer& a, RawPlayer& b)
{
    gateproto::ApplyAddFriendReq apply;
    apply.set_role_id(b.roleId);
    gateproto::AgreeFriendApplyReq agree;
    agree.set_role_id(a.roleId);
    // The session id is filled in by Result. If the application is refused, the second player's
    // acceptance is not sent.
    return Result(a, gateproto::CMD_APPLY_ADD_FRIEND_REQ, apply) == 0 &&
           Result(b, gateproto::CMD_AGREE_FRIEND_APPLY_REQ, agree) == 0;
}

// The given rank is used both as the rank and as the personal rank.
gateproto::SendGameResultReq ResultReport(const std::string& session, std::uint32_t roleId, std::uint32_t rank,
                                          std::uint32_t breakNum, std::uint32_t killNum, std::uint32_t score)
{
    gateproto::SendGameResultReq report;
    report.set_session_id(session);
    gateproto::GameResult* result = report.add_results();
    result->set_role_id(roleId);
    result->set_rank(rank);
    result->set_break_num(breakNum);
    result->set_score(score);
    result->set_kill_num(killNum);
    result->set_crown(0);
    result->set_rank_personal(rank);
    result->set_property_num(0);
    return report;
}

// Opens a short-lived connection to the gate port, without any login, and sends the assignment
// there. True means the server answered with result 0.
bool SetSwitch(const ServerProcess& server, const std::string& assignment)
{
    RawClient control;
    if (!control.Connect(server.GetPorts().gate))
        return false;
    // The packet is built by hand because its body is the plain assignment text and not a protobuf
    // message, which Send would need. For a text of 10 characters, mLen is the header size plus
    // 10.
    Network::ProtocolHeader header;
    header.mCommand = kControlCommand;
    header.mLen = static_cast<std::uint32_t>(Network::ProtocolHeader::DataSize + assignment.size());
    header.mSeq = 1;
    std::vector<std::uint8_t> bytes(header.mLen);
    std::size_t position = 0;
    header.ToBytes(bytes, position);
    std::copy(assignment.begin(), assignment.end(), bytes.begin() + static_cast<std::ptrdiff_t>(position));
    control.SendBytes(bytes);
    auto answer = control.WaitFor(kControlCommand + 1, 1);
    return answer && answer->header.mRetCode == 0;
}

void ClientTest::SetUp()
{
    static std::atomic<int> counter{0};
    // The process id keeps test processes running side by side apart, and the counter does the
    // same for tests within one process.
    prefsDir = std::filesystem::temp_directory_path() /
               ("quorvel-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(prefsDir);
    // The store path has to be set before the client starts up, so that start-up works with this
    // test's own preferences.
    Engine::PlayerPrefs::SetStorePath(prefsDir / "prefs.json");
    DataCenter::ClearStore();
    // The start scene comes with the first login, which it makes.
    HeadlessClient::Prepare();
    startSceneLogin = true;
    progressToken = LoginHelper::OnProgress.Add([this](float value) { progress.push_back(value); });
    finishedToken = LoginHelper::OnFinished.Add([this](bool success) { finished.push_back(success); });
}

void ClientTest::TearDown()
{
    // Both handlers capture this fixture, so they are removed before it goes away.
    LoginHelper::OnProgress.Remove(progressToken);
    LoginHelper::OnFinished.Remove(finishedToken);
    HeadlessClient::ShutDown();
    LoginHelperHooks::ResetToDefaults();
    Network::NetworkHooks::ResetToDefaults();
    DataCenter::ClearStore();
    // With an error code, a failed removal of the directory does not throw out of the tear-down.
    std::error_code ec;
    std::filesystem::remove_all(prefsDir, ec);
}

// Empty when the login did not end within the patience, false when it ended in failure, true when
// it succeeded.
std::optional<bool> ClientTest::LogIn(const ServerProcess& server, int netTimeoutMs, std::chrono::milliseconds patience)
{
    // The subscription outlives this call when the login never ends.
    auto result = std::make_shared<std::optional<bool>>();
    // True for the first login after SetUp; the exchange sends later calls in the same test down
    // the direct path below.
    if (std::exchange(startSceneLogin, false)) {
        // The handler needs its own token to remove itself, but the token exists only once Add has
        // returned, so both share it through a pointer.
        auto token = std::make_shared<std::uint64_t>(0);
        *token = LoginHelper::OnFinished.Add([result, token](bool success) {
            LoginHelper::OnFinished.Remove(*token);
            *result = success;
        });
        // A login of the start scene ends in the lobby scene, whose main
        // window sends a player with the tutorial to do on into the
        // tutorial's scene.
        bool lobbyLoaded = false;
        // Subscribed before the game is entered, so a lobby load that happens while the login is
        // still being awaited is not missed.
        const std::uint64_t sceneToken =
            Engine::SceneManager::SceneLoaded().Add([&lobbyLoaded](const Engine::Scene& scene, Engine::LoadSceneMode) {
                lobbyLoaded = lobbyLoaded || scene.buildIndex == static_cast<int>(SceneId::Main);
            });
        HeadlessClient::EnterGame(HeadlessClient::LoginServer{"127.0.0.1", server.GetPorts().login, netTimeoutMs});
        HeadlessClient::RunUntil([&] { return result->has_value(); }, patience);
        // The wait for the lobby is skipped when the login failed or timed out. Otherwise the
        // scene must have loaded and the loading run must be over or gone, so the test does not
        // act in the middle of it.
        if (result->value_or(false)) {
            EXPECT_TRUE(HeadlessClient::RunUntil(
                [&] {
                    const auto* loading = ProgressLoading::PL_Manager::Instance();
                    return lobbyLoaded && (loading == nullptr || !loading->IsLoading());
                },
                patience))
                << "the lobby scene did not load";
        }
        // This handler refers to a local variable, so it must be removed before the function
        // returns, whatever the outcome.
        Engine::SceneManager::SceneLoaded().Remove(sceneToken);
        return *result;
    }
    // A repeated login enters no scene, so its result is the only thing to wait for.
    HeadlessClient::InitLogin("127.0.0.1", server.GetPorts().login, netTimeoutMs);
    HeadlessClient::BeginLogin([result](bool success) { *result = success; });
    HeadlessClient::RunUntil([&] { return result->has_value(); }, patience);
    return *result;
}

} // namespace E2e
