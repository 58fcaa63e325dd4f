// The friends window made from its template: its pages and their requests,
// the order of the entries, accepting and refusing applications, removing a
// friend after a confirmation, the detail panel and the friend count.
#include "SocialSupport.h"

#include "ui/GUI_ReminderManager.h"

#include <algorithm>
#include <array>

namespace socialtest {
namespace {

// Plays the friends window through taps and pointer input, and takes the server's part by
// dispatching answers and giving out lists. A typical test opens the window, gives it friends or
// applications, runs a frame, taps something, then checks the sent requests, the entry names and
// the friend count. Accept, refuse and remove answers are dispatched together with a request that
// carries the role id, and the checks on the page follow that answer. Entries are handed out again
// when a list changes, so an entry pointer kept from before may show someone else; tests look
// entries up by name again.
const FriendProfile kOnline5{11, "小明", 5, true, 2, 4};
// Offline but with the highest level of the three. It has to stand behind the online friend at
// level 5 and before the offline one at level 3, which shows that being online outweighs level.
const FriendProfile kOffline9{12, "阿花", 9, false, 7, 23};
const FriendProfile kOffline3{13, "大熊", 3, false, 1, 1};

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class GUI_SocialUITest : public SocialFixture {};

TEST_F(GUI_SocialUITest, OpeningShowsTheFriendListPageAndAsksForTheList)
{
    GUI_SocialUI* window = ShowSocial();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(window->_CurrentPageType, E_GUI_Social_PageType::CurrentFriend);
    const auto requests = Sent<gateproto::FriendListReq>();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].session_id(), kSession);
    // The flag is read from the raw list of sent messages, because the typed requests above carry
    // only the message contents. The list request is the first message the window sends.
    EXPECT_FALSE(sent[0].needResponse);
    EXPECT_EQ(uidriver::TextOf(*window->gameObject(), "FriendCount"), "0/30");
    // No list has been given yet, so the page has to open empty and without errors rather than
    // wait for an answer.
    EXPECT_TRUE(Entries(*window).empty());
}

