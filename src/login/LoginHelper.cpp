/*
 * Runs the login as a chain of requests and answers: verify, create a role if the account has
 * none, logon, game server login, player data. The shared step in awaited names the answer the
 * chain waits for; an answer handler passes Accept first, then moves the step on and sends the
 * next request, so late or doubled answers cannot advance it. Finish ends the chain and raises
 * OnFinished, while maintenance and version refusals end it with a quit box instead. InitHelper
 * and RegisterHandler have to run before StartLogin, which needs the server addresses and the
 * handlers.
 */
#include "login/LoginHelper.h"

#include <memory>

#include "PbLogin/PbLogin.pb.h"
#include "data/DataCenter.h"
#include "data/DataCenterHooks.h"
#include "data/config/DefaultConfig.h"
#include "data/config/TextLocalization.h"
#include "engine/Debug.h"
#include "gateproto/gateproto.pb.h"
#include "login/LoginHelperHooks.h"
#include "login/PlatformInterface.h"
#include "network/NetworkManager.h"

using Network::MessageAs;
using Network::MessagePtr;
using Network::NetworkManager;
using Network::ProtocolDataType;

namespace {

constexpr std::uint16_t kErrVersion = PbLogin::ERR_VERSION;                      // 10408
constexpr std::uint16_t kErrServerMaintenance = PbLogin::ERR_SERVER_MAINTENANCE; // 10409
constexpr std::uint16_t kErrPlayerCountLimit = PbLogin::ERR_PLAYER_COUNT_LIMIT;  // 10411

// Role name sent when the verify answer lists no role.
const char* const kNewRoleName = "Newbie";

} // namespace

Event<float> LoginHelper::OnProgress;
Event<bool> LoginHelper::OnFinished;
NetConfig LoginHelper::_NetConfigData;
std::vector<std::pair<std::uint32_t, std::uint64_t>> LoginHelper::handlerTokens;
// 0 means no subscription; UnregisterHandler relies on that.
std::uint64_t LoginHelper::sendErrorToken = 0;
LoginHelper::Step LoginHelper::awaited = LoginHelper::Step::None;
std::set<std::uint32_t> LoginHelper::ignoredLogged;

void LoginHelper::InitHelper(const NetConfig& config) { _NetConfigData = config; }

void LoginHelper::RegisterHandler()
{
    // Keeps a repeated call from registering the callbacks twice. It also resets the step, so
    // calling this during a login abandons that login.
    UnregisterHandler();
    auto add = [](std::uint32_t command, NetworkManager::ProtocolCallback callback) {
        handlerTokens.emplace_back(command, NetworkManager::RegisterHandler(command, std::move(callback)));
    };
    add(PbLogin::CMD_VERIFY_RSP, OnVerifyRsp);
    add(PbLogin::CMD_CREATE_RSP, OnCreateRsp);
    add(PbLogin::CMD_LOGON_RSP, OnLogonRsp);
    add(PbLogin::CMD_WAIT_USER_COUNT, OnWaitPlayerCount);
    add(gateproto::CMD_LOGIN_RSP, OnLoginGsRsp);
    add(gateproto::CMD_DATA_RSP, OnPlayerDataRsp);
    sendErrorToken = NetworkManager::OnSendProtocolError.Add(OnSendProtocolError);
    // The store keeps only what the answers awaited carry.
    DataCenterHooks::LoginAnswerAwaited = IsAwaiting;
}

void LoginHelper::UnregisterHandler()
{
    for (const auto& [command, token] : handlerTokens)
        NetworkManager::UnregisterHandler(command, token);
    handlerTokens.clear();
    if (sendErrorToken != 0)
        NetworkManager::OnSendProtocolError.Remove(sendErrorToken);
    sendErrorToken = 0;
    // Withdrawn together with the handlers, since without them the step no longer follows the
    // answers.
    DataCenterHooks::LoginAnswerAwaited = nullptr;
    awaited = Step::None;
    ignoredLogged.clear();
}

// Also asked by the store through its hook. Once a handler below has moved the step on, its answer
// no longer counts as awaited, so the store has to ask before that handler runs.
bool LoginHelper::IsAwaiting(std::uint32_t command)
{
    switch (command) {
    case PbLogin::CMD_VERIFY_RSP: return awaited == Step::Verify;
    case PbLogin::CMD_CREATE_RSP: return awaited == Step::CreateRole;
    // Queue notices come while the logon answer is awaited.
    case PbLogin::CMD_LOGON_RSP:
    case PbLogin::CMD_WAIT_USER_COUNT: return awaited == Step::Logon;
    case gateproto::CMD_LOGIN_RSP: return awaited == Step::LoginGs;
    case gateproto::CMD_DATA_RSP: return awaited == Step::PlayerData;
    default: return false;
    }
}

