/*
 * Covers the answers around the lobby: rank lists, the check for an unfinished battle, teams and
 * matching, leaving a room, the tutorial and the selected room. Tests subscribe to the store's
 * events, dispatch answers by command number, and compare the collected calls with the state left
 * behind. Failed answers are mixed in to show that they raise nothing, except for the invitation,
 * which passes its code on. The last test sends a message of a foreign class to a list of commands
 * and expects the store to stay as it was.
 */
#include "StoreTestSupport.h"

#include "network/NormalSendProtocol.h"

#include "gateproto/gateproto.pb.h"

namespace {

using storetest::StoreTest;

class LobbyTest : public StoreTest {};

TEST_F(LobbyTest, RankListTakesItsCategoryFromTheRequest)
{
    int raised = 0;
    Listen(DataCenter::OnGetRankInfo, [&] { ++raised; });
    auto rsp = std::make_shared<gateproto::RankInfoRsp>();
    // Both entries have 20 stars and differ in param. In the division category param names the
    // division, so the first keeps 7 stars above division 4 and the second keeps all 20.
    for (std::uint32_t param : {5u, 1u}) {
        gateproto::RankInfo* entry = rsp->add_ranks();
        entry->set_rank(param == 5 ? 1 : 2);
        entry->set_name("p" + std::to_string(param));
        entry->set_icon(3);
        entry->set_param(param);
        entry->set_star(20);
    }
    // The category travels in the request, so the same answer can be dispatched as two different
    // lists.
    auto request = [](std::uint32_t type) {
        auto req = std::make_shared<gateproto::RankInfoReq>();
        req->set_type(type);
        return req;
    };

    Dispatch(536, rsp, request(PbCommon::E_Rank_Division));
    // A reference to the stored list, so the checks after later dispatches see the new content
    // without fetching it again.
    const RankListInfo& list = DataCenter::rankListData();
    EXPECT_EQ(list.rankType, PbCommon::E_Rank_Division);
    ASSERT_EQ(list.rankList.size(), 2u);
    EXPECT_EQ(list.rankList[0].nickname, "p5");
    EXPECT_EQ(list.rankList[0].star, 20u - 13u); // above division 4's stars
    EXPECT_EQ(list.rankList[1].star, 20u);       // division 1 has none below it
    EXPECT_EQ(list.rankList[1].rankType, PbCommon::E_Rank_Division);

    Dispatch(536, rsp, request(PbCommon::E_Rank_Score));
    EXPECT_EQ(list.rankType, PbCommon::E_Rank_Score);
    // In the score category param is no division, and the 20 stars of the answer are not taken
    // over.
    EXPECT_EQ(list.rankList[0].star, 0u);
    EXPECT_EQ(list.rankList[0].param, 5u);
    // Without its request the category is unknown: the list stays.
    Dispatch(536, std::make_shared<gateproto::RankInfoRsp>(), std::make_shared<gateproto::LeaveRoomReq>());
    // The ignored answer had no entries, so a size of 2 proves that it did not replace the list.
    EXPECT_EQ(list.rankList.size(), 2u);
    EXPECT_EQ(raised, 2);
}

TEST_F(LobbyTest, RankEntriesCompareByParamThenStars)
{
    RankInfo a, b;
    a.param = 10;
    b.param = 9;
    // A negative result places an entry ahead, so sorting in ascending order puts the higher param
    // first. With equal params the entry with more stars goes ahead: 0 against 3 gives a positive
    // result.
    EXPECT_LT(a.CompareTo(b), 0);
    EXPECT_GT(b.CompareTo(a), 0);
    b.param = 10;
    b.star = 3;
    EXPECT_GT(a.CompareTo(b), 0);
    a.star = 3;
    EXPECT_EQ(a.CompareTo(b), 0);
}

TEST_F(LobbyTest, UnfinishedBattleCheckNamesTheRoom)
{
    std::vector<std::uint32_t> rooms;
    DataCenter::BattleReconnection().OnCheckNotFinishBattleResult.Add(
        [&](std::uint32_t room) { rooms.push_back(room); });
    auto rsp = std::make_shared<gateproto::CheckRoomRsp>();
    rsp->set_room_type(2001); // the field carries the room's id
    Dispatch(576, rsp);
    // A failed check comes without a message and must not report a room.
    Dispatch(576, nullptr, nullptr, 10576);
    EXPECT_EQ(rooms, std::vector<std::uint32_t>{2001});
}

TEST_F(LobbyTest, TeamAndMatchingEvents)
{
    TeamMatchingData& team = DataCenter::teamMatchingData();
    std::vector<std::string> events;
    team.OnFriendStateResult.Add(
        [&](const auto& states) { events.push_back("states " + std::to_string(states.size())); });
    // This listener gets the result code itself, 0 on success, so it is called for failed
    // invitations too.
    team.OnInviteFriendResult.Add([&](std::uint16_t code) { events.push_back("invite " + std::to_string(code)); });
    team.OnInviteFriendNotify.Add([&](const auto& n) { events.push_back("invited by " + n.name()); });
    team.OnInviteFriendReplyNotify.Add([&](const auto& n) { events.push_back("reply " + std::to_string(n.result())); });
    team.OnQuitTeamResult.Add([&] { events.push_back("quit"); });
    team.OnTeamListNotify.Add(
        [&](const auto& list) { events.push_back("team " + std::to_string(list.team_leader())); });
    team.OnMatchBegin.Add([&] { events.push_back("match"); });

    auto states = std::make_shared<gateproto::FriendStateRsp>();
    // One empty state is enough, since the listener reports just how many there are.
    states->add_friend_states();
    auto invited = std::make_shared<gateproto::InviteFriendNotify>();
    invited->set_name("Hal");
    auto reply = std::make_shared<gateproto::InviteFriendReplyNtf>();
    reply->set_result(1);
    auto list = std::make_shared<gateproto::TeamList>();
    list->set_team_leader(31);
    struct Case {
        std::uint32_t command;
        // The common base class lets messages of different types share one table.
        std::shared_ptr<const google::protobuf::Message> message;
    };
    const std::vector<Case> cases = {
        {565, states},
        {567, Make<gateproto::InviteFriendRsp>()},
        {568, invited},
        {570, reply},
        {572, Make<gateproto::QuitTeamRsp>()},
        {574, list},
        {582, Make<gateproto::CreateTeamRsp>()},
        {578, Make<gateproto::MatchBegin>()},
    };
    for (const Case& c : cases)
        Dispatch(c.command, c.message);
    // The messages are the same valid ones as before, so the result code is all that can hold the
    // events back.
    for (const Case& c : cases)
        Dispatch(c.command, c.message, nullptr, 10566); // only the invitation reports a failure
    // Eight successful dispatches give seven events, as the answer to creating a team raises none
    // of those listened to. The second round adds one, with its code 10566.
    EXPECT_EQ(events, (std::vector<std::string>{"states 1", "invite 0", "invited by Hal", "reply 1", "quit", "team 31",
                                                "match", "invite 10566"}));
}

TEST_F(LobbyTest, RoomAndTutorialAnswers)
{
    int left = 0, guide = 0, ended = 0;
    Listen(DataCenter::OnLeaveRoom, [&] { ++left; });
    Listen(DataCenter::OnGreenerGuideFinishRsp, [&] { ++guide; });
    Listen(DataCenter::OnEndGame, [&] { ++ended; });
    Dispatch(538, Make<gateproto::LeaveRoomRsp>());
    Dispatch(538, nullptr, nullptr, 10538);
    // The failed answer goes first, because once the tutorial is marked finished it could no
    // longer be seen whether a failure had marked it.
    Dispatch(546, nullptr, nullptr, 10546);
    EXPECT_FALSE(DataCenter::StatisticsData().FinishGreenerGuide);
    Dispatch(546, Make<gateproto::NewerGuideEndRsp>());
    // The end of a game is reported even with a null message, as long as there is no error code.
    Dispatch(526, nullptr);
    EXPECT_TRUE(DataCenter::StatisticsData().FinishGreenerGuide);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(guide, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(LobbyTest, SelectingTheSameRoomKeepsItsType)
{
    GUIDataBlackBoard& board = DataCenter::UIBlackBoard();
    EXPECT_EQ(DataCenter::TodayHighest(), 0u);
    EXPECT_EQ(DataCenter::TodayHighestName(), "");
    // Holds while no room is selected; choosing room 3001 below turns it off.
    EXPECT_TRUE(board.IsNotScoreTask());

    EXPECT_FALSE(NormalSendProtocol::IsPracticeRoom());
    // The first selection of a room takes the type from the room's row.
    board.SetSelectedRoomId(3001);
    EXPECT_EQ(board.SelectedRoomType(), PbCommon::E_Room_AI);
    EXPECT_TRUE(NormalSendProtocol::IsPracticeRoom()); // the send hook's view
    EXPECT_FALSE(board.IsNotScoreTask());
    // A type set by hand survives selecting the same id again. If that selection read the row once
    // more, the type would fall back to E_Room_AI.
    board.SetSelectedRoomType(PbCommon::E_Room_Team);
    board.SetSelectedRoomId(3001);
    EXPECT_EQ(board.SelectedRoomType(), PbCommon::E_Room_Team);
    // An id without a row must not keep the previous room's type, so the team type gives way to
    // E_Room_Single.
    board.SetSelectedRoomId(4444); // no row: solo
    EXPECT_EQ(board.SelectedRoomCSV(), nullptr);
    EXPECT_EQ(board.SelectedRoomType(), PbCommon::E_Room_Single);

    DataCenter::todayHighestScore = 70;
    DataCenter::todayHighestScoreName = "Ida";
    board.SetSelectedRoomId(1001);
    EXPECT_EQ(DataCenter::TodayHighest(), 70u);
    EXPECT_EQ(DataCenter::TodayHighestName(), "Ida");
}

TEST_F(LobbyTest, EveryHandlerIgnoresMessagesOfAnotherClass)
{
    // The network layer may pair an answer with whatever the transport sent
    // last; nothing of the store may change.
    const std::vector<std::uint32_t> commands = {402, 408, 406, 409, 502, 508, 510, 519, 517, 522, 524, 526, 531, 561,
                                                 533, 534, 536, 538, 542, 544, 546, 549, 551, 553, 555, 557, 563, 559,
                                                 576, 565, 567, 568, 570, 572, 574, 582, 578, 580, 583, 584};
    // Guards the table, so that a command lost in an edit does not go unnoticed.
    ASSERT_EQ(commands.size(), 40u);
    // Values other than the defaults, so that a reset by a handler shows as well as an overwrite.
    DataCenter::MetaData().RoleId = 31;
    DataCenter::MetaData().SetGoldCoin(10);
    // The same message serves as answer and request, so a handler has to check the class of
    // whichever one it reads.
    auto stranger = std::make_shared<gateproto::TeamMem>();
    for (std::uint32_t command : commands)
        Dispatch(command, stranger, stranger);
    EXPECT_EQ(DataCenter::MetaData().RoleId, 31u);
    EXPECT_EQ(DataCenter::MetaData().GoldCoin(), 10u);
    EXPECT_EQ(DataCenter::sessionId, "");
    EXPECT_EQ(DataCenter::lockstepDriver, nullptr);
    EXPECT_FALSE(DataCenter::SocialData().CurrentFriendList().has_value());
    EXPECT_EQ(DataCenter::UIBlackBoard().SelectedRoomId(), 0);
    // Hiding this window once is the one effect the whole run may leave on the list.
    EXPECT_TRUE(hiddenWindows == std::vector<std::string>{"NetworkBusyUI"});
}

} // namespace
