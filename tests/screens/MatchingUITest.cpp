// The matching window made from its template by the window manager: the
// team's members, the friend list and its order, invitations with their
// countdown, the recently invited friends kept across windows, and the
// requests of the start and close buttons.
#include "MatchingSupport.h"

#include "engine/Text.h"
#include "screens/lobby/WaitingUI.h"

#include <string>
#include <vector>

namespace {

using namespace matchingtest;

// Adds nothing to the fixture but the suite's name. Server messages enter through Dispatch,
// SendFriends and Reply, user input through uidriver, and results are read from the rows, the sent
// requests and DataCenter. Tests look a row up again by its friend's name after frames have run,
// because the list may have rebuilt or reused its rows meanwhile.
class MatchingUITest : public MatchingFixture {};

// ---- members and buttons

TEST_F(MatchingUITest, TheLeaderSeesTheStartButtonAndAMemberTheWaitingTip)
{
    // The fixture's own role id is Me, so a team list that names Me as leader makes this player
    // the host.
    MatchingUI* window = Open(Team(Me, {{Me, "小蓝", 3}, {7, "阿红", 5}}));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isHost());
    EXPECT_TRUE(Shows(window->StartBnt.Get()));
    EXPECT_FALSE(Shows(window->inviteeTipTxt.Get()));
    EXPECT_EQ(window->ModeTxt->GetText(), "组队积分赛");

    // The same open window gets a list with another leader, so the button has to disappear and the
    // tip appear without the window being opened again.
    window->OnTeamPlayersChange(Team(7, {{7, "阿红", 5}, {Me, "小蓝", 3}}));
    Frame();
    EXPECT_FALSE(window->isHost());
    EXPECT_FALSE(Shows(window->StartBnt.Get()));
    ASSERT_TRUE(Shows(window->inviteeTipTxt.Get()));
    EXPECT_EQ(window->inviteeTipTxt->GetText(), "等待队长开始匹配…");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MatchingUITest, FourMembersFillTheThreeSlotsWithTheFirstThree)
{
    // One member more than there are slots: 阿紫 is left out, and the other three keep the order of
    // the list.
    MatchingUI* window = Open(Team(Me, {{Me, "小蓝", 3}, {7, "阿红", 5}, {8, "阿绿", 6}, {9, "阿紫", 7}}));
    ASSERT_NE(window, nullptr);
    const auto& slots = window->m_TeamPlayers();
    ASSERT_EQ(slots.size(), 3u);
    std::vector<std::string> names;
    std::vector<std::string> icons;
    for (const MatchingUI::TeamPlayer& slot : slots) {
        names.push_back(slot.nameTxt->GetText());
        icons.push_back(SpriteName(slot.iconImage.Get()));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"小蓝", "阿红", "阿绿"}));
    // The icon number picks the picture by its head icon row: 3 gives Head_03, 5 gives Head_05.
    EXPECT_EQ(icons, (std::vector<std::string>{"Head_03", "Head_05", "Head_06"}));
    EXPECT_EQ(slots[2].id, 8u);
}

TEST_F(MatchingUITest, EmptySlotsWaitAndAMemberWithoutAHeadIconRowKeepsThePicture)
{
    MatchingUI* window = Open(Team(Me, {{Me, "小蓝", 3}, {7, "阿红", 5}}));
    ASSERT_NE(window, nullptr);
    const auto& slots = window->m_TeamPlayers();
    EXPECT_EQ(slots[2].nameTxt->GetText(), "等待加入");
    EXPECT_FALSE(Shows(slots[2].iconImage.Get()));

    // Later lists come through the window's own subscription.
    Dispatch(TeamListCommand, std::make_shared<gateproto::TeamList>(Team(Me, {{Me, "小蓝", 999}})));
    Frame();
    // Icon 999 has no row, so slot 0 still shows the picture from the first list. Slot 1 held 阿红
    // and has to fall back to the waiting text, with its picture hidden, now that the list is one
    // member shorter.
    EXPECT_EQ(SpriteName(slots[0].iconImage.Get()), "Head_03");
    EXPECT_EQ(slots[1].nameTxt->GetText(), "等待加入");
    EXPECT_FALSE(Shows(slots[1].iconImage.Get()));
}