bool LoginHelper::Accept(std::uint32_t command)
{
    if (IsAwaiting(command))
        return true;
    // The insertion succeeds only for the first stray answer of a command, which limits the log to
    // one line each until UnregisterHandler clears the set.
    if (ignoredLogged.insert(command).second) {
        Engine::Debug::LogWarning("LoginHelper: ignored an answer " + std::to_string(command) +
                                  " that the login is not waiting for (later ones are ignored without a log line)");
    }
    return false;
}

void LoginHelper::Finish(bool success)
{
    // Cleared before the event: a listener that starts a new login from OnFinished sets the step
    // to Verify, and clearing afterwards would wipe that out.
    awaited = Step::None;
    RaiseOnFinished(success);
}

void LoginHelper::StartLogin()
{
    // Set before the request goes out, because an answer that arrives while no step is awaited is
    // ignored.
    awaited = Step::Verify;
    RaiseOnProgress(0.0f);
    InitializeNetwork();
    VerifyRequest();
}

// Has to run at every start: OnLogonRsp points both transports at the game server, and a new login
// must begin at the login server again. The TCP timeout comes from the defaults file, the UDP
// timeout from the configuration.
void LoginHelper::InitializeNetwork()
{
    const NetConfig& config = _NetConfigData;
    NetworkManager::SetUrl(ProtocolDataType::TcpPersistent,
                           NetworkManager::CreateUri(config.ServerIp, config.ServerTcpPort));
    NetworkManager::SetTimeout(ProtocolDataType::TcpPersistent, DefaultConfig::GetInt("NetworkTimeout"));
    NetworkManager::SetUrl(ProtocolDataType::Udp, NetworkManager::CreateUri(config.ServerIp, config.ServerUdpPort));
    NetworkManager::SetTimeout(ProtocolDataType::Udp, config.NetTimeOut);
}

void LoginHelper::VerifyRequest()
{
    std::shared_ptr<PbLogin::VerifyReq> request = Platform::PlatformInterface::GetVerifyReqInfo();
    if (!request) {
        // Without a platform there is no account to verify: the login fails
        // instead of sending an empty request.
        Engine::Debug::LogError("LoginHelper: no platform is set up; the login cannot start");
        Finish(false);
        return;
    }
    Send(std::move(request));
}

void LoginHelper::CreateRoleRequest(const std::string& name)
{
    auto request = std::make_shared<PbLogin::CreateReq>();
    request->set_account(DataCenter::account);
    request->set_session_id(DataCenter::sessionId);
    request->set_role_name(name);
    // The platform adds its own data last, on top of the fields set above.
    Platform::PlatformInterface::AppendCreateReqInfo(*request);
    Send(std::move(request));
}

void LoginHelper::LogonRequest()
{
    auto request = std::make_shared<PbLogin::LogonReq>();
    request->set_account(DataCenter::account);
    request->set_aid(DataCenter::aid);
    request->set_sid(DataCenter::sid);
    request->set_session_id(DataCenter::sessionId);
    request->set_role_name(DataCenter::MetaData().NikeName);
    request->set_roleid(DataCenter::MetaData().RoleId);
    Send(std::move(request));
}

void LoginHelper::LoginGsRequest()
{
    auto request = std::make_shared<gateproto::LoginReq>();
    request->set_account(DataCenter::account);
    request->set_name(DataCenter::MetaData().NikeName);
    request->set_imgid(0);
    request->set_device_id(DataCenter::deviceId());
    request->set_token(DataCenter::userToken);
    request->set_is_reconnect(0);
    request->set_roleid(DataCenter::MetaData().RoleId);
    Send(std::move(request));
}

void LoginHelper::PlayerDataRequest()
{
    auto request = std::make_shared<gateproto::PlayerDataReq>();
    request->set_session_id(DataCenter::sessionId);
    Send(std::move(request));
}

// Not a step of the chain: it leaves awaited alone, and no handler registered here takes its
// answer.
void LoginHelper::RequireFriendList()
{
    auto request = std::make_shared<gateproto::FriendListReq>();
    request->set_session_id(DataCenter::sessionId);
    Send(std::move(request), true);
}

// The transport is read from DataCenter at each call, so a change there applies from the next
// request on.
void LoginHelper::Send(MessagePtr request, bool needResponse)
{
    NetworkManager::SendRequest(DataCenter::protocolDataType, std::move(request), needResponse);
}

