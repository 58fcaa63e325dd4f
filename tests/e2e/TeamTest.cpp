// Teams, invitations and team matching through bare protocol clients.
#include <gtest/gtest.h>

#include "E2eSupport.h"
#include "gateproto/gateproto.pb.h"

namespace E2e {
namespace {

constexpr std::uint32_t kSoloRoom = 1001;
// Used both as the game type when a team is created or invited and as the room id of the match
// request, so the team asks for the room it was formed for.
constexpr std::uint32_t kTeamRoom = 2001;

// One short solo battle to its end, reported with the capped counters.
std::optional<gateproto::NtfGameResult> PlayOneBattle(RawPlayer& player)
{
    // An empty result means the battle broke off at some step: no reply, a refusal code, or a
    // notice that did not arrive. Callers assert on it.
    auto matched = MatchRaw(player, kSoloRoom);
    if (!matched || matched->header.mRetCode != 0 || !player.gate.WaitFor(gateproto::NTF_READY_IN))
        return std::nullopt;
    // A one-second room: 20 inner frames in 4 server frames.
    for (int i = 0; i < 4; ++i) {
        // The report below must follow the battle's last frame message, so all four are waited for
        // first.
        if (!player.gate.WaitFor(gateproto::NTF_SEND_FRAMES))
            return std::nullopt;
    }
    if (Result(player, gateproto::CMD_SEND_GAME_RESULT_REQ,
               ResultReport(player.session, player.roleId, 1, 40, 20, 100)) != 0)
        return std::nullopt;
    // The zero code only says the report was accepted; experience and level arrive in this
    // separate notice.
    auto notice = player.gate.WaitFor(gateproto::NTF_GAME_RESULT);
    if (!notice)
        return std::nullopt;
    return notice->As<gateproto::NtfGameResult>();
}

// Takes the next list pushed to this player, or nothing if none arrives. Each list is used up by
// one call, so a test must fetch the lists of earlier changes before it can see that of a later
// one.
std::optional<gateproto::TeamList> NextTeamList(RawPlayer& player)
{
    auto list = player.gate.WaitFor(gateproto::CMD_TEAM_LIST);
    if (!list)
        return std::nullopt;
    return list->As<gateproto::TeamList>();
}

// Each stage rests on the one before: experience for the level, friendship, the team, the
// invitation, then the match. The steps cannot be reordered.
TEST(TeamTest, LeaderInvitesAFriendAndTheTeamIsMatchedTogether)
{
    // PlayOneBattle counts on this length: its four frame messages cover a one-second room and no
    // more.
    auto server = StartServer({"--room-time", "1"});
    ASSERT_TRUE(server);
    auto anna = LogInRaw(*server, "e2e-team-anna", "Anna");
    auto bert = LogInRaw(*server, "e2e-team-bert", "Bert");
    ASSERT_TRUE(anna && bert);

    gateproto::CreateTeamReq create;
    // The same request is sent twice, refused now and accepted once the battles have raised the
    // level.
    create.set_game_type(kTeamRoom);
    // Team rooms open at level 5.
    EXPECT_EQ(Result(*anna, gateproto::CMD_CREATE_TEAM_REQ, create), gateproto::ERR_LEVEL_NOT_ENOUGH);

    // Three battles with the capped counters, doubled: 3 x 220 experience.
    std::optional<gateproto::NtfGameResult> result;
    for (int i = 0; i < 3; ++i) {
        result = PlayOneBattle(*anna);
        ASSERT_TRUE(result) << "battle " << i;
        EXPECT_EQ(result->add_exp(), 220u);
    }
    // The last notice holds the running totals: after 660 experience from 3 battles the player
    // stands at level 5, just enough for the team room.
    EXPECT_EQ(result->level(), 5u);
    EXPECT_EQ(result->exp_count(), 3u);

    ASSERT_TRUE(MakeFriends(*anna, *bert));
    ASSERT_EQ(Result(*anna, gateproto::CMD_CREATE_TEAM_REQ, create), 0);
    // Fetching the one-member list here leaves the two-member list as the next one for the check
    // after the reply.
    auto alone = NextTeamList(*anna);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->team_leader(), anna->roleId);
    EXPECT_EQ(alone->game_type(), kTeamRoom);
    EXPECT_EQ(alone->team_list_size(), 1);

    gateproto::InviteFriendReq invite;
    invite.set_friend_id(bert->roleId);
    invite.set_game_type(kTeamRoom);
    EXPECT_EQ(Result(*anna, gateproto::CMD_INVITE_FRIEND_REQ, invite), 0);
    auto notice = bert->gate.WaitFor(gateproto::CMD_INVITE_FRIEND_NTF);
    ASSERT_TRUE(notice);
    auto invitation = notice->As<gateproto::InviteFriendNotify>();
    EXPECT_EQ(invitation->inviter_id(), anna->roleId);
    EXPECT_EQ(invitation->game_type(), kTeamRoom);
    EXPECT_EQ(invitation->name(), "Anna");