TEST_F(GUI_SocialUITest, OnlineFriendsComeFirstThenHigherLevelsWhateverOrderTheListHas)
{
    GUI_SocialUI* window = ShowSocial();
    ASSERT_NE(window, nullptr);
    std::array<FriendProfile, 3> given{kOffline3, kOffline9, kOnline5};
    // next_permutation stops once it wraps round to the sorted order, so starting from sorted role
    // ids makes the loop visit all 3! = 6 orders. The loop has to use the same comparison as this
    // sort, or some orders would be left out.
    std::sort(given.begin(), given.end(),
              [](const FriendProfile& a, const FriendProfile& b) { return a.roleId < b.roleId; });
    do {
        GiveFriends({given.begin(), given.end()});
        Frame();
        EXPECT_EQ(EntryNames(*window), (std::vector<std::string>{"小明", "阿花", "大熊"}))
            << given[0].name << given[1].name << given[2].name;
    } while (std::next_permutation(given.begin(), given.end(),
                                   [](const FriendProfile& a, const FriendProfile& b) { return a.roleId < b.roleId; }));
    // On the friend list each entry shows whether the friend is online, and no buttons.
    GUI_Social_FriendItem* online = EntryNamed(*window, "小明");
    GUI_Social_FriendItem* offline = EntryNamed(*window, "阿花");
    // Both pointers are dereferenced below, so a missing entry has to end the test here.
    ASSERT_TRUE(online != nullptr && offline != nullptr);
    EXPECT_TRUE(Active(online->OnLineState.PositiveSide));
    EXPECT_FALSE(Active(online->OnLineState.NegativeSide));
    EXPECT_FALSE(Active(offline->OnLineState.PositiveSide));
    EXPECT_TRUE(Active(offline->OnLineState.NegativeSide));
    for (GUI_Social_FriendItem* entry : {online, offline})
        EXPECT_FALSE(Active(entry->AgreeButtonObject) || Active(entry->RefuseButtonObject) ||
                     Active(entry->RemoveButtonObject));
    EXPECT_EQ(uidriver::TextOf(*window->gameObject(), "FriendCount"), "3/30");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_SocialUITest, DraggingTheListBringsTheFriendsBelowTheViewIntoReach)
{
    GUI_SocialUI* window = ShowSocial();
    ASSERT_NE(window, nullptr);
    std::vector<FriendProfile> friends;
    // Levels fall from 30 to 22 and all nine are online, so the expected order is simply the order
    // of the index, with 好友8 last.
    for (std::uint32_t i = 0; i < 9; ++i)
        friends.push_back({100 + i, "好友" + std::to_string(i), 30 - i, true});
    GiveFriends(friends);
    Frame();
    std::vector<std::string> drawn = EntryNames(*window);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), "好友0");
    // This makes sure the list is longer than the view. If all nine entries fitted, the drag below
    // would prove nothing.
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "好友8"), drawn.end()) << "the last friend lies below the view";

    // A drag upwards over the list, as a finger or the mouse does it.
    Engine::Transform* view = window->transform()->Find("Panel/FriendList/Viewport");
    ASSERT_NE(view, nullptr);
    const Engine::Vector2 from = uidriver::CentreOf(*view);
    Engine::Input::QueuePointerDown(0, from);
    Frame();
    // The pointer moves in ten steps of 100 with a frame after each, so the list sees a continuous
    // drag of 1000 in all and not one jump. Smaller y values lie further up.
    for (int step = 1; step <= 10; ++step) {
        Engine::Input::QueuePointerMove(0, {from.x, from.y - 100.0f * static_cast<float>(step)});
        Frame();
    }
    // The release is at the same spot as the last move, so it adds no further distance to the
    // drag.
    Engine::Input::QueuePointerUp(0, {from.x, from.y - 1000.0f});
    Frame(2);
    drawn = EntryNames(*window);
    ASSERT_NE(std::find(drawn.begin(), drawn.end(), "好友8"), drawn.end());
    // The entry is looked up only after the drag, and the tap goes through to the detail panel:
    // being drawn is not enough, the entry must also react.
    ASSERT_TRUE(uidriver::Tap(EntryNamed(*window, "好友8")->Target()));
    EXPECT_EQ(uidriver::TextOf(*window->gameObject(), "detailName"), "好友8");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_SocialUITest, AcceptingAnApplicationMovesTheApplicantToTheFriendList)
{
    GUI_SocialUI* window = ShowSocial();
    ASSERT_NE(window, nullptr);
    GiveFriends({kOnline5, kOffline9});
    Frame();
    EXPECT_EQ(uidriver::TextOf(*window->gameObject(), "FriendCount"), "2/30");

    ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*window->gameObject(), "NewFriendTab"));
    EXPECT_EQ(window->_CurrentPageType, E_GUI_Social_PageType::NewFriend);
    // The request goes out when the tab is tapped, not when the window opens, and exactly one is
    // expected.
    ASSERT_EQ(Sent<gateproto::FriendApplyListReq>().size(), 1u);
    EXPECT_TRUE(Entries(*window).empty()) << "the page waits for the list";
    GiveApplications({{21, "新朋友", 4, true}, {22, "路人甲", 8, false}});
    Frame();
    ASSERT_EQ(EntryNames(*window), (std::vector<std::string>{"新朋友", "路人甲"}));
    GUI_Social_FriendItem* applicant = EntryNamed(*window, "新朋友");
    EXPECT_TRUE(Active(applicant->AgreeButtonObject));
    EXPECT_TRUE(Active(applicant->RefuseButtonObject));
    EXPECT_FALSE(Active(applicant->RemoveButtonObject));
    // An applicant is not a friend yet, so neither side of the online mark may show, although the
    // profile does say online.
    EXPECT_FALSE(Active(applicant->OnLineState.PositiveSide) || Active(applicant->OnLineState.NegativeSide));

    ASSERT_TRUE(TapOnEntry(*window, "新朋友", "OnAgreeButtonClicked"));
    const auto agreed = Sent<gateproto::AgreeFriendApplyReq>();
    ASSERT_EQ(agreed.size(), 1u);
    EXPECT_EQ(agreed[0].role_id(), 21u);
    EXPECT_EQ(agreed[0].session_id(), kSession);
    // Unlike the list request, an accept is sent as a message that needs a response.
    EXPECT_TRUE(sent.back().needResponse);
    // The answer itself is empty. The role id 21 comes from the request dispatched with it, and
    // that is how the applicant to move is found.
    Dispatch(553, std::make_shared<gateproto::AgreeFriendApplyRsp>(), ForRole<gateproto::AgreeFriendApplyReq>(21));
    Frame();
    EXPECT_EQ(EntryNames(*window), std::vector<std::string>{"路人甲"});
    // The count rises from 2 to 3 on the accept alone, before any new friend list has been asked
    // for.
    EXPECT_EQ(uidriver::TextOf(*window->gameObject(), "FriendCount"), "3/30");

    // Back on the friend list, the new friend is there once the list comes.
    ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*window->gameObject(), "FriendTab"));
    // One request from the opening and a second one from coming back to the tab.
    EXPECT_EQ(Sent<gateproto::FriendListReq>().size(), 2u);
    // The change event is raised by hand in place of a list answer. The stored friends already
    // include the accepted applicant, so the page can be filled from them.
    DataCenter::SocialData().OnCurrentFriendListChange.Invoke();
    Frame();
    // The new friend is online at level 4, so he stands behind 小明 at level 5 but before 阿花, who is
    // at level 9 but offline.
    EXPECT_EQ(EntryNames(*window), (std::vector<std::string>{"小明", "新朋友", "阿花"}));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_SocialUITest, AnAcceptMovesTheApplicantOnSuccessAndWhenAlreadyFriendsOnly)
{
    // One row per result code of the accept answer, with the names that should remain on the
    // applications page and the friend count text that should follow. One friend is given at the
    // start, so 2/30 means the applicant was added and 1/30 that he was not.
    struct Case {
        std::uint16_t result;
        std::vector<std::string> applications;
        const char* count;
    };
    const Case cases[] = {
        {0, {"路人甲"}, "2/30"},
        {10527, {"路人甲"}, "2/30"}, // ERR_IS_ALREADY_FRIEND counts as accepted
        {10001, {"新朋友", "路人甲"}, "1/30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Each case starts from a cleared store, or the friend accepted in one case would be
        // counted in the next. The session id is set after the clearing.
        DataCenter::ClearStore();
        DataCenter::sessionId = kSession;
        GUI_SocialUI* window = ShowSocial();
        ASSERT_NE(window, nullptr);
        GiveFriends({kOnline5});
        ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*window->gameObject(), "NewFriendTab"));
        GiveApplications({{21, "新朋友", 4, true}, {22, "路人甲", 8, false}});
        Frame();
        ASSERT_TRUE(TapOnEntry(*window, "新朋友", "OnAgreeButtonClicked"));
        // The response object is present for the error code too, so the result has to decide the
        // outcome and not whether a body came.
        Dispatch(553, std::make_shared<gateproto::AgreeFriendApplyRsp>(), ForRole<gateproto::AgreeFriendApplyReq>(21),
                 c.result);
        Frame();
        EXPECT_EQ(EntryNames(*window), c.applications);
        EXPECT_EQ(uidriver::TextOf(*window->gameObject(), "FriendCount"), c.count);
        // The window is closed between cases so that the next one opens it again on the cleared
        // store.
        Windows().HideAllWindow();
        Frame();
    }
}

