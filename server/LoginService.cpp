/*
 * Takes a connection from account check to a token for the gate server. The expected order is
 * verify, create a role if the account has none, then logon; the later two are tied to the first
 * by the session id and account kept per connection. A logon is answered at once or after a
 * simulated queue, whose steps run from the scheduler. Because connections can end between steps,
 * delayed work carries the peer id and looks its state up again.
 */
#include "LoginService.h"

#include "PbLogin/PbLogin.pb.h"
#include "SecureRandom.h"
#include "TextRules.h"

namespace QuorvelServer {

namespace {

// Counted in bytes, not characters, as both limits are compared with the size of the string.
constexpr std::size_t kMaxAccountLength = 64;
constexpr std::size_t kMaxThirdKeyLength = 64;

} // namespace

// Starts the connection with an empty state and arms a single timer. The callback searches by peer
// id, because the entry may have been erased by the time it runs.
void LoginService::OnConnect(PeerId peer)
{
    peers_[peer] = LoginPeer{};
    // A connection that holds a slot without verifying an account goes.
    context_.scheduler.After(context_.options.loginTimeoutMs, [this, peer] {
        auto found = peers_.find(peer);
        if (found == peers_.end() || !found->second.sessionId.empty())
            return;
        ServerLog("login connection " + std::to_string(peer) + " cut: no verify within " +
                  std::to_string(context_.options.loginTimeoutMs) + " ms");
        // Erased before the cut, so no further message from this peer is handled here.
        peers_.erase(found);
        context_.outbox.Cut(Host::Login, peer);
    });
}

void LoginService::OnDisconnect(PeerId peer) { peers_.erase(peer); }

// Messages from a peer without an entry are ignored. The handlers get a reference to the stored
// state, so what Verify writes is there for the next message.
void LoginService::OnMessage(PeerId peer, const Incoming& message)
{
    auto found = peers_.find(peer);
    if (found == peers_.end())
        return;
    switch (message.header.mCommand) {
    case PbLogin::CMD_VERIFY_REQ: Verify(peer, found->second, message); break;
    case PbLogin::CMD_CREATE_REQ: CreateRole(peer, found->second, message); break;
    case PbLogin::CMD_LOGON_REQ: Logon(peer, found->second, message); break;
    default: break; // unknown commands are ignored
    }
}

// The test for an empty session id is needed: before verification both stored strings are empty,
// and a request with empty fields would otherwise match them.
bool LoginService::Verified(const LoginPeer& state, const std::string& sessionId, const std::string& account) const
{
    return !state.sessionId.empty() && state.sessionId == sessionId && state.account == account;
}

// Checks the request and opens a session. The stored state changes after the last check, so a
// failed attempt on a verified connection keeps its earlier session, while a successful one
// replaces it and the old id stops matching.
void LoginService::Verify(PeerId peer, LoginPeer& state, const Incoming& message)
{
    auto request = DecodeRequest<PbLogin::VerifyReq>(message);
    if (!request) {
        context_.outbox.Error(Host::Login, peer, message, PbLogin::ERR_INVALID_PARAM);
        return;
    }
    const FaultSwitches& faults = context_.options.faults;
    // The switches for maintenance and version come before the account checks, so they apply
    // whatever account is sent. A minimum version of 0 turns the version test off.
    if (faults.maintenance) {
        context_.outbox.Error(Host::Login, peer, message, PbLogin::ERR_SERVER_MAINTENANCE);
        return;
    }
    if (faults.minVersion > 0 && request->version() < faults.minVersion) {
        context_.outbox.Error(Host::Login, peer, message, PbLogin::ERR_VERSION);
        return;
    }
    // The tourist platform is the one accepted. An overlong third key counts as a failed
    // verification, while an overlong account gets its own error below.
    if (request->platform() != "tourist" || request->account().empty() ||
        request->third_key().size() > kMaxThirdKeyLength || !IsValidUtf8(request->account())) {
        context_.outbox.Error(Host::Login, peer, message, PbLogin::ERR_VERIFY_ERR);
        return;
    }
    if (request->account().size() > kMaxAccountLength) {
        context_.outbox.Error(Host::Login, peer, message, PbLogin::ERR_ACCOUNT_TOO_LONG);
        return;
    }
    state.account = request->account();
    state.sessionId = SecureRandom::Hex(16);

    PbLogin::VerifyRsp answer;
    answer.set_account(state.account);
    answer.set_session_id(state.sessionId);
    PbCommon::AreaSrvInfo* area = answer.add_all_addrs();
    area->set_aid(1);
    area->set_sid(1);
    area->set_name("Loopback");
    area->set_state(PbCommon::E_Server_Open);
    // A new account gets an answer without roles, which leaves CreateRole as the next step. One
    // entry is enough, because CreateRole refuses an account that already has a role.
    if (const PlayerRecord* player = context_.accounts.FindByAccount(state.account)) {
        onlineproto::AccountInfo* role = answer.add_roles();
        role->set_account(player->account);
        role->set_name(player->data.name());
        role->set_regtime(player->regTime);
        role->set_aid(static_cast<std::uint32_t>(player->aid));
        role->set_sid(static_cast<std::uint32_t>(player->sid));
        role->set_roleid(player->roleId);
        role->set_gid(1);
    }
    context_.outbox.Answer(Host::Login, peer, message, 0, &answer);
}

// Needs a verified session, an acceptable name and an account without a role. It does not log the
// player on: the client takes the role id from the answer and sends a logon with it.
void LoginService::CreateRole(PeerId peer, LoginPeer& state, const Incoming& message)
{
    auto request = DecodeRequest<PbLogin::CreateReq>(message);
    if (!request) {
        context_.outbox.Error(Host::Login, peer, message, PbLogin::ERR_INVALID_PARAM);
        return;
    }
    if (!Verified(state, request->session_id(), request->account())) {
        context_.outbox.Error(Host::Login, peer, message, PbLogin::ERR_VERIFY_ERR);
        return;
    }
    if (!IsAcceptableName(request->role_name())) {
        context_.outbox.Error(Host::Login, peer, message, PbLogin::ERR_NAME_TOO_LONG);
        return;
    }
    if (context_.accounts.FindByAccount(state.account) != nullptr) {
        context_.outbox.Error(Host::Login, peer, message, PbLogin::ERR_INVALID_PARAM);
        return;
    }
    PlayerRecord& player =
        context_.accounts.Create(state.account, request->role_name(), request->aid(), request->sid(),
                                 context_.options.newPlayerGuideEnd, context_.options.newPlayerCoins);
    ServerLog("role " + std::to_string(player.roleId) + " created");
    PbLogin::CreateRsp answer;
    answer.set_roleid(player.roleId);
    answer.set_account(player.account);
    context_.outbox.Answer(Host::Login, peer, message, 0, &answer);
}

// The role must be the one that belongs to the verified account, so a known role id of another
// account is refused.
void LoginService::Logon(PeerId peer, LoginPeer& state, const Incoming& message)
{
    auto request = DecodeRequest<PbLogin::LogonReq>(message);
    if (!request) {
        context_.outbox.Error(Host::Login, peer, message, PbLogin::ERR_INVALID_PARAM);
        return;
    }
    const PlayerRecord* player = context_.accounts.FindByAccount(state.account);
    if (!Verified(state, request->session_id(), request->account()) || player == nullptr ||
        player->roleId != request->roleid()) {
        context_.outbox.Error(Host::Login, peer, message, PbLogin::ERR_VERIFY_ERR);
        return;
    }
    // Counted up even when there is no queue, so a wait started by an earlier logon on this
    // connection finds a different number and ends.
    std::uint64_t generation = ++state.logonGeneration;
    std::uint32_t ahead = context_.options.faults.loginQueue;
    if (ahead == 0) {
        AnswerLogon(peer, message);
        return;
    }
    // With a queue the logon is first answered with the limit error. The real answer follows later
    // for the same request, once QueueStep has counted down.
    context_.outbox.Error(Host::Login, peer, message, PbLogin::ERR_PLAYER_COUNT_LIMIT);
    QueueStep(peer, generation, message, ahead);
}

// With 3 ahead it sends the notices 3, 2 and 1, the first at once and the others one step apart,
// and the answer comes three steps after the start. The request is taken by value because the
// received message is gone by the time the timer fires.
void LoginService::QueueStep(PeerId peer, std::uint64_t generation, Incoming request, std::uint32_t ahead)
{
    auto found = peers_.find(peer);
    if (found == peers_.end() || found->second.logonGeneration != generation)
        return; // the player left or logged on again
    if (ahead == 0) {
        AnswerLogon(peer, request);
        return;
    }
    PbLogin::WaitPlayerCount notice;
    notice.set_player_count(ahead);
    context_.outbox.Notify(Host::Login, peer, PbLogin::CMD_WAIT_USER_COUNT, notice);
    context_.scheduler.After(context_.options.queueStepMs, [this, peer, generation, request, ahead] {
        QueueStep(peer, generation, request, ahead - 1);
    });
}

// Reached directly from Logon or at the end of the queue, so it finds peer and player itself and
// does not rely on what an earlier step saw.
void LoginService::AnswerLogon(PeerId peer, const Incoming& request)
{
    auto found = peers_.find(peer);
    if (found == peers_.end())
        return;
    const PlayerRecord* player = context_.accounts.FindByAccount(found->second.account);
    if (player == nullptr)
        return;
    // No token means the connection has reached its limit. The error is sent on each such logon,
    // but the flag keeps the log to one line per connection.
    std::optional<std::string> token = context_.tokens.Issue(peer, player->account, player->roleId);
    if (!token) {
        if (!found->second.logonRefused)
            ServerLog("logon of role " + std::to_string(player->roleId) + " refused: its connection holds " +
                      std::to_string(context_.options.maxTokensPerConnection) + " unused tokens");
        found->second.logonRefused = true;
        context_.outbox.Error(Host::Login, peer, request, PbLogin::ERR_HANDLE_LAST_REQ);
        return;
    }
    PbLogin::LogonRsp answer;
    answer.set_gs_ip("127.0.0.1");
    // The port the gate endpoint reported after it began to listen, stored in the context by
    // LoopbackServer::Start.
    answer.set_gs_port(context_.gatePort);
    answer.set_gs_id(1);
    answer.set_key(*token);
    answer.set_gs_udp_port(context_.gatePort);
    context_.outbox.Answer(Host::Login, peer, request, 0, &answer);
}

} // namespace QuorvelServer