TEST_F(MatchingUITest, AnEmptyTeamListClosesTheWindowAndTakesItsRoom)
{
    ASSERT_NE(OpenAsLeader(), nullptr);
    // A list without members and with room 0: the window closes, yet the room is still taken over,
    // so the selected room becomes 0 and does not stay 2001.
    Dispatch(TeamListCommand, std::make_shared<gateproto::TeamList>(Team(Me, {}, 0)));
    Frame();
    EXPECT_EQ(Shown("MatchingUI"), nullptr);
    EXPECT_EQ(DataCenter::UIBlackBoard().SelectedRoomId(), 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MatchingUITest, TheSelectedRoomFollowsTheTeamListsRoom)
{
    struct Case {
        const char* what;
        std::uint32_t room;
        const char* teamText;
        bool invite; // a friend of level 0
    };
    const std::vector<Case> cases = {
        {"the other team room", 2002, "组队皇冠赛", false},
        {"a room without a row: no text and no level", 9999, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The team list of the previous case changed the selected room, so each case starts again
        // from 2001.
        DataCenter::UIBlackBoard().SetSelectedRoomId(TeamRoom);
        MatchingUI* window = OpenAsLeader();
        ASSERT_NE(window, nullptr);
        Dispatch(TeamListCommand, std::make_shared<gateproto::TeamList>(Team(Me, {{Me, "小蓝"}}, c.room)));
        Frame();
        EXPECT_EQ(DataCenter::UIBlackBoard().SelectedRoomId(), static_cast<std::int32_t>(c.room));
        EXPECT_EQ(window->ModeTxt->GetText(), c.teamText);
        // A friend of level 0 tells the two cases apart: the level of room 2002 keeps the button
        // hidden, while room 9999 has no row, so no level holds the friend back.
        SendFriends({{1, "甲", 1, Idle, 4, 0}});
        EXPECT_EQ(Shows(Row(*window, "甲")->InviteBnt.Get()), c.invite);
        ASSERT_TRUE(uidriver::Tap(window->StartBnt.Get()));
        ASSERT_FALSE(Sent<gateproto::PlayerMatchReq>().empty());
        // Requests of earlier cases are still in the list, so the last one is read; the check
        // before it makes sure that there is one.
        EXPECT_EQ(Sent<gateproto::PlayerMatchReq>().back().room_id(), c.room);
        Windows().HideWindowWithName("MatchingUI");
        WaitingUI::ForeceRemove(); // the match request's overlay
        Frame();
    }
}

TEST_F(MatchingUITest, StartAsksForAMatchOfTheSelectedRoomAndWaitsForTheAnswer)
{
    MatchingUI* window = OpenAsLeader();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(uidriver::Tap(window->StartBnt.Get()));
    const auto requests = Sent<gateproto::PlayerMatchReq>();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].room_id(), static_cast<std::uint32_t>(TeamRoom));
    EXPECT_EQ(requests[0].frame_id(), 0u);
    EXPECT_EQ(requests[0].session_id(), "session-7");
    EXPECT_TRUE(sent.back().needResponse); // the waiting overlay shows until the answer
    EXPECT_NE(Shown("MatchingUI"), nullptr);
}

TEST_F(MatchingUITest, CloseHidesTheWindowAndLeavesTheTeam)
{
    MatchingUI* window = OpenAsLeader();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(uidriver::Tap(window->CloseBnt.Get()));
    Frame();
    EXPECT_EQ(Shown("MatchingUI"), nullptr);
    const auto quits = Sent<gateproto::QuitTeamReq>();
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0].session_id(), "session-7");
    // Quitting is not waited for: the window is already hidden and no answer is needed. The match
    // request, in contrast, is sent with needResponse set.
    EXPECT_FALSE(sent.back().needResponse);
}

