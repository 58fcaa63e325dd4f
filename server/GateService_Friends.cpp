// The gate server's friend requests.
#include <algorithm>

#include "GateService.h"
#include "data/config/CSV_b_player_levels.h"
#include "data/config/DefaultConfig.h"

namespace QuorvelServer {

namespace {

// Adds to the configured base the bonus of every level row up to the player's level, so bonuses
// pile up. With a base of 50 and bonuses of 0, 5 and 5 for levels 1 to 3, a level 3 player may
// have 60 friends. Negative settings count as 0.
std::size_t FriendLimit(const PlayerRecord& player)
{
    int limit = std::max(0, DefaultConfig::GetInt("FriendMaxNum"));
    int bonus = 0;
    for (const auto& row : CSV_b_player_levels::AllData()) {
        if (row->player_level <= static_cast<int>(player.data.level()))
            bonus += std::max(0, row->friend_bonus);
    }
    return static_cast<std::size_t>(limit + bonus);
}

// A request is stored with the player who received it, as the sender's role id. The direction
// matters: swapping the arguments asks about the opposite request.
bool HasApplied(const PlayerRecord& target, std::uint32_t from)
{
    return std::find(target.applications.begin(), target.applications.end(), from) != target.applications.end();
}

} // namespace

gateproto::FriendInfo GateService::MakeFriendInfo(const PlayerRecord& player) const
{
    gateproto::FriendInfo info;
    info.set_role_id(player.roleId);
    info.set_division(player.data.division());
    info.set_level(player.data.level());
    info.set_icon_id(player.data.icon());
    info.set_game_name(player.data.name());
    info.set_game_times(player.gameTimes);
    info.set_max_break_num(player.maxBreak);
    info.set_max_kill_num(player.maxKill);
    info.set_max_crown_num(player.maxCrown);
    info.set_total_break_num(player.totalBreak);
    info.set_total_kill_num(player.totalKill);
    info.set_total_crown_num(player.totalCrown);
    info.set_skin_num(static_cast<std::uint32_t>(player.data.skin_list().skin_id_size()));
    info.set_star_num(player.data.star_num());
    // Worked out from the current connection at each call and not stored in the record, so an info
    // that is kept goes stale.
    info.set_online(PeerOf(player.roleId) ? 1 : 0);
    return info;
}

// Works for both the friend set and the application list. Ids without an account are skipped, so
// the result can be shorter than the input. The body stands in this source file, so other source
// files cannot instantiate it for themselves.
template <typename Ids>
void GateService::AppendFriendInfos(const Ids& roleIds, google::protobuf::RepeatedPtrField<gateproto::FriendInfo>& out)
{
    for (std::uint32_t id : roleIds) {
        if (const PlayerRecord* other = context_.accounts.FindByRole(id))
            *out.Add() = MakeFriendInfo(*other);
    }
}

// Sends the full number of open requests, not the change, so it has to be called after the list
// was updated. After the last request is dealt with it sends 0.
void GateService::NotifyApplications(const PlayerRecord& player)
{
    gateproto::NtfNewMessageNum notice;
    notice.set_type(PbCommon::E_Message_Friend_Apply);
    notice.set_num(static_cast<std::uint32_t>(player.applications.size()));
    SendTo(player.roleId, gateproto::NTF_NEW_MESSAGE_NUM, notice);
}

void GateService::FriendList(PeerId peer, const Incoming& message, PlayerRecord& player,
                             const gateproto::FriendListReq&)
{
    gateproto::FriendListRsp answer;
    AppendFriendInfos(player.friends, *answer.mutable_friend_list());
    context_.outbox.Answer(Host::Gate, peer, message, 0, &answer);
}

void GateService::FriendApplyList(PeerId peer, const Incoming& message, PlayerRecord& player,
                                  const gateproto::FriendApplyListReq&)
{
    // Requests are appended as they come in, so the list shows the oldest first.
    gateproto::FriendApplyListRsp answer;
    AppendFriendInfos(player.applications, *answer.mutable_apply_list());
    context_.outbox.Answer(Host::Gate, peer, message, 0, &answer);
}

void GateService::ApplyAddFriend(PeerId peer, const Incoming& message, PlayerRecord& player,
                                 const gateproto::ApplyAddFriendReq& request)
{
    PlayerRecord* target = context_.accounts.FindByRole(request.role_id());
    std::uint16_t result = 0;
    // The first check that matches decides the code, so the order matters: the null test has to
    // stand before the branches that use target. Both friend lists must have room, and the two
    // limits have separate codes because they can differ by level.
    if (request.role_id() == player.roleId)
        result = gateproto::ERR_CANNOT_ADD_SELF;
    else if (target == nullptr)
        result = gateproto::ERR_PLAYER_NOT_EXIST;
    else if (player.friends.count(target->roleId) != 0)
        result = gateproto::ERR_IS_ALREADY_FRIEND;
    else if (HasApplied(*target, player.roleId))
        result = gateproto::ERR_REPEAT_APPLY;
    else if (player.friends.size() >= FriendLimit(player))
        result = gateproto::ERR_FRIEND_MAX_ME;
    else if (target->friends.size() >= FriendLimit(*target))
        result = gateproto::ERR_FRIEND_MAX_YOU;
    if (result != 0) {
        context_.outbox.Error(Host::Gate, peer, message, result);
        return;
    }
    // Only the target's record changes here; the friendship itself begins in AgreeApply.
    target->applications.push_back(player.roleId);
    AnswerOk<gateproto::ApplyAddFriendRsp>(peer, message);
    NotifyApplications(*target);
}

// Turns an open request into a friendship on both records. The request must be in this player's
// own list, so nobody can become a friend without having asked.
void GateService::AgreeApply(PeerId peer, const Incoming& message, PlayerRecord& player,
                             const gateproto::AgreeFriendApplyReq& request)
{
    PlayerRecord* applicant = context_.accounts.FindByRole(request.role_id());
    if (applicant == nullptr || !HasApplied(player, request.role_id())) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_PLAYER_NOT_EXIST);
        return;
    }
    // The request is used up from here on: if a limit below refuses it, the applicant has to apply
    // again.
    std::erase(player.applications, request.role_id());
    if (player.friends.count(applicant->roleId) != 0) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_IS_ALREADY_FRIEND);
        return;
    }
    // Both limits were tested when the request was made, but either list may have grown since, so
    // they are tested again.
    if (player.friends.size() >= FriendLimit(player)) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_FRIEND_MAX_ME);
        return;
    }
    if (applicant->friends.size() >= FriendLimit(*applicant)) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_FRIEND_MAX_YOU);
        return;
    }
    // Friendship is stored on both sides and has to be changed on both together; DeleteFriend
    // undoes the same pair.
    player.friends.insert(applicant->roleId);
    applicant->friends.insert(player.roleId);
    // Both players may have applied to each other. The opposite request is removed too, or it
    // would stay open between two who are already friends.
    std::erase(applicant->applications, player.roleId);
    AnswerOk<gateproto::AgreeFriendApplyRsp>(peer, message);
    NotifyApplications(player);
}