TEST_F(GUI_SocialUITest, BeforeAnyFriendListCameTheRemovalModeIsEmpty)
{
    GUI_SocialUI* window = ShowSocial();
    ASSERT_NE(window, nullptr);
    // Drops the list request made by the opening, so that the check for no messages below covers
    // only the switch to removal mode.
    sent.clear();
    ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*window->gameObject(), "RemoveTab"));
    Frame();
    EXPECT_EQ(window->_CurrentPageType, E_GUI_Social_PageType::RemoveFriend);
    EXPECT_TRUE(Entries(*window).empty());
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(uidriver::TextOf(*window->gameObject(), "FriendCount"), "0/30");
    // The list that comes later fills the page.
    GiveFriends({kOffline3, kOnline5});
    Frame();
    // The list was given with the offline friend first; the order rule of the friend list holds in
    // removal mode too.
    EXPECT_EQ(EntryNames(*window), (std::vector<std::string>{"小明", "大熊"}));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_SocialUITest, RefusingAnApplicationTakesItOffThePage)
{
    GUI_SocialUI* window = ShowSocial();
    ASSERT_NE(window, nullptr);
    GiveFriends({kOnline5});
    ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*window->gameObject(), "NewFriendTab"));
    GiveApplications({{21, "新朋友", 4, true}, {22, "路人甲", 8, false}});
    Frame();
    ASSERT_TRUE(TapOnEntry(*window, "路人甲", "OnRefuseButtonClicked"));
    const auto refused = Sent<gateproto::RefuseFriendApplyReq>();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].role_id(), 22u);
    // As with an accept, the role id in the paired request says which application goes; the other
    // one has to stay.
    Dispatch(555, std::make_shared<gateproto::RefuseFriendApplyRsp>(), ForRole<gateproto::RefuseFriendApplyReq>(22));
    Frame();
    EXPECT_EQ(EntryNames(*window), std::vector<std::string>{"新朋友"});
    // A refusal takes the application away without adding a friend, so the count stays at the one
    // friend given.
    EXPECT_EQ(uidriver::TextOf(*window->gameObject(), "FriendCount"), "1/30");
    // An error answer to an accept changes nothing.
    ASSERT_TRUE(TapOnEntry(*window, "新朋友", "OnAgreeButtonClicked"));
    // This error answer comes without a body, so the handler has to look at the result before it
    // touches the response.
    Dispatch(553, nullptr, ForRole<gateproto::AgreeFriendApplyReq>(21), 10001);
    Frame();
    EXPECT_EQ(EntryNames(*window), std::vector<std::string>{"新朋友"});
    EXPECT_EQ(uidriver::TextOf(*window->gameObject(), "FriendCount"), "1/30");
}