TEST_F(MatchingUITest, FriendStatesAreAskedForAtStartAndAfterEachSixSeconds)
{
    ASSERT_NE(OpenAsLeader(), nullptr);
    // Opening the window sends the first request. The waits then stay clear of the exact limits:
    // about 5.9 seconds is too early, 6.1 brings the second request and 12.1 the third.
    EXPECT_EQ(Sent<gateproto::FriendStateReq>().size(), 1u);
    Seconds(5.9);
    EXPECT_EQ(Sent<gateproto::FriendStateReq>().size(), 1u);
    Seconds(0.2);
    EXPECT_EQ(Sent<gateproto::FriendStateReq>().size(), 2u);
    Seconds(6.0);
    EXPECT_EQ(Sent<gateproto::FriendStateReq>().size(), 3u);
    EXPECT_EQ(Sent<gateproto::FriendStateReq>().back().session_id(), "session-7");
}

// ---- the friend rows

TEST_F(MatchingUITest, TheInviteButtonShowsOnlyToTheLeaderForIdleOnlineFriendsOfTheRoomsLevel)
{
    // One friend and the row expected for it. invite and underLevel are separate because both are
    // false for a friend who is busy, offline or seen by a member.
    struct Case {
        const char* what;
        bool leader;
        Friend who;
        const char* stateText;
        const char* background;
        bool invite;
        bool underLevel;
    };
    // The room opens at level 5, so levels 5 and 4 test the two sides of the limit. The busy,
    // offline and member cases use level 30, so that the level cannot be what hides the button.
    const std::vector<Case> cases = {
        {"idle at the open level", true, {1, "甲", 1, Idle, 4, 5}, "在线", "Button_Blue", true, false},
        {"idle above it", true, {1, "甲", 1, Idle, 4, 30}, "在线", "Button_Blue", true, false},
        {"idle below it", true, {1, "甲", 1, Idle, 4, 4}, "在线", "Button_Blue", false, true},
        {"in a team", true, {1, "甲", 1, InTeam, 4, 30}, "组队中", "Button_Blue", false, false},
        {"in a game", true, {1, "甲", 1, InGame, 4, 30}, "游戏中", "Button_Blue", false, false},
        {"offline", true, {1, "甲", 0, Idle, 4, 30}, "离线", "Button_Grey", false, false},
        {"idle, seen by a member", false, {1, "甲", 1, Idle, 4, 30}, "在线", "Button_Blue", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MatchingUI* window = Open(c.leader ? Team(Me, {{Me, "小蓝"}}) : Team(7, {{7, "阿红"}, {Me, "小蓝"}}));
        ASSERT_NE(window, nullptr);
        SendFriends({c.who});
        MatchingFriendItem* row = Row(*window, "甲");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->StateTxt->GetText(), c.stateText);
        EXPECT_EQ(row->StateTxt->Alignment, Engine::TextAnchor::MiddleCenter);
        EXPECT_EQ(SpriteName(row->StateBg.Get()), c.background);
        // Nobody has been invited in this window, so no countdown may show whatever the friend's
        // state.
        EXPECT_FALSE(Shows(row->TimerPanel.Get()));
        EXPECT_EQ(Shows(row->InviteBnt.Get()), c.invite);
        EXPECT_EQ(Shows(row->UnderlevelTxt.Get()), c.underLevel);
        if (c.underLevel) {
            EXPECT_EQ(row->UnderlevelTxt->GetText(), "等级不足");
        }
        // Every case uses division 4 and leaves the icon at its default of 2, so these three
        // values have to come out the same in all the states.
        EXPECT_EQ(row->DivisionTxt->GetText(), "白银 III");
        EXPECT_EQ(SpriteName(row->DivisionImg.Get()), "Rank_Silver_1");
        EXPECT_EQ(SpriteName(row->HeaderIcon.Get()), "Head_02");
        // The next case gets a window of its own, with no row left over from this one.
        Windows().HideWindowWithName("MatchingUI");
        Frame();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MatchingUITest, ARoomOpenFromAnyLevelLetsEveryIdleFriendBeInvited)
{
    RewriteTable("Configs/Csv/B_csv/b_room_template", RoomTableWith(TeamRoom, "-1", "新手组队赛"));
    // The fixture selected the room while the old table was in use. The row is therefore found
    // again after the rewrite and before the window opens; otherwise the window would work with
    // the old level and text.
    DataCenter::UIBlackBoard().SetSelectedRoomCSV(CSV_b_room_template::FindData(TeamRoom));
    MatchingUI* window = OpenAsLeader();
    ASSERT_NE(window, nullptr);
    SendFriends({{1, "甲", 1, Idle, 4, 0}});
    EXPECT_EQ(window->ModeTxt->GetText(), "新手组队赛");
    MatchingFriendItem* row = Row(*window, "甲");
    ASSERT_NE(row, nullptr);
    // An open level of -1 sets no lower limit: even level 0 gets the button and no label about the
    // level.
    EXPECT_TRUE(Shows(row->InviteBnt.Get()));
    EXPECT_FALSE(Shows(row->UnderlevelTxt.Get()));
}

TEST_F(MatchingUITest, AnInvitationCountsDownFromFifteenAndThenTheButtonReturns)
{
    MatchingUI* window = OpenAsLeader();
    ASSERT_NE(window, nullptr);
    // 甲 takes the defaults of Friend: online, idle and level 10, which is enough for this room. 乙
    // is never invited and shows that an invitation changes just the one row.
    SendFriends({{1, "甲"}, {2, "乙", 1, Idle, 2}});
    MatchingFriendItem* row = Row(*window, "甲");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(uidriver::Tap(row->InviteBnt.Get()));

    const auto invites = Sent<gateproto::InviteFriendReq>();
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(invites[0].friend_id(), 1u);
    EXPECT_EQ(invites[0].game_type(), static_cast<std::uint32_t>(TeamRoom));
    EXPECT_EQ(invites[0].session_id(), "session-7");

    Frame();
    row = Row(*window, "甲");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->StateTxt->GetText(), "邀请中");
    // The state text moves to the left while the countdown shows; without a countdown it is
    // centred, as the test of the states checks.
    EXPECT_EQ(row->StateTxt->Alignment, Engine::TextAnchor::MiddleLeft);
    EXPECT_TRUE(Shows(row->TimerPanel.Get()));
    EXPECT_FALSE(Shows(row->InviteBnt.Get()));
    EXPECT_TRUE(Shows(Row(*window, "乙")->InviteBnt.Get()));

    // Every count the row shows, frame by frame, until the button is back.
    std::vector<std::string> counts;
    // Ends when the button is back, or after 1200 frames, so a countdown that never finishes fails
    // the comparison below and does not hang the test.
    for (int frame = 0; frame < 60 * 20 && !Shows(Row(*window, "甲")->InviteBnt.Get()); ++frame) {
        row = Row(*window, "甲");
        // A count is noted only when it differs from the last one noted, which leaves one entry
        // per second. The test for an empty list comes first because back() needs an element.
        if (Shows(row->TimerPanel.Get()) && (counts.empty() || counts.back() != Count(*row)))
            counts.push_back(Count(*row));
        Frame();
    }
    const std::vector<std::string> expected = {"15", "14", "13", "12", "11", "10", "09", "08",
                                               "07", "06", "05", "04", "03", "02", "01"};
    // Two digits with a leading zero, starting at 15. There is no 00: when the time is up the
    // button takes the place of the count.
    EXPECT_EQ(counts, expected);
    row = Row(*window, "甲");
    EXPECT_TRUE(Shows(row->InviteBnt.Get()));
    EXPECT_FALSE(Shows(row->TimerPanel.Get()));
    EXPECT_EQ(row->StateTxt->GetText(), "在线");
}

