/*
 * Sends friend answers to the store and checks the events PlayerSocialData raises, logged as text
 * in their order, along with the lists that remain. GiveLists fills both lists through their own
 * answers and then empties the log, so a test sees what its later messages caused. Accept, refuse
 * and delete answers are paired with a request, because the person concerned is identified there
 * and not in the answer.
 */
#include "StoreTestSupport.h"

#include "gateproto/gateproto.pb.h"

namespace {

using storetest::StoreTest;

gateproto::FriendInfo Friend(std::uint32_t id, const std::string& name)
{
    gateproto::FriendInfo info;
    info.set_role_id(id);
    info.set_game_name(name);
    return info;
}

// Fits a request class that has a role_id field; the class matters, since the store checks it
// before reading the id.
template <typename Req>
std::shared_ptr<Req> About(std::uint32_t roleId)
{
    auto req = std::make_shared<Req>();
    req->set_role_id(roleId);
    return req;
}

class SocialTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        PlayerSocialData& social = DataCenter::SocialData();
        // These handlers need no removal of their own: the base TearDown clears the store, and the
        // block's events go with it.
        social.OnCurrentFriendListChange.Add([this] { events.push_back("friends"); });
        social.OnNewFriendListChange.Add([this] { events.push_back("applications"); });
        social.OnAgreeNewFriend.Add([this](std::uint32_t id) { events.push_back("agree " + std::to_string(id)); });
        social.OnRefuseNewFriend.Add([this](std::uint32_t id) { events.push_back("refuse " + std::to_string(id)); });
        social.OnRemoveCurrentFriend.Add(
            [this](std::uint32_t id) { events.push_back("remove " + std::to_string(id)); });
    }

    void GiveLists(std::vector<gateproto::FriendInfo> friends, std::vector<gateproto::FriendInfo> applications)
    {
        auto list = std::make_shared<gateproto::FriendListRsp>();
        for (auto& info : friends)
            *list->add_friend_list() = info;
        auto apply = std::make_shared<gateproto::FriendApplyListRsp>();
        for (auto& info : applications)
            *apply->add_apply_list() = info;
        Dispatch(549, list);
        Dispatch(551, apply);
        events.clear();
    }

    std::vector<std::string> events;
};

TEST_F(SocialTest, ListsAreNoneUntilTheirAnswerAndReplacedByIt)
{
    PlayerSocialData& social = DataCenter::SocialData();
    EXPECT_FALSE(social.CurrentFriendList().has_value());
    EXPECT_EQ(social.CurrentFriendCount(), 0);
    const gateproto::FriendInfo* info = nullptr;
    // A signed argument is an index and an unsigned one a role id, so the u suffix picks the
    // lookup. Further down, index 3 lies past the end of three entries, while 3u finds the friend
    // with id 3.
    EXPECT_FALSE(social.GetCurrentFriend(0, info));

    GiveLists({Friend(1, "a"), Friend(2, "b")}, {Friend(8, "h")});
    GiveLists({Friend(3, "c"), Friend(4, "d"), Friend(3, "c2")}, {});
    EXPECT_EQ(social.CurrentFriendCount(), 3);
    EXPECT_FALSE(social.HasFriend(1));
    ASSERT_TRUE(social.GetCurrentFriend(1, info));
    EXPECT_EQ(info->role_id(), 4u);
    // A failed lookup also sets the pointer to null, so the entry found before does not linger in
    // it.
    EXPECT_FALSE(social.GetCurrentFriend(3, info));
    EXPECT_EQ(info, nullptr);
    EXPECT_FALSE(social.GetCurrentFriend(-1, info));
    // By id the first entry of a repeated id is found; removing takes all.
    ASSERT_TRUE(social.GetCurrentFriend(3u, info));
    EXPECT_EQ(info->game_name(), "c");
    EXPECT_TRUE(social.RemoveCurrentFriend(3u));
    EXPECT_EQ(social.CurrentFriendCount(), 1);
    EXPECT_TRUE(social.NewFriendList().has_value());
    // An answered list without entries is present but empty, unlike the missing value before the
    // first answer.
    EXPECT_TRUE(social.NewFriendList()->empty());
}

