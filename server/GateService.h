#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "BattleRoom.h"
#include "ServerContext.h"
#include "gateproto/gateproto.pb.h"

namespace QuorvelServer {

// The gate server: the token-checked login, the player's data and every
// lobby and battle request. Each request but the login must carry the
// session of its own connection.
class GateService {
public:
    explicit GateService(ServerContext& context);

    void OnConnect(PeerId peer);
    void OnDisconnect(PeerId peer);
    void OnMessage(PeerId peer, const Incoming& message);
    // Pushes the frames that are due, drops peers at the switched frame and
    // closes rooms that are over.
    void Tick(std::int64_t nowMs);
    // When Tick has work next (nowMs + cap at the latest).
    std::int64_t NextDeadline(std::int64_t nowMs, std::int64_t cap) const;

private:
    struct GatePeer {
        std::uint32_t roleId = 0; // 0 until logged in
        std::string sessionId;
    };
    struct Team {
        std::uint32_t leader = 0;
        std::uint32_t gameType = 0;         // the room id the team plays
        std::vector<std::uint32_t> members; // leader first
    };
    struct DayBest {
        std::string scoreName;
        std::uint32_t score = 0;
        std::string crownName;
        std::uint32_t crown = 0;
    };
    struct Invitation {
        std::uint32_t inviter;
        std::uint32_t invitee;
        std::uint32_t gameType;
        auto operator<=>(const Invitation&) const = default;
    };

    // The one way into a handler of a request that only a logged-in player
    // may make (void (GateService::*)(PeerId, const Incoming&, PlayerRecord&,
    // const Request&)): runs it for a request whose body decodes (else
    // ERR_UNPACK) and whose session is the one its connection logged in with
    // (else ERR_PLAYERNOTEXIST), with the player and the decoded request.
    template <auto handler>
    void Checked(PeerId peer, const Incoming& message);
    // The success answer of a request whose answer has no fields.
    template <typename Answer>
    void AnswerOk(PeerId peer, const Incoming& message)
    {
        Answer answer;
        context_.outbox.Answer(Host::Gate, peer, message, 0, &answer);
    }

    void Login(PeerId peer, const Incoming& message);
    void PlayerData(PeerId peer, const Incoming& message, PlayerRecord& player,
                    const gateproto::PlayerDataReq& request);
    void TimeInterval(PeerId peer, const Incoming& message);

    // Lobby: skins, name, icon, tutorial, ranks, seasons.
    void BuySkin(PeerId peer, const Incoming& message, PlayerRecord& player, const gateproto::BuySkinReq& request);
    void ChangeSkin(PeerId peer, const Incoming& message, PlayerRecord& player,
                    const gateproto::ChangeSkinReq& request);
    void ChangeName(PeerId peer, const Incoming& message, PlayerRecord& player,
                    const gateproto::ChangeGameNameReq& request);
    void ChangeIcon(PeerId peer, const Incoming& message, PlayerRecord& player,
                    const gateproto::ChangeIconReq& request);
    void GuideEnd(PeerId peer, const Incoming& message, PlayerRecord& player,
                  const gateproto::NewerGuideEndReq& request);
    void RankList(PeerId peer, const Incoming& message, PlayerRecord& player, const gateproto::RankInfoReq& request);
    void DrawSeasonAward(PeerId peer, const Incoming& message, PlayerRecord& player,
                         const gateproto::DrawSeasonAwardReq& request);
    // The season records of the player at this moment.
    quorveldb::SeasonList Seasons(const PlayerRecord& player, std::int64_t nowSeconds) const;

    // Friends.
    void FriendList(PeerId peer, const Incoming& message, PlayerRecord& player,
                    const gateproto::FriendListReq& request);
    void FriendApplyList(PeerId peer, const Incoming& message, PlayerRecord& player,
                         const gateproto::FriendApplyListReq& request);
    void AgreeApply(PeerId peer, const Incoming& message, PlayerRecord& player,
                    const gateproto::AgreeFriendApplyReq& request);
    void RefuseApply(PeerId peer, const Incoming& message, PlayerRecord& player,
                     const gateproto::RefuseFriendApplyReq& request);
    void SearchFriend(PeerId peer, const Incoming& message, PlayerRecord& player,
                      const gateproto::SearchFriendReq& request);
    void ApplyAddFriend(PeerId peer, const Incoming& message, PlayerRecord& player,
                        const gateproto::ApplyAddFriendReq& request);
    void DeleteFriend(PeerId peer, const Incoming& message, PlayerRecord& player,
                      const gateproto::DeleteFriendReq& request);
    void FriendStates(PeerId peer, const Incoming& message, PlayerRecord& player,
                      const gateproto::FriendStateReq& request);
    gateproto::FriendInfo MakeFriendInfo(const PlayerRecord& player) const;
    // The profiles of these roles, in order (unknown ids are left out).
    template <typename Ids>
    void AppendFriendInfos(const Ids& roleIds, google::protobuf::RepeatedPtrField<gateproto::FriendInfo>& out);
    void NotifyApplications(const PlayerRecord& player);