TEST_F(MatchingUITest, InvitingAgainRestartsTheCountAndAPositionPastTheListSendsNothing)
{
    MatchingUI* window = OpenAsLeader();
    ASSERT_NE(window, nullptr);
    SendFriends({{1, "甲"}});
    ASSERT_TRUE(uidriver::Tap(Row(*window, "甲")->InviteBnt.Get()));
    Seconds(5.5);
    // The remaining time is rounded up: 15 less 5.5 leaves 9.5, shown as 10.
    EXPECT_EQ(Count(*Row(*window, "甲")), "10");

    window->InviteFriend(0); // the friend's record is running: its time starts again
    Seconds(1);
    // One second after the restart the count is 14; without a restart it would be down to about 9.
    // InviteFriend is called directly because the button is hidden while the count runs.
    EXPECT_EQ(Count(*Row(*window, "甲")), "14");
    EXPECT_EQ(Sent<gateproto::InviteFriendReq>().size(), 2u);

    // The list holds one friend, so 0 is its only position; 1 is the first past the end and -1
    // lies before the start. Neither may send a request or change the stored list, which names
    // friend 1 once although he was invited twice.
    window->InviteFriend(1);
    window->InviteFriend(-1);
    EXPECT_EQ(Sent<gateproto::InviteFriendReq>().size(), 2u);
    EXPECT_EQ(DataCenter::latestInvitedFriend(), R"({"list":[1]})");
}