void LoginHelper::OnVerifyRsp(std::uint16_t result, const MessagePtr& response, const MessagePtr&)
{
    if (!Accept(PbLogin::CMD_VERIFY_RSP))
        return;
    RaiseOnProgress(0.2f);
    // The two special refusals are tested before the general failure below, which would otherwise
    // end them as an ordinary failed login without a message. They do not raise OnFinished.
    if (result == kErrServerMaintenance) {
        awaited = Step::None;
        LoginHelperHooks::ShowQuitMessageBox(TextLocalization::GetLocalizationText("ServerMaintenance"));
        return;
    }
    if (result == kErrVersion) {
        awaited = Step::None;
        LoginHelperHooks::ShowQuitMessageBox(TextLocalization::GetLocalizationText("NeedVersionUpdate"));
        return;
    }
    const auto* answer = MessageAs<PbLogin::VerifyRsp>(response);
    // A zero result alone is not enough, since the role list is read from the answer next.
    if (result != 0 || answer == nullptr) {
        Finish(false);
        return;
    }
    // An account with a role skips creation, so its progress goes from 0.2 straight to 0.6; a new
    // one passes 0.4 on the way.
    if (answer->roles_size() > 0) {
        awaited = Step::Logon;
        LogonRequest();
    } else {
        awaited = Step::CreateRole;
        CreateRoleRequest(kNewRoleName);
    }
}

void LoginHelper::OnCreateRsp(std::uint16_t result, const MessagePtr&, const MessagePtr&)
{
    if (!Accept(PbLogin::CMD_CREATE_RSP))
        return;
    RaiseOnProgress(0.4f);
    if (result != 0) {
        Finish(false);
        return;
    }
    // The created role leads to the same logon request as an existing one.
    awaited = Step::Logon;
    LogonRequest();
}

void LoginHelper::OnLogonRsp(std::uint16_t result, const MessagePtr& response, const MessagePtr&)
{
    if (!Accept(PbLogin::CMD_LOGON_RSP))
        return;
    RaiseOnProgress(0.6f);
    // The step stays at Logon, so queue notices and the later logon answer are still accepted.
    // Progress 0.6 is then raised again with that answer.
    if (result == kErrPlayerCountLimit)
        return; // in the login queue: a later logon answer goes on
    const auto* answer = MessageAs<PbLogin::LogonRsp>(response);
    if (result != 0 || answer == nullptr) {
        Finish(false);
        return;
    }
    // Both addresses change before LoginGsRequest, which would otherwise go to the login server.
    // The timeouts are not set again here.
    NetworkManager::SetUrl(ProtocolDataType::TcpPersistent,
                           NetworkManager::CreateUri(answer->gs_ip(), std::to_string(answer->gs_port())));
    NetworkManager::SetUrl(ProtocolDataType::Udp,
                           NetworkManager::CreateUri(answer->gs_ip(), std::to_string(answer->gs_udp_port())));
    awaited = Step::LoginGs;
    LoginGsRequest();
}

// A valid notice only updates the queue display: neither step nor progress changes, and any number
// of notices may come. A failed or unreadable one ends the login.
void LoginHelper::OnWaitPlayerCount(std::uint16_t result, const MessagePtr& response, const MessagePtr&)
{
    if (!Accept(PbLogin::CMD_WAIT_USER_COUNT))
        return;
    const auto* notice = MessageAs<PbLogin::WaitPlayerCount>(response);
    if (result != 0 || notice == nullptr) {
        Finish(false);
        return;
    }
    LoginHelperHooks::ShowLoginQueue(notice->player_count());
}

void LoginHelper::OnLoginGsRsp(std::uint16_t result, const MessagePtr&, const MessagePtr&)
{
    if (!Accept(gateproto::CMD_LOGIN_RSP))
        return;
    RaiseOnProgress(0.8f);
    if (result != 0) {
        Finish(false);
        return;
    }
    // Called whether or not a queue was shown, as the handler keeps no record of one.
    LoginHelperHooks::CloseLoginQueue();
    awaited = Step::PlayerData;
    PlayerDataRequest();
}

void LoginHelper::OnPlayerDataRsp(std::uint16_t result, const MessagePtr&, const MessagePtr&)
{
    if (!Accept(gateproto::CMD_DATA_RSP))
        return;
    // Raised before the result is tested, so full progress does not mean success; only OnFinished
    // tells that.
    RaiseOnProgress(1.0f);
    if (result != 0) {
        Finish(false);
        return;
    }
    // The login counts as finished before the friend list is requested, so OnFinished listeners
    // run first and do not wait for friends.
    Finish(true);
    RequireFriendList();
}

// Ends the login on a failed send. While OnFinished runs, failedSendCommands points to the failed
// commands, so listeners can tell this failure from a refusal by the server.
void LoginHelper::OnSendProtocolError(const std::vector<std::uint32_t>& commands)
{
    failedSendCommands = &commands;
    try {
        Finish(false);
    } catch (...) {
        // The pointer refers to the caller's list, so it has to be cleared even when a listener
        // throws; otherwise it would outlive that list.
        failedSendCommands = nullptr;
        throw;
    }
    failedSendCommands = nullptr;
}