TEST_F(SocialTest, AcceptingMovesTheApplicantEvenWhenAlreadyFriends)
{
    GiveLists({Friend(1, "a")}, {Friend(8, "h"), Friend(9, "i")});
    // Result 10527 arrives without a response and still counts as accepted: 8 leaves the
    // applications and joins the friends. Both list events come before the one for the person.
    Dispatch(553, nullptr, About<gateproto::AgreeFriendApplyReq>(8), 10527);
    EXPECT_EQ(events, (std::vector<std::string>{"friends", "applications", "agree 8"}));
    PlayerSocialData& social = DataCenter::SocialData();
    EXPECT_TRUE(social.HasFriend(8));
    EXPECT_EQ(social.CurrentFriendCount(), 2);
    const gateproto::FriendInfo* info = nullptr;
    EXPECT_FALSE(social.GetNewFriend(8u, info));

    // Someone no longer applying: only the event; another failure: nothing.
    events.clear();
    Dispatch(553, Make<gateproto::AgreeFriendApplyRsp>(), About<gateproto::AgreeFriendApplyReq>(70));
    Dispatch(553, nullptr, About<gateproto::AgreeFriendApplyReq>(9), 10501);
    EXPECT_EQ(events, std::vector<std::string>{"agree 70"});
}

TEST_F(SocialTest, RefusingAndDeleting)
{
    GiveLists({Friend(1, "a"), Friend(2, "b")}, {Friend(8, "h")});
    Dispatch(555, Make<gateproto::RefuseFriendApplyRsp>(), About<gateproto::RefuseFriendApplyReq>(8));
    // Repeats differ by kind: a second refusal finds no entry, so the list event is left out but
    // "refuse 8" is raised again. A second delete raises nothing.
    Dispatch(555, Make<gateproto::RefuseFriendApplyRsp>(), About<gateproto::RefuseFriendApplyReq>(8));
    Dispatch(563, Make<gateproto::DeleteFriendRsp>(), About<gateproto::DeleteFriendReq>(2));
    Dispatch(563, Make<gateproto::DeleteFriendRsp>(), About<gateproto::DeleteFriendReq>(2));
    // A request of another class is not read.
    Dispatch(563, Make<gateproto::DeleteFriendRsp>(), About<gateproto::RefuseFriendApplyReq>(1));
    EXPECT_EQ(events, (std::vector<std::string>{"applications", "refuse 8", "refuse 8", "friends", "remove 2"}));
    EXPECT_TRUE(DataCenter::SocialData().HasFriend(1));
}

TEST_F(SocialTest, SearchAndApplyReportEveryResult)
{
    std::vector<std::string> found;
    std::vector<bool> applied;
    PlayerSocialData& social = DataCenter::SocialData();
    // The pointer is null when the search failed, so a handler has to test it before use. Failures
    // are reported too, which lets a waiting caller finish.
    social.OnSearchFriendResult.Add(
        [&](const gateproto::FriendInfo* info) { found.push_back(info ? info->game_name() : "<none>"); });
    social.OnApplyAddFriendResult.Add([&](bool ok) { applied.push_back(ok); });
    auto search = std::make_shared<gateproto::SearchFriendRsp>();
    *search->mutable_friend_() = Friend(5, "e");
    Dispatch(557, search);
    Dispatch(557, nullptr, nullptr, 10557);
    Dispatch(559, Make<gateproto::ApplyAddFriendRsp>());
    Dispatch(559, nullptr, nullptr, 10559);
    EXPECT_EQ(found, (std::vector<std::string>{"e", "<none>"}));
    EXPECT_EQ(applied, (std::vector<bool>{true, false}));
}

} // namespace