TEST_F(MatchingUITest, ARefusalShowsTheRefusedStateForTheInvitationTime)
{
    // Any answer but 1 is a refusal.
    for (std::uint32_t result : {0u, 2u}) {
        SCOPED_TRACE(result);
        MatchingUI* window = OpenAsLeader();
        ASSERT_NE(window, nullptr);
        SendFriends({{1, "甲"}});
        ASSERT_TRUE(uidriver::Tap(Row(*window, "甲")->InviteBnt.Get()));
        Seconds(4);
        Reply(1, result);
        MatchingFriendItem* row = Row(*window, "甲");
        EXPECT_EQ(row->StateTxt->GetText(), "已拒绝");
        EXPECT_EQ(SpriteName(row->StateBg.Get()), "Button");
        // The refusal starts a new 15 seconds. The invitation was 4 seconds old, so a count that
        // simply went on would show 11.
        EXPECT_EQ(Count(*row), "15");
        EXPECT_FALSE(Shows(row->InviteBnt.Get()));

        // This is 18.5 seconds after the invitation but 14.5 after the answer, so the refused
        // state is still up only because the time began again with the answer.
        Seconds(14.5);
        row = Row(*window, "甲");
        EXPECT_EQ(row->StateTxt->GetText(), "已拒绝");
        EXPECT_FALSE(Shows(row->InviteBnt.Get()));
        // Now 16 seconds after the answer: the record has run out and the row returns to the idle
        // state of the last friend list.
        Seconds(1.5);
        row = Row(*window, "甲");
        EXPECT_EQ(row->StateTxt->GetText(), "在线");
        EXPECT_EQ(SpriteName(row->StateBg.Get()), "Button_Blue");
        EXPECT_TRUE(Shows(row->InviteBnt.Get()));
        Windows().HideWindowWithName("MatchingUI");
        Frame();
    }
}

