/*
 * Runs the gate side of a connection: it tracks who is connected, logs roles in and sends each
 * request to its handler. OnConnect makes an entry with role 0, Login ties it to a role and a new
 * session, and OnDisconnect undoes both. peers_ goes from connection to role and online_ from role
 * to connection, and the two must change together. Requests that need a player go through Checked,
 * which compares the session before the handler runs.
 */
#include "GateService.h"

#include <ctime>
#include <functional>

#include "SecureRandom.h"
#include "data/config/DefaultConfig.h"

namespace QuorvelServer {

GateService::GateService(ServerContext& context)
    : context_(context),
      framesIntervalMs_(DefaultConfig::GetInt("FramesInterval")),
      framesNum_(DefaultConfig::GetInt("FramesNum")),
      random_(SecureRandom::UInt32())
{
    // The defaults file requires both to be positive; a broken file must not
    // stop the server.
    if (framesIntervalMs_ <= 0)
        framesIntervalMs_ = 50;
    // Each value falls back separately, so a bad frame count does not discard a good interval.
    if (framesNum_ <= 0)
        framesNum_ = 5;
}

void GateService::OnConnect(PeerId peer)
{
    // Role 0 marks a connection that has not logged in. The entry must exist before the first
    // message, because OnMessage ignores peers without one.
    peers_[peer] = GatePeer{};
    // A connection that holds a slot without logging in goes.
    context_.scheduler.After(context_.options.loginTimeoutMs, [this, peer] {
        // The callback keeps the id and looks it up again, because the entry may be gone by the
        // time it runs. Ids are never reused, so a newer connection can't be hit by an old timer.
        auto found = peers_.find(peer);
        if (found == peers_.end() || found->second.roleId != 0)
            return;
        ServerLog("gate connection " + std::to_string(peer) + " cut: no login within " +
                  std::to_string(context_.options.loginTimeoutMs) + " ms");
        // With the entry gone first, a later OnDisconnect for this peer finds nothing and returns.
        peers_.erase(found);
        context_.outbox.Cut(Host::Gate, peer);
    });
}

void GateService::OnDisconnect(PeerId peer)
{
    auto found = peers_.find(peer);
    if (found == peers_.end())
        return;
    // The role is copied out because erasing the entry invalidates the iterator.
    std::uint32_t roleId = found->second.roleId;
    peers_.erase(found);
    auto online = online_.find(roleId);
    // Only the connection that online_ names may take the role offline. One that never logged in,
    // or was replaced in Login, has role 0 and stops here, so the newer connection of that role is
    // untouched.
    if (roleId == 0 || online == online_.end() || online->second != peer)
        return;
    // Once this entry is gone, SendTo drops whatever is addressed to the leaving role, including
    // during LeaveTeam.
    online_.erase(online);
    LeaveTeam(roleId);
    std::erase_if(invitations_, [roleId](const Invitation& i) { return i.inviter == roleId || i.invitee == roleId; });
    // A battle goes on without the player, who may come back to it.
    ServerLog("role " + std::to_string(roleId) + " left the gate server");
}

void GateService::OnMessage(PeerId peer, const Incoming& message)
{
    using Handler = void (GateService::*)(PeerId, const Incoming&);
    // The table is built once, on the first call. Login and TimeInterval are entered without
    // Checked: the first has no session yet, and the second must stay silent where Checked would
    // answer with an error. A new request that needs a player belongs behind Checked, as its
    // handler does no session check of its own.
    static const std::map<std::uint32_t, Handler> handlers = {
        {gateproto::CMD_LOGIN_REQ, &GateService::Login},
        {gateproto::CMD_DATA_REQ, &GateService::Checked<&GateService::PlayerData>},
        {gateproto::CMD_SEND_TIME_INTERVAL, &GateService::TimeInterval},
        {gateproto::CMD_MATCH_REQ, &GateService::Checked<&GateService::Match>},
        {gateproto::CMD_SEND_INPUT_REQ, &GateService::Checked<&GateService::Input>},
        {gateproto::CMD_LEAVE_ROOM_REQ, &GateService::Checked<&GateService::LeaveRoom>},
        {gateproto::CMD_SEND_STATE_REQ, &GateService::Checked<&GateService::SendState>},
        {gateproto::CMD_SEND_GAME_RESULT_REQ, &GateService::Checked<&GateService::GameResult>},
        {gateproto::CMD_CHECK_ROOM_REQ, &GateService::Checked<&GateService::CheckRoom>},
        {gateproto::CMD_CHANGE_ICON_REQ, &GateService::Checked<&GateService::ChangeIcon>},
        {gateproto::CMD_CHANGE_GAME_NAME_REQ, &GateService::Checked<&GateService::ChangeName>},
        {gateproto::CMD_CHANGE_SKIN_REQ, &GateService::Checked<&GateService::ChangeSkin>},
        {gateproto::CMD_BUY_SKIN_REQ, &GateService::Checked<&GateService::BuySkin>},
        {gateproto::CMD_NEWER_GUIDE_END_REQ, &GateService::Checked<&GateService::GuideEnd>},
        {gateproto::CMD_RANK_INFO_REQ, &GateService::Checked<&GateService::RankList>},
        {gateproto::CMD_DRAW_SEASON_AWARD_REQ, &GateService::Checked<&GateService::DrawSeasonAward>},
        {gateproto::CMD_FRIEND_LIST_REQ, &GateService::Checked<&GateService::FriendList>},
        {gateproto::CMD_FRIEND_APPLY_LIST_REQ, &GateService::Checked<&GateService::FriendApplyList>},
        {gateproto::CMD_AGREE_FRIEND_APPLY_REQ, &GateService::Checked<&GateService::AgreeApply>},
        {gateproto::CMD_REFUSE_FRIEND_APPLY_REQ, &GateService::Checked<&GateService::RefuseApply>},
        {gateproto::CMD_SEARCH_FRIEND_REQ, &GateService::Checked<&GateService::SearchFriend>},
        {gateproto::CMD_APPLY_ADD_FRIEND_REQ, &GateService::Checked<&GateService::ApplyAddFriend>},
        {gateproto::CMD_DELETE_FRIEND_REQ, &GateService::Checked<&GateService::DeleteFriend>},
        {gateproto::CMD_FRIEND_STATE_REQ, &GateService::Checked<&GateService::FriendStates>},
        {gateproto::CMD_CREATE_TEAM_REQ, &GateService::Checked<&GateService::CreateTeam>},
        {gateproto::CMD_INVITE_FRIEND_REQ, &GateService::Checked<&GateService::InviteFriend>},
        {gateproto::CMD_INVITE_FRIEND_REPLY, &GateService::Checked<&GateService::InviteReply>},
        {gateproto::CMD_QUIT_TEAM_REQ, &GateService::Checked<&GateService::QuitTeam>},
    };
    // Messages from a connection whose entry was already removed, such as one cut by the login
    // timer, are dropped without an answer.
    if (peers_.count(peer) == 0)
        return;
    auto found = handlers.find(message.header.mCommand);
    if (found == handlers.end())
        return; // unknown commands are ignored
    if (context_.options.verbose)
        ServerLog("gate request " + std::to_string(message.header.mCommand));
    (this->*found->second)(peer, message);
}

void GateService::Login(PeerId peer, const Incoming& message)
{
    auto request = DecodeRequest<gateproto::LoginReq>(message);
    if (!request) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_UNPACK);
        return;
    }
    // OnMessage has made sure the entry exists, so this does not create one. The reference stays
    // valid while other map entries change.
    GatePeer& state = peers_[peer];
    if (state.roleId != 0) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_ALREADYLOGIN);
        return;
    }
    auto issued = context_.tokens.Redeem(request->token());
    PlayerRecord* player = context_.accounts.FindByRole(request->roleid());
    // The token must have been issued for the same role and account that the request names, and
    // the stored player must belong to that account too. The null checks come first because the
    // later terms read through both results.
    if (!issued || player == nullptr || issued->roleId != request->roleid() || issued->account != request->account() ||
        player->account != request->account()) {
        ServerLog("gate login refused: the token does not check out");
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_RESULT_FALSE);
        return;
    }
    // A second login of the same role replaces the first connection.
    if (auto old = PeerOf(player->roleId)) {
        // The old entry is reset, not erased, so requests still arriving on it fail the session
        // check in Checked. For example, if role 7 moves from peer 3 to peer 5, entry 3 goes back
        // to role 0, and the later disconnect of peer 3 leaves online_[7] pointing at 5.
        peers_[*old] = GatePeer{};
        online_.erase(player->roleId);
        LeaveTeam(player->roleId);
        context_.outbox.Drop(Host::Gate, *old);
    }
    // Role, session and online_ entry are all set before the answer goes out, so the session the
    // client receives is already the one Checked compares with.
    state.roleId = player->roleId;
    state.sessionId = SecureRandom::Hex(16);
    online_[player->roleId] = peer;
    ServerLog("role " + std::to_string(player->roleId) + " logged in to the gate server");
    gateproto::LoginRsp answer;
    answer.set_session_id(state.sessionId);
    context_.outbox.Answer(Host::Gate, peer, message, 0, &answer);
}