// Changes only this player's list. The applicant gets no message and may apply again, since no
// trace of the refusal is kept.
void GateService::RefuseApply(PeerId peer, const Incoming& message, PlayerRecord& player,
                              const gateproto::RefuseFriendApplyReq& request)
{
    if (!HasApplied(player, request.role_id())) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_PLAYER_NOT_EXIST);
        return;
    }
    std::erase(player.applications, request.role_id());
    AnswerOk<gateproto::RefuseFriendApplyRsp>(peer, message);
    NotifyApplications(player);
}

// Looks up an exact role id, not a name. The asking player is not used, so searching for one's own
// id also finds a record.
void GateService::SearchFriend(PeerId peer, const Incoming& message, PlayerRecord&,
                               const gateproto::SearchFriendReq& request)
{
    const PlayerRecord* found = context_.accounts.FindByRole(request.role_id());
    if (found == nullptr) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_PLAYER_NOT_EXIST);
        return;
    }
    gateproto::SearchFriendRsp answer;
    *answer.mutable_friend_() = MakeFriendInfo(*found);
    context_.outbox.Answer(Host::Gate, peer, message, 0, &answer);
}

void GateService::DeleteFriend(PeerId peer, const Incoming& message, PlayerRecord& player,
                               const gateproto::DeleteFriendReq& request)
{
    // The erase returns how many entries it removed, so this one call both tests for the
    // friendship and ends it; 0 means the two were not friends.
    if (player.friends.erase(request.role_id()) == 0) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_PLAYER_NOT_EXIST);
        return;
    }
    // The other record may be gone; the player's own side is already cleared then, and the request
    // still succeeds.
    if (PlayerRecord* other = context_.accounts.FindByRole(request.role_id()))
        other->friends.erase(player.roleId);
    AnswerOk<gateproto::DeleteFriendRsp>(peer, message);
}

// A shorter view than FriendList, without the battle totals but with the state that PlayerState
// gives. Friends without an account record are left out, so the client cannot match the entries to
// its own list by position and has to use the role id.
void GateService::FriendStates(PeerId peer, const Incoming& message, PlayerRecord& player,
                               const gateproto::FriendStateReq&)
{
    gateproto::FriendStateRsp answer;
    for (std::uint32_t id : player.friends) {
        const PlayerRecord* other = context_.accounts.FindByRole(id);
        if (other == nullptr)
            continue;
        gateproto::FriendStateViewUnit* unit = answer.add_friend_states();
        unit->set_role_id(id);
        unit->set_is_online(PeerOf(id) ? 1 : 0);
        unit->set_is_in_team(PlayerState(id));
        unit->set_icon_id(other->data.icon());
        unit->set_divison(other->data.division());
        unit->set_name(other->data.name());
        unit->set_level(other->data.level());
    }
    context_.outbox.Answer(Host::Gate, peer, message, 0, &answer);
}

} // namespace QuorvelServer