TEST_F(MatchingUITest, AnAcceptanceShowsTheFriendInTheTeamWithoutAButton)
{
    MatchingUI* window = OpenAsLeader();
    ASSERT_NE(window, nullptr);
    SendFriends({{1, "甲"}});
    ASSERT_TRUE(uidriver::Tap(Row(*window, "甲")->InviteBnt.Get()));
    // An answer of 1 puts the friend in the team at once. No new friend list is dispatched in this
    // test, so the state shown has to come from the answer.
    Reply(1, 1);
    MatchingFriendItem* row = Row(*window, "甲");
    EXPECT_EQ(row->StateTxt->GetText(), "组队中");
    EXPECT_FALSE(Shows(row->TimerPanel.Get()));
    EXPECT_FALSE(Shows(row->InviteBnt.Get()));
    // Longer than the 15 seconds of an invitation: a record left running would have run out by now
    // and brought the button back.
    Seconds(20);
    EXPECT_FALSE(Shows(Row(*window, "甲")->InviteBnt.Get()));

    // An answer about somebody not in the list changes no row.
    Reply(99, 1);
    EXPECT_EQ(RowNames(*window), (std::vector<std::string>{"甲"}));
    EXPECT_EQ(Row(*window, "甲")->StateTxt->GetText(), "组队中");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MatchingUITest, FriendsAreOrderedOnlineFirstThenByTeamStateThenByDivision)
{
    struct Case {
        const char* what;
        std::vector<Friend> friends;
        std::vector<std::string> order;
    };
    // In the mixed case idle comes before in a game and in a game before in a team, whatever the
    // division: 空闲3 precedes 游戏9. 离线13 comes last in spite of its idle state and high division.
    // Among offline friends the state does not count, so 十一, in a team, precedes the idle 九. In
    // the last case 0xFFFFFFFF minus 0, taken as a signed 32-bit number, is -1 and would put 最大
    // behind 零.
    const std::vector<Case> cases = {
        {"mixed",
         {{1, "在队13", 1, InTeam, 13},
          {2, "离线13", 0, Idle, 13},
          {3, "空闲3", 1, Idle, 3},
          {4, "游戏9", 1, InGame, 9},
          {5, "空闲7", 1, Idle, 7}},
         {"空闲7", "空闲3", "游戏9", "在队13", "离线13"}},
        {"everybody offline: by division alone",
         {{1, "六", 0, Idle, 6}, {2, "二", 0, InTeam, 2}, {3, "十一", 0, InTeam, 11}, {4, "九", 0, Idle, 9}},
         {"十一", "九", "六", "二"}},
        {"divisions too far apart for a 32-bit difference",
         {{1, "零", 1, Idle, 0}, {2, "最大", 1, Idle, 0xFFFFFFFFu}, {3, "中间", 1, Idle, 0x80000000u}},
         {"最大", "中间", "零"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MatchingUI* window = OpenAsLeader();
        ASSERT_NE(window, nullptr);
        SendFriends(c.friends);
        EXPECT_EQ(RowNames(*window), c.order);
        EXPECT_FALSE(Shows(window->NoFriendTip.Get()));
        Windows().HideWindowWithName("MatchingUI");
        Frame();
    }
}

TEST_F(MatchingUITest, ALongFriendListScrollsAndAReusedRowInvitesItsOwnFriend)
{
    MatchingUI* window = OpenAsLeader();
    ASSERT_NE(window, nullptr);
    const std::vector<std::string> names = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    std::vector<Friend> friends;
    for (std::uint32_t i = 0; i < names.size(); ++i)
        friends.push_back({i + 1, names[i], 1, Idle, 20 - i}); // higher division first: 一 to 十
    SendFriends(friends);
    // The tenth friend has no row yet: rows exist for the part of the list in view, not for every
    // friend.
    EXPECT_EQ(Row(*window, "十"), nullptr);

    Drag(*window->FriendListScr.Get(), {0.0f, -800.0f}); // up the screen: pointer points grow downwards
    // Lets the list come to rest after the drag, so that the tap below hits a row that no longer
    // moves.
    Frame(30);
    MatchingFriendItem* last = Row(*window, "十");
    ASSERT_NE(last, nullptr) << testing::PrintToString(RowNames(*window));
    EXPECT_EQ(Row(*window, "一"), nullptr);
    ASSERT_TRUE(uidriver::Tap(last->InviteBnt.Get()));
    ASSERT_EQ(Sent<gateproto::InviteFriendReq>().size(), 1u);
    // Ids run from 1 in list order, so 十 has id 10. A row that kept the position of the friend it
    // showed earlier would send a smaller id.
    EXPECT_EQ(Sent<gateproto::InviteFriendReq>().back().friend_id(), 10u);
    Frame();
    EXPECT_EQ(Row(*window, "十")->StateTxt->GetText(), "邀请中");
}

TEST_F(MatchingUITest, AnEmptyFriendListShowsTheTip)
{
    MatchingUI* window = OpenAsLeader();
    ASSERT_NE(window, nullptr);
    // A friend is listed first, so that the empty list has a row to remove and the tip has to
    // change from hidden to shown.
    SendFriends({{1, "甲"}});
    EXPECT_FALSE(Shows(window->NoFriendTip.Get()));
    SendFriends({});
    EXPECT_TRUE(Shows(window->NoFriendTip.Get()));
    EXPECT_TRUE(RowNames(*window).empty());
}

// ---- recently invited friends

TEST_F(MatchingUITest, TheLastThreeInvitedFriendsAreKeptAndListedFirst)
{
    // Sorted by division: 戊 13, 丙 8, 丁 5, 乙 2, 甲 1.
    const std::vector<Friend> friends = {
        {1, "甲", 1, Idle, 1}, {2, "乙", 1, Idle, 2},  {3, "丙", 1, Idle, 8},
        {4, "丁", 1, Idle, 5}, {5, "戊", 1, Idle, 13},
    };
    MatchingUI* window = OpenAsLeader();
    ASSERT_NE(window, nullptr);
    SendFriends(friends);
    for (const char* name : {"甲", "乙", "丙", "丁"})
        ASSERT_TRUE(uidriver::Tap(Row(*window, name)->InviteBnt.Get())) << name;
    // Friends 1 to 4 were invited in that order. Three are kept, so the oldest, 1, dropped out
    // when 4 was added at the end.
    EXPECT_EQ(DataCenter::latestInvitedFriend(), R"({"list":[2,3,4]})");

    // Once the records have run out, 乙 is invited again and keeps its place.
    Seconds(16);
    ASSERT_TRUE(uidriver::Tap(Row(*window, "乙")->InviteBnt.Get()));
    EXPECT_EQ(DataCenter::latestInvitedFriend(), R"({"list":[2,3,4]})");

    SendFriends(friends);
    // The stored friends 2, 3 and 4 form the first block, ordered by division like the rest and
    // not by the time of the invitation: 丙 8, 丁 5, 乙 2. Then come the others: 戊 13, 甲 1.
    EXPECT_EQ(RowNames(*window), (std::vector<std::string>{"丙", "丁", "乙", "戊", "甲"}));
    std::vector<std::string> marked;
    for (MatchingFriendItem* row : Rows(*window))
        if (Shows(row->LatestInvitedImg.Get()))
            marked.push_back(row->NameTxt->GetText());
    EXPECT_EQ(marked, (std::vector<std::string>{"丙", "丁", "乙"}));

    // A row below the recently invited ones invites its own friend.
    ASSERT_TRUE(uidriver::Tap(Row(*window, "戊")->InviteBnt.Get()));
    EXPECT_EQ(Sent<gateproto::InviteFriendReq>().back().friend_id(), 5u);
    // Friend 5 is new to the full list [2,3,4], so 2 leaves at the front and 5 joins at the end.
    EXPECT_EQ(DataCenter::latestInvitedFriend(), R"({"list":[3,4,5]})");

    // A later window reads them from the preference.
    Windows().HideWindowWithName("MatchingUI");
    Frame();
    window = OpenAsLeader();
    ASSERT_NE(window, nullptr);
    SendFriends(friends);
    // With [3,4,5] stored, 戊 moves into the first block and leads it with division 13, while 乙
    // falls back among the others.
    EXPECT_EQ(RowNames(*window), (std::vector<std::string>{"戊", "丙", "丁", "乙", "甲"}));
}

TEST_F(MatchingUITest, AnUnreadableRecentlyInvitedPreferenceReadsAsEmpty)
{
    // warned separates a preference that holds no list, which is read as empty without a word,
    // from one that cannot be read, which is also empty but logs a warning.
    struct Case {
        const char* stored;
        std::vector<std::uint32_t> list;
        bool warned;
    };
    // One bad entry discards the whole list: [7,"8"] gives an empty list and not 7 alone.
    // 4294967296 is one more than a 32-bit unsigned id can hold, and neither -1 nor 1.5 can be an
    // id.
    const std::vector<Case> cases = {
        {"", {}, false},
        {R"({"list":[7,8]})", {7, 8}, false},
        {R"({})", {}, false},
        {"not json", {}, true},
        {R"([1,2])", {}, true},
        {R"("text")", {}, true},
        {R"({"list":"7"})", {}, true},
        {R"({"list":[-1]})", {}, true},
        {R"({"list":[1.5]})", {}, true},
        {R"({"list":[4294967296]})", {}, true},
        {R"({"list":[7,"8"]})", {}, true},
        {"{\"list\":[7,8", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The fixture gathers warnings over the whole test, so those of the previous case have to
        // go before this one is judged.
        warnings.clear();
        EXPECT_EQ(MatchingUI::FriendData::ReadLastestInvited(c.stored).list, c.list);
        EXPECT_EQ(!warnings.empty(), c.warned);
        if (!warnings.empty()) {
            // The warning has to name the preference, so that a reader of the log knows which
            // stored value was bad.
            EXPECT_NE(warnings.front().find("LatestInvitedFriend"), std::string::npos) << warnings.front();
        }
    }

    // In a window: nobody is marked, the order is the plain one, and the next
    // invitation stores a sound list.
    DataCenter::SetLatestInvitedFriend(R"({"list":{"a":1}})");
    MatchingUI* window = OpenAsLeader();
    ASSERT_NE(window, nullptr);
    SendFriends({{1, "甲", 1, Idle, 1}, {2, "乙", 1, Idle, 2}});
    EXPECT_EQ(RowNames(*window), (std::vector<std::string>{"乙", "甲"}));
    EXPECT_FALSE(Shows(Row(*window, "甲")->LatestInvitedImg.Get()));
    ASSERT_TRUE(uidriver::Tap(Row(*window, "甲")->InviteBnt.Get()));
    // The unreadable value is replaced and not added to, so the new list holds just the friend
    // invited now.
    EXPECT_EQ(DataCenter::latestInvitedFriend(), R"({"list":[1]})");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// ---- matching

TEST_F(MatchingUITest, MatchingOpensTheBusyWindow)
{
    ASSERT_NE(OpenAsLeader(), nullptr);
    Dispatch(MatchBeginCommand, std::make_shared<gateproto::MatchBegin>());
    Frame();
    EXPECT_NE(Shown("NetworkBusyUI"), nullptr);
    // The busy window opens in addition to the matching window, which is not closed by the start
    // of the match.
    EXPECT_NE(Shown("MatchingUI"), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MatchingUITest, TheMatchTimeOutShowsTheBoxAndTheWindowStays)
{
    MatchingUI* window = OpenAsLeader();
    ASSERT_NE(window, nullptr);
    // The first call returns the action and the second runs it, so the time-out is tested without
    // any waiting.
    window->MatchTimeOutAction()();
    Frame(2);
    EXPECT_EQ(BoxText(), "匹配超时，请稍后再试。");
    EXPECT_NE(Shown("MatchingUI"), nullptr);
    auto* box = Shown("GUI_MessageBox");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(uidriver::TapBound(*box->gameObject(), "Confirm"));
    Frame(30);
    EXPECT_EQ(BoxText(), "");
    // The window still works after the box is confirmed: the start button can be tapped and sends
    // the first match request of this test.
    ASSERT_TRUE(uidriver::Tap(window->StartBnt.Get()));
    EXPECT_EQ(Sent<gateproto::PlayerMatchReq>().size(), 1u);
}

TEST_F(MatchingUITest, TheTimeOutActionOfAClosedWindowDoesNothing)
{
    MatchingUI* window = OpenAsLeader();
    ASSERT_NE(window, nullptr);
    // The action is kept in a variable of the test and so outlives the window. When it runs after
    // the close, it has to notice that the window is gone and show no box.
    const std::function<void()> onTimeOut = window->MatchTimeOutAction();
    Windows().HideWindowWithName("MatchingUI");
    Frame();
    onTimeOut();
    Frame(2);
    EXPECT_EQ(BoxText(), "");
}

TEST_F(MatchingUITest, AClosedWindowNoLongerHearsTheStore)
{
    ASSERT_NE(OpenAsLeader(), nullptr);
    Windows().HideWindowWithName("MatchingUI");
    Frame();
    // Counted after the close, because opening the window has already sent a friend-state request.
    const std::size_t requests = sent.size();
    SendFriends({{1, "甲"}});
    Dispatch(TeamListCommand, std::make_shared<gateproto::TeamList>(Team(Me, {{Me, "小蓝"}})));
    Reply(1, 0);
    // Longer than the six seconds between friend-state requests, so a timer that was still running
    // would add to the count.
    Seconds(7);
    EXPECT_EQ(Shown("MatchingUI"), nullptr);
    EXPECT_EQ(sent.size(), requests);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