TEST_F(GUI_SocialUITest, InRemovalModeEachConfirmationNamesItsEntryAfterTheListRefills)
{
    GUI_SocialUI* window = ShowSocial();
    ASSERT_NE(window, nullptr);
    GiveFriends({kOnline5, kOffline9, kOffline3});
    Frame();
    // Forgets the requests of the opening; removal mode has to send nothing of its own.
    sent.clear();
    ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*window->gameObject(), "RemoveTab"));
    EXPECT_EQ(window->_CurrentPageType, E_GUI_Social_PageType::RemoveFriend);
    EXPECT_TRUE(sent.empty()) << "removal mode shows the stored friends";
    ASSERT_EQ(EntryNames(*window), (std::vector<std::string>{"小明", "阿花", "大熊"}));
    for (GUI_Social_FriendItem* entry : Entries(*window)) {
        EXPECT_TRUE(Active(entry->RemoveButtonObject));
        EXPECT_FALSE(Active(entry->AgreeButtonObject) || Active(entry->RefuseButtonObject));
        // The online marks belong to the friend list page only, so removal mode hides both sides
        // whatever the friend's state is.
        EXPECT_FALSE(Active(entry->OnLineState.PositiveSide) || Active(entry->OnLineState.NegativeSide));
    }

    ASSERT_TRUE(TapOnEntry(*window, "小明", "OnRemoveButtonClicked"));
    Frame();
    EXPECT_EQ(BoxText(), "确定要删除好友 小明 吗？");
    ASSERT_TRUE(uidriver::TapBound(*Shown("GUI_MessageBox")->gameObject(), "Confirm"));
    Frame(30);
    // Frames run between the tap on confirm and this look at the requests. Only the confirmation
    // sends the delete request; the remove button merely opens the box.
    auto deleted = Sent<gateproto::DeleteFriendReq>();
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].role_id(), kOnline5.roleId);
    Dispatch(563, std::make_shared<gateproto::DeleteFriendRsp>(), ForRole<gateproto::DeleteFriendReq>(11));
    Frame();
    ASSERT_EQ(EntryNames(*window), (std::vector<std::string>{"阿花", "大熊"}));
    EXPECT_EQ(uidriver::TextOf(*window->gameObject(), "FriendCount"), "2/30");

    // The entries were handed out again: each confirmation names its own friend.
    for (const FriendProfile& profile : {kOffline3, kOffline9}) {
        ASSERT_TRUE(TapOnEntry(*window, profile.name, "OnRemoveButtonClicked"));
        Frame();
        EXPECT_EQ(BoxText(), "确定要删除好友 " + profile.name + " 吗？");
        ASSERT_TRUE(uidriver::TapBound(*Shown("GUI_MessageBox")->gameObject(), "Cancel"));
        Frame(30);
    }
    // The one request is the confirmed removal of 小明 from above; the two cancelled boxes must not
    // have added to it.
    EXPECT_EQ(Sent<gateproto::DeleteFriendReq>().size(), 1u) << "cancel sends nothing";
    EXPECT_TRUE(errors.empty()) << errors.front();

    // An error answer to a removal keeps the friend.
    ASSERT_TRUE(TapOnEntry(*window, "大熊", "OnRemoveButtonClicked"));
    Frame();
    ASSERT_TRUE(uidriver::TapBound(*Shown("GUI_MessageBox")->gameObject(), "Confirm"));
    Frame(30);
    // The total includes the first removal, so this confirmation makes it two.
    ASSERT_EQ(Sent<gateproto::DeleteFriendReq>().size(), 2u);
    Dispatch(563, nullptr, ForRole<gateproto::DeleteFriendReq>(kOffline3.roleId), 10001);
    Frame();
    EXPECT_EQ(EntryNames(*window), (std::vector<std::string>{"阿花", "大熊"}));
    EXPECT_EQ(uidriver::TextOf(*window->gameObject(), "FriendCount"), "2/30");
}