    // Teams and invitations.
    void CreateTeam(PeerId peer, const Incoming& message, PlayerRecord& player,
                    const gateproto::CreateTeamReq& request);
    void InviteFriend(PeerId peer, const Incoming& message, PlayerRecord& player,
                      const gateproto::InviteFriendReq& request);
    void InviteReply(PeerId peer, const Incoming& message, PlayerRecord& player,
                     const gateproto::InviteFriendReply& request);
    void QuitTeam(PeerId peer, const Incoming& message, PlayerRecord& player, const gateproto::QuitTeamReq& request);
    Team* TeamOf(std::uint32_t roleId);
    // Takes the player out of its team; a leader who goes ends the team.
    void LeaveTeam(std::uint32_t roleId);
    void SendTeamList(const Team& team);
    void SendEmptyTeamList(std::uint32_t roleId);

    // Battle.
    void Match(PeerId peer, const Incoming& message, PlayerRecord& player, const gateproto::PlayerMatchReq& request);
    void Input(PeerId peer, const Incoming& message, PlayerRecord& player, const gateproto::SendInputReq& request);
    void LeaveRoom(PeerId peer, const Incoming& message, PlayerRecord& player, const gateproto::LeaveRoomReq& request);
    // A member's snapshot of its battle, kept for the players who come in later.
    void SendState(PeerId peer, const Incoming& message, PlayerRecord& player, const gateproto::SendStateReq& request);
    void GameResult(PeerId peer, const Incoming& message, PlayerRecord& player,
                    const gateproto::SendGameResultReq& request);
    void CheckRoom(PeerId peer, const Incoming& message, PlayerRecord& player, const gateproto::CheckRoomReq& request);
    // Sends the ready notice and, when frames were already played, the same
    // frames as a frame notice (a client starting a new battle takes its
    // frames from there).
    void SendReadyIn(std::uint32_t roleId, const BattleRoom& room, std::uint64_t fromServerFrame);
    BattleRoom& OpenRoom(const RoomSettings& settings, const PlayerRecord& first);
    gateproto::Entry MakeEntry(const PlayerRecord& player);
    BattleRoom* LiveRoomOf(std::uint32_t roleId);
    void Broadcast(const BattleRoom& room, std::uint32_t command, const google::protobuf::Message& body);
    void Settle(BattleRoom& room, const gateproto::SendGameResultReq& report);
    void CloseRoom(BattleRoom& room);
    // 1 in a team, 2 in a game, 3 neither (PbCommon::EPlayerState).
    std::uint32_t PlayerState(std::uint32_t roleId);

    // The connection of a logged-in player, if online.
    std::optional<PeerId> PeerOf(std::uint32_t roleId) const;
    void SendTo(std::uint32_t roleId, std::uint32_t command, const google::protobuf::Message& body);

    ServerContext& context_;
    std::int32_t framesIntervalMs_;
    std::int32_t framesNum_;
    std::mt19937 random_;
    std::map<PeerId, GatePeer> peers_;
    std::map<std::uint32_t, PeerId> online_;
    std::map<std::uint32_t, Team> teams_;           // by leader
    std::map<std::uint32_t, std::uint32_t> teamOf_; // member -> leader
    std::set<Invitation> invitations_;
    std::map<std::uint32_t, std::unique_ptr<BattleRoom>> rooms_; // by instance
    std::map<std::uint32_t, std::uint32_t> roomOf_;              // member -> instance
    std::map<std::uint32_t, DayBest> dayBest_;                   // by room id
    // Players whose last room was settled: a late result report is accepted.
    std::set<std::uint32_t> settled_;
    std::uint32_t nextRoomInstance_ = 1;
};

namespace Detail {
template <typename Handler>
struct RequestOf;
template <typename Class, typename Request>
struct RequestOf<void (Class::*)(PeerId, const Incoming&, PlayerRecord&, const Request&)> {
    using Type = Request;
};
} // namespace Detail

template <auto handler>
inline void GateService::Checked(PeerId peer, const Incoming& message)
{
    using Request = typename Detail::RequestOf<decltype(handler)>::Type;
    std::optional<Request> request = DecodeRequest<Request>(message);
    if (!request) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_UNPACK);
        return;
    }
    auto found = peers_.find(peer);
    PlayerRecord* player = nullptr;
    if (found != peers_.end() && found->second.roleId != 0 && found->second.sessionId == request->session_id())
        player = context_.accounts.FindByRole(found->second.roleId);
    if (player == nullptr) {
        context_.outbox.Error(Host::Gate, peer, message, gateproto::ERR_PLAYERNOTEXIST);
        return;
    }
    (this->*handler)(peer, message, *player, *request);
}

} // namespace QuorvelServer
