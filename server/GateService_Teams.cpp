// The gate server's teams and invitations.
#include <algorithm>

#include "GateService.h"
#include "data/config/CSV_b_room_template.h"

namespace QuorvelServer {

namespace {

// Members in a full team, the leader included. It is checked when inviting and again when an
// invitation is accepted.
constexpr std::size_t kTeamSize = 4;

} // namespace

// Looks up in two steps: teamOf_ gives the leader's role id, which is the key of the team in
// teams_. The pointer refers into teams_, so it must not be used after LeaveTeam has removed that
// team.
GateService::Team* GateService::TeamOf(std::uint32_t roleId)
{
    auto member = teamOf_.find(roleId);
    if (member == teamOf_.end())
        return nullptr;
    auto team = teams_.find(member->second);
    return team == teams_.end() ? nullptr : &team->second;
}

// A live room outranks a team, so a player who has both is reported as in game. InviteReply
// depends on this order to refuse somebody who is playing.
std::uint32_t GateService::PlayerState(std::uint32_t roleId)
{
    if (LiveRoomOf(roleId) != nullptr)
        return PbCommon::E_State_InGame;
    if (TeamOf(roleId) != nullptr)
        return PbCommon::E_State_InTeam;
    return PbCommon::E_State_NotInTeam;
}

// Sends the complete list to the members instead of a change, so a client can replace what it
// shows. A member without an account record is left out of the list.
void GateService::SendTeamList(const Team& team)
{
    gateproto::TeamList list;
    list.set_team_leader(team.leader);
    list.set_game_type(team.gameType);
    for (std::uint32_t id : team.members) {
        const PlayerRecord* member = context_.accounts.FindByRole(id);
        if (member == nullptr)
            continue;
        gateproto::TeamMem* entry = list.add_team_list();
        entry->set_mem_id(id);
        entry->set_mem_name(member->data.name());
        entry->set_icon(member->data.icon());
    }
    for (std::uint32_t id : team.members)
        SendTo(id, gateproto::CMD_TEAM_LIST, list);
}

void GateService::SendEmptyTeamList(std::uint32_t roleId)
{
    gateproto::TeamList list;
    list.set_team_leader(0);
    list.set_game_type(0);
    SendTo(roleId, gateproto::CMD_TEAM_LIST, list);
}

// Shared by quitting, creating a team and accepting an invitation. It does nothing to other
// players if the role has no team.
void GateService::LeaveTeam(std::uint32_t roleId)
{
    // The team has to be found before the next line, because TeamOf reads the very entry that is
    // erased there.
    Team* team = TeamOf(roleId);
    teamOf_.erase(roleId);
    if (team == nullptr)
        return;
    if (team->leader == roleId) {
        // The team ends with its leader: the others are told by an empty list.
        std::vector<std::uint32_t> others;
        // The other ids are copied because erasing the team destroys its member list. Their own
        // entries go as well, or they would still point to a leader without a team.
        for (std::uint32_t id : team->members) {
            if (id != roleId)
                others.push_back(id);
        }
        teams_.erase(roleId);
        for (std::uint32_t id : others) {
            teamOf_.erase(id);
            SendEmptyTeamList(id);
        }
        return;
    }
    // Removed before the notices go out, so the one who left gets neither the quit notice nor the
    // new list. The leader stays, so the team is not empty.
    std::erase(team->members, roleId);
    gateproto::QuitTeamNotify notice;
    notice.set_role_id(roleId);
    for (std::uint32_t id : team->members)
        SendTo(id, gateproto::CMD_QUIT_TEAM_NTF, notice);
    SendTeamList(*team);
}

// The conditions are checked before the old team is left, so a refused request keeps the player
// where they were. A negative OpenLevel means no level is required.
void GateService::CreateTeam(PeerId peer, const Incoming& message, PlayerRecord& player,
                             const gateproto::CreateTeamReq& request)
{
    auto row = CSV_b_room_template::FindData(static_cast<int>(request.game_type()));
    std::uint16_t result = 0;
    if (!row || row->RoomType != PbCommon::E_Room_Team)
        result = gateproto::ERR_ROOM_NOT_EXIST;
    else if (row->OpenLevel >= 0 && static_cast<std::int64_t>(player.data.level()) < row->OpenLevel)
        result = gateproto::ERR_LEVEL_NOT_ENOUGH;
    else if (LiveRoomOf(player.roleId) != nullptr)
        result = gateproto::ERR_PLAYER_IN_GAME;
    if (result != 0) {
        context_.outbox.Error(Host::Gate, peer, message, result);
        return;
    }
    // Leaving first matters for a leader: teams are keyed by the leader's role, so the old team
    // must be dissolved and its members told before the same key is filled again.
    LeaveTeam(player.roleId);
    Team& team = teams_[player.roleId];
    team.leader = player.roleId;
    team.gameType = request.game_type();
    team.members = {player.roleId};
    teamOf_[player.roleId] = player.roleId;
    AnswerOk<gateproto::CreateTeamRsp>(peer, message);
    SendTeamList(team);
}

// The friend must be on the inviter's friend list, connected, and in neither a game nor a team.
// The invitation is remembered before the friend is told, so that InviteReply can find it.
void GateService::InviteFriend(PeerId peer, const Incoming& message, PlayerRecord& player,
                               const gateproto::InviteFriendReq& request)
{
    Team* team = TeamOf(player.roleId);
    std::uint16_t result = 0;
    if (team == nullptr || team->gameType != request.game_type())
        result = gateproto::ERR_ROOM_NOT_EXIST;
    else if (player.friends.count(request.friend_id()) == 0)
        result = gateproto::ERR_PLAYER_NOT_EXIST;
    else if (!PeerOf(request.friend_id()))
        result = gateproto::ERR_SPLAYER_NOT_FIND;
    else if (PlayerState(request.friend_id()) != PbCommon::E_State_NotInTeam)
        result = gateproto::ERR_PLAYER_IN_GAME;
    else if (team->members.size() >= kTeamSize)
        result = gateproto::ERR_RESULT_FALSE;
    if (result != 0) {
        context_.outbox.Error(Host::Gate, peer, message, result);
        return;
    }
    invitations_.insert(Invitation{player.roleId, request.friend_id(), request.game_type()});
    AnswerOk<gateproto::InviteFriendRsp>(peer, message);
    gateproto::InviteFriendNotify notice;
    notice.set_inviter_id(player.roleId);
    notice.set_game_type(request.game_type());
    notice.set_icon_id(player.data.icon());
    notice.set_divison(player.data.division());
    notice.set_name(player.data.name());
    SendTo(request.friend_id(), gateproto::CMD_INVITE_FRIEND_NTF, notice);
}

// Handles both a refusal and an acceptance. An acceptance that succeeds is shown to the player by
// the team list, not by an answer of its own.
void GateService::InviteReply(PeerId peer, const Incoming& message, PlayerRecord& player,
                              const gateproto::InviteFriendReply& request)
{
    Invitation invitation{request.inviter_id(), player.roleId, request.game_type()};
    // Erasing is both the check and the use: inviter, invited role and game type must match a
    // stored invitation, and a second reply to it finds nothing.
    if (invitations_.erase(invitation) == 0) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_RESULT_FALSE);
        return;
    }
    gateproto::InviteFriendReplyNtf reply;
    reply.set_beinviter_id(player.roleId);
    reply.set_result(request.result());
    SendTo(request.inviter_id(), gateproto::CMD_INVITE_FRIEND_REPLY_NTF, reply);
    if (request.result() != 1)
        return;
    // Things may have changed since the invitation, so the team is checked again. If a team of
    // three has two invitations open, the first acceptance makes it four and the second is refused
    // here.
    Team* team = TeamOf(request.inviter_id());
    if (team == nullptr || team->leader != request.inviter_id() || team->gameType != request.game_type() ||
        team->members.size() >= kTeamSize || PlayerState(player.roleId) == PbCommon::E_State_InGame) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_ROOM_NOT_EXIST);
        return;
    }
    LeaveTeam(player.roleId);
    // Looked up again because LeaveTeam can dissolve teams, which would leave the earlier pointer
    // dangling.
    team = TeamOf(request.inviter_id());
    if (team == nullptr)
        return;
    team->members.push_back(player.roleId);
    teamOf_[player.roleId] = team->leader;
    SendTeamList(*team);
}

// Succeeds for a player without a team too, since LeaveTeam then has nothing to do.
void GateService::QuitTeam(PeerId peer, const Incoming& message, PlayerRecord& player, const gateproto::QuitTeamReq&)
{
    LeaveTeam(player.roleId);
    AnswerOk<gateproto::QuitTeamRsp>(peer, message);
}

} // namespace QuorvelServer