TEST_F(GUI_SocialUITest, TheConfirmationDeletesTheFriendItNamesEvenWhenTheEntryShowsAnotherByThen)
{
    GUI_SocialUI* window = ShowSocial();
    ASSERT_NE(window, nullptr);
    GiveFriends({kOnline5, kOffline9, kOffline3});
    ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*window->gameObject(), "RemoveTab"));
    // The pointer is kept to show later that this very entry was given to another friend while the
    // box was open.
    GUI_Social_FriendItem* entry = EntryNamed(*window, "阿花");
    ASSERT_TRUE(TapOnEntry(*window, "阿花", "OnRemoveButtonClicked"));
    Frame();
    ASSERT_EQ(BoxText(), "确定要删除好友 阿花 吗？");
    // A new list arrives while the box waits, and the entries are filled anew.
    GiveFriends({kOffline3, kOnline5, kOffline9, {14, "后来者", 30, true}});
    Frame();
    // Without this the test could pass for the wrong reason: if the entry still showed 阿花, reading
    // the role id from the entry at confirm time would also give the right friend.
    ASSERT_NE(EntryNamed(*window, "阿花"), entry) << "the entry shows another friend now";
    ASSERT_TRUE(uidriver::TapBound(*Shown("GUI_MessageBox")->gameObject(), "Confirm"));
    Frame(30);
    const auto deleted = Sent<gateproto::DeleteFriendReq>();
    ASSERT_EQ(deleted.size(), 1u);
    // The box has to hold on to the role id from the moment it was opened. Reading it from the
    // entry on confirm would delete the friend who moved into that place.
    EXPECT_EQ(deleted[0].role_id(), kOffline9.roleId);
}