    gateproto::InviteFriendReply reply;
    reply.set_session_id(bert->session);
    reply.set_inviter_id(anna->roleId);
    reply.set_result(1);
    reply.set_game_type(kTeamRoom);
    // Sent without waiting for a result code; acceptance shows in the notice to the inviter and in
    // the new list that both members get.
    bert->gate.Send(gateproto::CMD_INVITE_FRIEND_REPLY, reply);
    auto replied = anna->gate.WaitFor(gateproto::CMD_INVITE_FRIEND_REPLY_NTF);
    ASSERT_TRUE(replied);
    EXPECT_EQ(replied->As<gateproto::InviteFriendReplyNtf>()->beinviter_id(), bert->roleId);
    EXPECT_EQ(replied->As<gateproto::InviteFriendReplyNtf>()->result(), 1u);
    for (RawPlayer* member : {anna.get(), bert.get()}) {
        auto team = NextTeamList(*member);
        ASSERT_TRUE(team);
        EXPECT_EQ(team->team_leader(), anna->roleId);
        EXPECT_EQ(team->team_list_size(), 2);
    }

    // Only the leader starts the match.
    gateproto::PlayerMatchReq match;
    match.set_room_id(kTeamRoom);
    match.set_frame_id(0);
    // Bert asks while no match is running yet, so the refusal comes from his not leading the team.
    EXPECT_EQ(Result(*bert, gateproto::CMD_MATCH_REQ, match), gateproto::ERR_RESULT_FALSE);
    EXPECT_EQ(Result(*anna, gateproto::CMD_MATCH_REQ, match), 0);

    std::vector<std::uint32_t> seeds;
    for (RawPlayer* member : {anna.get(), bert.get()}) {
        // Bert sent no successful request of his own, yet he must get the same notices as the
        // leader.
        EXPECT_TRUE(member->gate.WaitFor(gateproto::CMD_MATCH_BEGIN));
        auto ready = member->gate.WaitFor(gateproto::NTF_READY_IN);
        ASSERT_TRUE(ready);
        seeds.push_back(ready->As<gateproto::ReadyIn>()->random());
        auto frames = member->gate.WaitFor(gateproto::NTF_SEND_FRAMES);
        ASSERT_TRUE(frames);
        auto pushed = frames->As<gateproto::NTFSendFrames>();
        ASSERT_TRUE(pushed && pushed->frames_size() > 0);
        const gateproto::InnerFrame& first = pushed->frames(0).inner_frames(0);
        ASSERT_EQ(first.entries_size(), 2);
        // The two entries are the two members; an equal colour of at least 1 puts them on the same
        // side.
        EXPECT_EQ(first.entries(0).color(), first.entries(1).color());
        EXPECT_GE(first.entries(0).color(), 1u);
    }
    // Both clients compute the battle themselves, so they need the same random seed to stay in
    // step.
    EXPECT_EQ(seeds[0], seeds[1]);
}

TEST(TeamTest, AMemberWhoQuitsLeavesTheLeaderAlone)
{
    auto server = StartServer({"--room-time", "1"});
    ASSERT_TRUE(server);
    auto anna = LogInRaw(*server, "e2e-quit-anna", "Anna");
    auto bert = LogInRaw(*server, "e2e-quit-bert", "Bert");
    ASSERT_TRUE(anna && bert);
    // Three battles reach level 5; with fewer, creating the team would be refused.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(PlayOneBattle(*anna));
    ASSERT_TRUE(MakeFriends(*anna, *bert));
    gateproto::CreateTeamReq create;
    create.set_game_type(kTeamRoom);
    ASSERT_EQ(Result(*anna, gateproto::CMD_CREATE_TEAM_REQ, create), 0);
    ASSERT_TRUE(NextTeamList(*anna));

    // A reply without an invitation is refused.
    gateproto::InviteFriendReply reply;
    // This reply is sent twice unchanged: refused here, accepted below. Only the invitation sent
    // in between makes the difference.
    reply.set_session_id(bert->session);
    reply.set_inviter_id(anna->roleId);
    reply.set_result(1);
    reply.set_game_type(kTeamRoom);
    EXPECT_EQ(Result(*bert, gateproto::CMD_INVITE_FRIEND_REPLY, reply), gateproto::ERR_RESULT_FALSE);

    gateproto::InviteFriendReq invite;
    invite.set_friend_id(bert->roleId);
    invite.set_game_type(kTeamRoom);
    ASSERT_EQ(Result(*anna, gateproto::CMD_INVITE_FRIEND_REQ, invite), 0);
    ASSERT_TRUE(bert->gate.WaitFor(gateproto::CMD_INVITE_FRIEND_NTF));
    bert->gate.Send(gateproto::CMD_INVITE_FRIEND_REPLY, reply);
    // Both lists of the joined team are fetched now, so that the leader's next list is the one
    // sent after the quit.
    ASSERT_TRUE(NextTeamList(*anna));
    ASSERT_TRUE(NextTeamList(*bert));

    EXPECT_EQ(Result(*bert, gateproto::CMD_QUIT_TEAM_REQ, gateproto::QuitTeamReq()), 0);
    auto gone = anna->gate.WaitFor(gateproto::CMD_QUIT_TEAM_NTF);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->As<gateproto::QuitTeamNotify>()->role_id(), bert->roleId);
    // The team outlives the member's leaving: the leader still gets a list, now with a single
    // entry.
    auto left = NextTeamList(*anna);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->team_list_size(), 1);
}

} // namespace
} // namespace E2e