void GateService::PlayerData(PeerId peer, const Incoming& message, PlayerRecord& player,
                             const gateproto::PlayerDataReq&)
{
    // The time is read once, so the season list and the server time in the answer agree.
    auto now = static_cast<std::int64_t>(std::time(nullptr));
    gateproto::PlayerDataRsp answer;
    *answer.mutable_player_data() = player.data;
    *answer.mutable_player_data()->mutable_season_list() = Seasons(player, now);
    // The count is added to the answer's copy of the player data, so the stored record does not
    // gain an entry with each request. Three open applications give one message with the number 3.
    quorveldb::NewMessage* applications = answer.mutable_player_data()->mutable_new_message_list()->add_new_message();
    applications->set_type(PbCommon::E_Message_Friend_Apply);
    applications->set_num(static_cast<std::uint32_t>(player.applications.size()));
    answer.set_server_time(static_cast<std::uint32_t>(now));
    context_.outbox.Answer(Host::Gate, peer, message, 0, &answer);
}

void GateService::TimeInterval(PeerId peer, const Incoming& message)
{
    // The connect-time report has no answer; a bad one is dropped.
    auto request = DecodeRequest<gateproto::SendTimeInterval>(message);
    auto found = peers_.find(peer);
    // These are the same session checks as in Checked, repeated here because a failure must end
    // without an error answer.
    if (!request || found == peers_.end() || found->second.roleId == 0 ||
        found->second.sessionId != request->session_id())
        return;
    if (context_.options.verbose)
        ServerLog("role " + std::to_string(found->second.roleId) + " connected in " +
                  std::to_string(request->time_interval()) + " ms");
}

std::optional<PeerId> GateService::PeerOf(std::uint32_t roleId) const
{
    auto found = online_.find(roleId);
    if (found == online_.end())
        return std::nullopt;
    return found->second;
}

void GateService::SendTo(std::uint32_t roleId, std::uint32_t command, const google::protobuf::Message& body)
{
    // A role that is offline has no connection here, so its notice is dropped and not kept for
    // later.
    if (auto peer = PeerOf(roleId))
        context_.outbox.Notify(Host::Gate, *peer, command, body);
}

} // namespace QuorvelServer