TEST_F(GUI_SocialUITest, AConfirmationAfterTheWindowClosedSendsNothing)
{
    GUI_SocialUI* window = ShowSocial();
    ASSERT_NE(window, nullptr);
    GiveFriends({kOnline5, kOffline9});
    ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*window->gameObject(), "RemoveTab"));
    ASSERT_TRUE(TapOnEntry(*window, "阿花", "OnRemoveButtonClicked"));
    Frame();
    ASSERT_EQ(BoxText(), "确定要删除好友 阿花 吗？");
    // Only the friends window is hidden. The box is a window of its own and stays up, so its
    // confirm button can still be tapped when the window that asked is gone.
    Windows().HideWindowWithName(GUI_SocialUI::SocialUIName);
    Frame(2);
    ASSERT_EQ(Shown(GUI_SocialUI::SocialUIName), nullptr);
    ASSERT_TRUE(uidriver::TapBound(*Shown("GUI_MessageBox")->gameObject(), "Confirm"));
    Frame(30);
    // The confirm must neither send a delete request nor raise an error once the friends window is
    // closed.
    EXPECT_TRUE(Sent<gateproto::DeleteFriendReq>().empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_SocialUITest, SelectingAnEntryFillsTheDetailPanelAndAListChangeEmptiesIt)
{
    GUI_SocialUI* window = ShowSocial();
    ASSERT_NE(window, nullptr);
    GiveFriends({kOnline5, kOffline9});
    Frame();
    Engine::GameObject& root = *window->gameObject();
    ASSERT_TRUE(uidriver::Tap(EntryNamed(*window, "阿花")->Target()));
    // The expected statistics come from the same helper message and not from literals, so they
    // follow the profile if its numbers change.
    const gateproto::FriendInfo shown = Friend(kOffline9);
    EXPECT_EQ(uidriver::TextOf(root, "detailName"), "阿花");
    EXPECT_EQ(uidriver::TextOf(root, "detailLevel"), "9");
    const std::pair<const char*, std::uint32_t> stats[] = {{"TotalPlayCount", shown.game_times()},
                                                           {"MaxBreakCount", shown.max_break_num()},
                                                           {"MaxBeatCount", shown.max_kill_num()},
                                                           {"MaxStarCount", shown.max_crown_num()},
                                                           {"TotalExteriorCount", shown.skin_num()}};
    for (auto [name, value] : stats)
        EXPECT_EQ(uidriver::TextOf(root, name), std::to_string(value)) << name;
    ASSERT_TRUE(window->RankTitleInfo.TitleName);
    // Division 7 of the profile is drawn as 黄金 III.
    EXPECT_EQ(window->RankTitleInfo.TitleName->GetText(), "黄金 III");

    // The selected friend is still in the new list, yet the panel has to be emptied: a list change
    // drops the selection as such, not just a selection whose friend has gone.
    GiveFriends({kOnline5, kOffline9, kOffline3});
    Frame();
    EXPECT_EQ(uidriver::TextOf(root, "detailName"), "");
    // Numbers fall back to 0 while the name falls back to an empty text.
    EXPECT_EQ(uidriver::TextOf(root, "detailLevel"), "0");
    for (auto [name, value] : stats)
        EXPECT_EQ(uidriver::TextOf(root, name), "0") << name;
    EXPECT_FALSE(Active(window->RankTitleInfo.TitleRoot)) << "division 0 has no title";
}

TEST_F(GUI_SocialUITest, TheFriendCountIsTheBaseLimitPlusTheBonusOfThePlayersLevelRow)
{
    // The limit is this base plus the friend_bonus of the row for the player's level, so the base
    // of 50 keeps the expected values apart from the 30 seen in the other tests.
    SetDefault("FriendMaxNum", "50");
    // The table has two heading lines, the column names and their captions; the level rows start
    // on the third.
    WriteTable("Configs/Csv/B_csv/b_player_levels",
               "player_level,need_exp,coin_bonus,friend_bonus\n等级,经验,金币,好友\n"
               "1,0,0,0\n6,900,50,2\n7,1200,60,5\n");
    // Level 7 gives 50 + 5 = 55, level 6 gives 50 + 2 = 52 and level 1 has a bonus of 0. Level 40
    // has no row, so it adds nothing and does not fall back to the highest row.
    const std::pair<std::uint32_t, const char*> cases[] = {{7, "3/55"}, {6, "3/52"}, {1, "3/50"}, {40, "3/50"}};
    for (auto [level, expected] : cases) {
        SCOPED_TRACE(level);
        // The level is set before the windows open, since both are expected to show the right
        // limit straight after opening.
        DataCenter::MetaData().SetLevel(level);
        GiveFriends({kOnline5, kOffline9, kOffline3});
        GUI_SocialUI* social = ShowSocial();
        ASSERT_NE(social, nullptr);
        EXPECT_EQ(uidriver::TextOf(*social->gameObject(), "FriendCount"), expected);
        GUI_Social_AddFriendUI* add = ShowAddFriend();
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(uidriver::TextOf(*add->gameObject(), "FriendCount"), expected);
        // Both windows are hidden so that the next level is read by a fresh opening and not left
        // over from this one.
        Windows().HideAllWindow();
        Frame();
    }
}

