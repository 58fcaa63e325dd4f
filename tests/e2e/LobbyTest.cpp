// The gate server's lobby requests through bare protocol clients: skins,
// name and icon, friends, rank lists, teams and invitations.
#include <gtest/gtest.h>

#include "E2eSupport.h"
#include "gateproto/gateproto.pb.h"

namespace E2e {
namespace {

// Falls back to a default message when no answer comes, so a caller reads zeros and empty fields
// and its own expectations fail, with no null check needed.
quorveldb::PlayerData Data(RawPlayer& player)
{
    auto answer = AskFor<gateproto::PlayerDataRsp>(player, gateproto::CMD_DATA_REQ, gateproto::PlayerDataReq());
    return answer ? answer->player_data() : quorveldb::PlayerData();
}

// Hands back the bare result code, where 0 means the server accepted the purchase. The coin
// balance is not in it, so callers read that through Data.
std::uint16_t Buy(RawPlayer& player, std::uint32_t skin)
{
    gateproto::BuySkinReq request;
    request.set_skin_id(skin);
    return Result(player, gateproto::CMD_BUY_SKIN_REQ, request);
}

std::uint16_t Wear(RawPlayer& player, std::uint32_t skin)
{
    gateproto::ChangeSkinReq request;
    request.set_skin_id(skin);
    return Result(player, gateproto::CMD_CHANGE_SKIN_REQ, request);
}

TEST(LobbyTest, SkinsAreBoughtWithCoinsAndWornWhenOwned)
{
    // The amount is picked for the table below: 1000 covers the 500 coin skin, and the 500 left
    // cannot cover the one for 600.
    auto server = StartServer({"--new-player-coins", "1000"});
    ASSERT_TRUE(server);
    auto player = LogInRaw(*server, "e2e-shopper");
    ASSERT_TRUE(player);

    struct Case {
        const char* what;
        bool buy;
        std::uint32_t skin;
        std::uint16_t result;
    };
    // The rows run in order on one player and build on each other. Skin 2002 must be bought before
    // it can be refused as already owned or be worn, and 3002 must follow that purchase, because
    // the untouched 1000 coins would have paid for it.
    const Case cases[] = {
        {"free to buy, 500 coins", true, 2002, 0},
        {"already owned", true, 2002, gateproto::ERR_RESULT_FALSE},
        {"unlocks at level 3", true, 1002, gateproto::ERR_LEVEL_NOT_ENOUGH},
        {"unlocks at division 4", true, 1004, gateproto::ERR_DIVISION_NOT_ENOUGH},
        {"no such skin", true, 9999, gateproto::ERR_CSV_HAS_NO_THIS_SKIN},
        {"600 coins, 500 left", true, 3002, gateproto::ERR_COIN_NOT_ENOUGH},
        {"wear the bought balloon", false, 2002, 0},
        {"wear a skin not owned", false, 3002, gateproto::ERR_PLAYER_HAS_NO_THIS_SKIN},
        {"wear no such skin", false, 9999, gateproto::ERR_CSV_HAS_NO_THIS_SKIN},
    };
    // An expectation, not an assertion, so one failing row does not hide the rest. The streamed
    // text names the row in the output.
    for (const Case& c : cases)
        EXPECT_EQ(c.buy ? Buy(*player, c.skin) : Wear(*player, c.skin), c.result) << c.what;

    // Read back from the server after all rows, so a refused purchase that still took coins or
    // added a skin would show: 1000 - 500 = 500.
    quorveldb::PlayerData data = Data(*player);
    EXPECT_EQ(data.coin(), 500u);
    EXPECT_EQ(data.balloon_id(), 2002u);
    EXPECT_EQ(data.skin_list().skin_id_size(), 5); // four first skins and the bought one
}

TEST(LobbyTest, NameIconAndTutorialChanges)
{
    auto server = StartServer();
    ASSERT_TRUE(server);
    auto player = LogInRaw(*server, "e2e-renamer");
    ASSERT_TRUE(player);
    auto rename = [&](const std::string& name) {
        gateproto::ChangeGameNameReq request;
        request.set_game_name(name);
        return Result(*player, gateproto::CMD_CHANGE_GAME_NAME_REQ, request);
    };
    auto icon = [&](std::uint32_t id) {
        gateproto::ChangeIconReq request;
        request.set_icon_id(id);
        return Result(*player, gateproto::CMD_CHANGE_ICON_REQ, request);
    };
    EXPECT_EQ(rename(""), gateproto::ERR_RESULT_FALSE);
    // These four bytes are one well-formed UTF-8 character, an emoji, so the name gets its own
    // error code and not the general refusal.
    EXPECT_EQ(rename("\xF0\x9F\x98\x80"), gateproto::ERR_HAS_EMOJI_CHAR);
    // Fifteen letters are one more than the limit, the shortest name that is too long.
    EXPECT_EQ(rename(std::string(15, 'a')), gateproto::ERR_RESULT_FALSE); // "NameMaxNum" 14
    // 0xC3 opens a two-byte sequence and needs a second byte from 0x80 to 0xBF, but 0x28 is a
    // plain "(".
    EXPECT_EQ(rename("\xC3\x28"), gateproto::ERR_RESULT_FALSE);           // not UTF-8
    // Two three-byte characters and " Ace" make 6 characters in 10 bytes, within 14 by either
    // count. The space must stay after \x83: a hex escape takes every hex digit that follows, so
    // "\x83Ace" would be read as one oversized escape.
    EXPECT_EQ(rename("\xE6\xB0\x94\xE7\x90\x83 Ace"), 0);
    EXPECT_EQ(icon(99), gateproto::ERR_RESULT_FALSE);
    EXPECT_EQ(icon(5), 0);
    EXPECT_EQ(Result(*player, gateproto::CMD_NEWER_GUIDE_END_REQ, gateproto::NewerGuideEndReq()), 0);

    // Asks the server again, so the accepted values are proven stored and not merely acknowledged.
    quorveldb::PlayerData data = Data(*player);
    EXPECT_EQ(data.name(), "\xE6\xB0\x94\xE7\x90\x83 Ace");
    EXPECT_EQ(data.icon(), 5u);
    EXPECT_EQ(data.guide_end(), 1u);
}

TEST(LobbyTest, FriendApplicationsAndTheirErrors)
{
    auto server = StartServer();
    ASSERT_TRUE(server);
    auto anna = LogInRaw(*server, "e2e-anna", "Anna");
    auto bert = LogInRaw(*server, "e2e-bert", "Bert");
    ASSERT_TRUE(anna && bert);
    auto apply = [](RawPlayer& from, std::uint32_t to) {
        gateproto::ApplyAddFriendReq request;
        request.set_role_id(to);
        return Result(from, gateproto::CMD_APPLY_ADD_FRIEND_REQ, request);
    };
    EXPECT_EQ(apply(*anna, anna->roleId), gateproto::ERR_CANNOT_ADD_SELF);
    EXPECT_EQ(apply(*anna, 4000000), gateproto::ERR_PLAYER_NOT_EXIST);
    EXPECT_EQ(apply(*anna, bert->roleId), 0);
    // The same call as the line before, refused because the first application is still pending.
    // Once Bert has agreed, the same call gives a different error further down.
    EXPECT_EQ(apply(*anna, bert->roleId), gateproto::ERR_REPEAT_APPLY);

    // Bert sees the application and its count.
    auto count = bert->gate.WaitFor(gateproto::NTF_NEW_MESSAGE_NUM);
    ASSERT_TRUE(count);
    EXPECT_EQ(count->As<gateproto::NtfNewMessageNum>()->num(), 1u);
    auto list = AskFor<gateproto::FriendApplyListRsp>(*bert, gateproto::CMD_FRIEND_APPLY_LIST_REQ,
                                                      gateproto::FriendApplyListReq());
    ASSERT_TRUE(list);
    // One entry although Anna applied twice to Bert: the repeated application was not queued.
    ASSERT_EQ(list->apply_list_size(), 1);
    EXPECT_EQ(list->apply_list(0).game_name(), "Anna");

    gateproto::AgreeFriendApplyReq agree;
    agree.set_role_id(anna->roleId);
    EXPECT_EQ(Result(*bert, gateproto::CMD_AGREE_FRIEND_APPLY_REQ, agree), 0);
    // Agreeing uses the application up, so a second agreement no longer finds one from Anna.
    EXPECT_EQ(Result(*bert, gateproto::CMD_AGREE_FRIEND_APPLY_REQ, agree), gateproto::ERR_PLAYER_NOT_EXIST);
    EXPECT_EQ(apply(*anna, bert->roleId), gateproto::ERR_IS_ALREADY_FRIEND);

    // Both see each other online and outside any team.
    auto view = AskFor<gateproto::FriendStateRsp>(*anna, gateproto::CMD_FRIEND_STATE_REQ, gateproto::FriendStateReq());
    ASSERT_TRUE(view);
    ASSERT_EQ(view->friend_states_size(), 1);
    EXPECT_EQ(view->friend_states(0).role_id(), bert->roleId);
    EXPECT_EQ(view->friend_states(0).is_online(), 1u);
    EXPECT_EQ(view->friend_states(0).is_in_team(), static_cast<std::uint32_t>(PbCommon::E_State_NotInTeam));

    gateproto::DeleteFriendReq remove;
    remove.set_role_id(bert->roleId);
    EXPECT_EQ(Result(*anna, gateproto::CMD_DELETE_FRIEND_REQ, remove), 0);
    // The first deletion ended the friendship, so this one has nothing to remove.
    EXPECT_EQ(Result(*anna, gateproto::CMD_DELETE_FRIEND_REQ, remove), gateproto::ERR_PLAYER_NOT_EXIST);

    // Runs after the friendship is deleted, which shows that a search by role id also finds
    // players who are not friends.
    gateproto::SearchFriendReq search;
    search.set_role_id(bert->roleId);
    auto found = AskFor<gateproto::SearchFriendRsp>(*anna, gateproto::CMD_SEARCH_FRIEND_REQ, search);
    ASSERT_TRUE(found);
    // The accessor ends in an underscore because friend is a C++ keyword and protobuf renames such
    // fields.
    EXPECT_EQ(found->friend_().game_name(), "Bert");
}

TEST(LobbyTest, RankListsOrderPlayersAndRefuseUnknownKinds)
{
    auto server = StartServer();
    ASSERT_TRUE(server);
    auto first = LogInRaw(*server, "e2e-rank-a", "Alpha");
    auto second = LogInRaw(*server, "e2e-rank-b", "Beta");
    ASSERT_TRUE(first && second);
    gateproto::RankInfoReq request;
    request.set_type(PbCommon::E_Rank_Division);
    auto ranks = AskFor<gateproto::RankInfoRsp>(*first, gateproto::CMD_RANK_INFO_REQ, request);
    ASSERT_TRUE(ranks);
    // The server was started for this test, so the list holds just the two players logged in
    // above.
    ASSERT_EQ(ranks->ranks_size(), 2);
    // Ranks count from 1 while the list index counts from 0. Names are not checked, so either
    // player may come first.
    EXPECT_EQ(ranks->ranks(0).rank(), 1u);
    EXPECT_EQ(ranks->ranks(1).rank(), 2u);
    EXPECT_EQ(ranks->ranks(0).param(), 1u); // division 1

    request.set_type(9);
    EXPECT_EQ(Result(*first, gateproto::CMD_RANK_INFO_REQ, request), gateproto::ERR_RESULT_FALSE);

    // The award type is a defined one, so the season id is what the server has to turn down.
    gateproto::DrawSeasonAwardReq award;
    award.set_season_id(777);
    award.set_type(PbCommon::E_BEST_AWARD);
    EXPECT_EQ(Result(*first, gateproto::CMD_DRAW_SEASON_AWARD_REQ, award), gateproto::ERR_SEASON_NOT_EXIST);
}

} // namespace
} // namespace E2e