TEST_F(GUI_SocialUITest, TheAddButtonOpensTheAddFriendWindow)
{
    GUI_SocialUI* window = ShowSocial();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "OnAddNewFriendButtonClicked"));
    Frame();
    // The window is asked for by name and by type, so another window under that name would not
    // pass.
    EXPECT_NE(Shown<GUI_Social_AddFriendUI>(GUI_SocialUI::AddFriendUIName), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_SocialUITest, ALongNameIsDrawnSmallerOnOneLineAndAShortOneAtFullSize)
{
    GUI_SocialUI* window = ShowSocial();
    ASSERT_NE(window, nullptr);
    const std::string longName = "一二三四五六七八九十甲乙丙丁"; // 14 characters, the most a name has
    GiveFriends({{31, longName, 9, true}, {32, "小明", 5, true}});
    Frame();
    // The text object belongs to the entry and not to the name, so these pointers are of use only
    // until the next list is given.
    auto nameText = [&](const std::string& name) { return EntryNamed(*window, name)->PlayerMetaInfo.Name.Get(); };
    Engine::Text* shortText = nameText("小明");
    Engine::Text* longText = nameText(longName);
    // The full size is copied as a number now, because the text it comes from may be shrunk when
    // its entry is handed a long name below.
    const int full = shortText->FontSize;
    EXPECT_LT(longText->FontSize, full);
    // Being smaller is not enough: the whole line has to fit the width of its box.
    EXPECT_LE(longText->PreferredWidth(), longText->rectTransform()->Size().x);
    ASSERT_TRUE(uidriver::Tap(EntryNamed(*window, longName)->Target()));
    // The detail panel has a name text of its own, which has to shrink the name separately from
    // the entry.
    Engine::Text* detail = window->PlayerMetaInfo.Name.Get();
    EXPECT_EQ(detail->GetText(), longName);
    EXPECT_LE(detail->PreferredWidth(), detail->rectTransform()->Size().x);

    // Entries that showed long names are handed out again for short ones,
    // which are drawn at full size again.
    GiveFriends({{34, "WWWWWWWWWWWWWW", 8, true},
                 {35, "乙丙丁甲一二三四五六七八九十", 7, true},
                 {36, "丙丁甲乙一二三四五六七八九十", 6, true},
                 {31, longName, 9, true}});
    Frame();
    for (GUI_Social_FriendItem* entry : Entries(*window))
        EXPECT_LT(entry->PlayerMetaInfo.Name->FontSize, full) << entry->PlayerMetaInfo.Name->GetText();
    GiveFriends({{41, "阿花", 20, true}, {42, "大熊", 19, true}, {43, "小红", 18, true}, {44, "Tom", 17, true}});
    Frame();
    // The count is asserted first, since the loop below would pass without a single check on an
    // empty page.
    ASSERT_EQ(Entries(*window).size(), 4u);
    for (GUI_Social_FriendItem* entry : Entries(*window))
        EXPECT_EQ(entry->PlayerMetaInfo.Name->FontSize, full) << entry->PlayerMetaInfo.Name->GetText();
}

TEST_F(GUI_SocialUITest, TheCloseButtonsHideTheirWindows)
{
    for (const char* name : {GUI_SocialUI::SocialUIName, GUI_SocialUI::AddFriendUIName}) {
        SCOPED_TRACE(name);
        GUI_Window* window = Windows().ShowWindowWithName<GUI_Window>(name);
        ASSERT_NE(window, nullptr);
        Frame(2);
        // The button is looked up by its path and the tap is limited to that object, so another
        // control bound to the same method cannot stand in for it.
        Engine::Transform* close = window->transform()->Find("Panel/CloseButton");
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(uidriver::TapBound(*close->gameObject(), "HideWindow"));
        Frame(2);
        EXPECT_EQ(Shown(name), nullptr);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_SocialUITest, TheApplicationsTabCarriesTheMarkOfWaitingApplications)
{
    GUI_ReminderManager::Instance()->Init();
    // The count is set before the window is opened, so the mark has to be taken from the stored
    // count at opening and cannot rely on a later change.
    DataCenter::ReminderData().GetReminderUnit(PbCommon::E_Message_Friend_Apply).SetCount(2);
    GUI_SocialUI* window = ShowSocial();
    ASSERT_NE(window, nullptr);
    Engine::Transform* mark = window->transform()->Find("Tabs/NewFriendTab/RedDot");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->gameObject()->ActiveSelf());
}

} // namespace
} // namespace socialtest
