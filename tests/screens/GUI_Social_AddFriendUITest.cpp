// The add-friend window made from its template: what it shows at first, the
// role id typed in, the player found or not found, and the application.
#include "SocialSupport.h"

#include <optional>

namespace socialtest {
namespace {

class GUI_Social_AddFriendUITest : public SocialFixture {
protected:
    // Types the text and taps the search button.
    void Search(GUI_Social_AddFriendUI& window, const std::string& text)
    {
        // A failed ASSERT leaves only Search, not the test that called it, so after a failure here
        // the test still runs on to its own checks.
        ASSERT_TRUE(uidriver::Type(window.FriendIdInput.Get(), text));
        ASSERT_TRUE(uidriver::TapBound(*window.gameObject(), "OnSearchButtonClicked"));
    }
    // Plays the server's answer to a search. It is paired with a request for the profile's own
    // role id, so a test searches for that same id first. Found does not call Frame itself; the
    // tests do that before they look at the window.
    static void Found(const FriendProfile& profile)
    {
        auto rsp = std::make_shared<gateproto::SearchFriendRsp>();
        *rsp->mutable_friend_() = Friend(profile);
        Dispatch(557, rsp, ForRole<gateproto::SearchFriendReq>(profile.roleId));
    }
    static bool Interactable(const GUI_Social_AddFriendUI& window)
    {
        // The reference is tested first, so a window without the button bound reads as not
        // interactable instead of being dereferenced.
        return window.ApplyAddButton && window.ApplyAddButton->Interactable();
    }
};

TEST(GUI_Social_AddFriendUIParse, ARoleIdIsAnUnsignedDecimalNumber)
{
    // Spaces around the number are dropped and leading zeros are allowed, but a sign, an inner
    // space, a hex prefix or a full-width digit makes the whole text invalid. The range is exactly
    // that of std::uint32_t: 4294967295 is accepted and 4294967296, one more, is not. The
    // twenty-digit text does not fit in 64 bits either, so widening the number before a range
    // check would not be enough for it. "0" gives a value, which keeps it apart from std::nullopt.
    const std::pair<const char*, std::optional<std::uint32_t>> cases[] = {
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-1", std::nullopt},
        {"4294967296", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {" 12", 12u},
        {"12 ", 12u},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"+12", std::nullopt},
        {"0x1f", std::nullopt},
        {"007", 7u},
        {"0", 0u},
        {"4294967295", 4294967295u},
        {"１２", std::nullopt},
    };
    // The text is printed in quotes on a failure, because several cases differ only in their
    // spaces.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(GUI_Social_AddFriendUI::ParseRoleId(text), expected) << "\"" << text << "\"";
}

TEST_F(GUI_Social_AddFriendUITest, AtFirstTheEmptyStateShowsWithTheOwnIdAndTheCount)
{
    // The id and the friend list are in place before the window opens, as the texts are checked
    // right after that. One friend given makes the count read "1/30".
    DataCenter::MetaData().RoleId = 10086;
    GiveFriends({{11, "小明", 5, true}});
    GUI_Social_AddFriendUI* window = ShowAddFriend();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
    Engine::GameObject& root = *window->gameObject();
    EXPECT_EQ(uidriver::TextOf(root, "MyId"), "10086");
    EXPECT_EQ(uidriver::TextOf(root, "FriendCount"), "1/30");
    EXPECT_FALSE(Active(window->InfoArea.PositiveSide));
    EXPECT_TRUE(Active(window->InfoArea.NegativeSide));
    // This area has three states: found, not found, and neither of them as long as no search has
    // been answered. A test that looks at one side only could not tell the last two apart.
    EXPECT_FALSE(Active(window->ItemAndError.PositiveSide));
    EXPECT_FALSE(Active(window->ItemAndError.NegativeSide));
    EXPECT_TRUE(sent.empty());
}

TEST_F(GUI_Social_AddFriendUITest, ATextThatIsNotANumberSendsNothingAndChangesNothing)
{
    GUI_Social_AddFriendUI* window = ShowAddFriend();
    ASSERT_NE(window, nullptr);
    // The texts fail in different ways: no digit at all, a letter after digits, a sign, and a
    // value one above the 32-bit range.
    for (const char* text : {"abc", "12a", "-5", "4294967296"}) {
        SCOPED_TRACE(text);
        // The field is emptied first so that no pass depends on what the one before left in it.
        window->FriendIdInput->SetText("");
        Search(*window, text);
        EXPECT_TRUE(sent.empty());
        EXPECT_TRUE(Active(window->InfoArea.NegativeSide));
        EXPECT_FALSE(Active(window->ItemAndError.PositiveSide) || Active(window->ItemAndError.NegativeSide));
    }
}

TEST_F(GUI_Social_AddFriendUITest, AnIdTheServerDoesNotKnowShowsTheNotFoundSide)
{
    GUI_Social_AddFriendUI* window = ShowAddFriend();
    ASSERT_NE(window, nullptr);
    Search(*window, "424242");
    // The typed text arrives as a number in the request, together with the session id, and one tap
    // makes one request.
    const auto searched = Sent<gateproto::SearchFriendReq>();
    ASSERT_EQ(searched.size(), 1u);
    EXPECT_EQ(searched[0].role_id(), 424242u);
    EXPECT_EQ(searched[0].session_id(), kSession);
    EXPECT_TRUE(sent.back().needResponse);
    // A refusal has no body: the answer is a null message with a non-zero result code. The request
    // paired with it still tells which id was looked for.
    Dispatch(557, nullptr, ForRole<gateproto::SearchFriendReq>(424242), 10404);
    Frame();
    EXPECT_TRUE(Active(window->ItemAndError.NegativeSide));
    EXPECT_FALSE(Active(window->ItemAndError.PositiveSide));
    EXPECT_TRUE(Active(window->InfoArea.NegativeSide));
    EXPECT_FALSE(Active(window->InfoArea.PositiveSide));
    // Nothing was found, so the apply button has nothing to apply for.
    window->OnApplyAddButtonClicked();
    EXPECT_TRUE(Sent<gateproto::ApplyAddFriendReq>().empty());
}

TEST_F(GUI_Social_AddFriendUITest, APlayerFoundIsShownWithHisStatistics)
{
    GUI_Social_AddFriendUI* window = ShowAddFriend();
    ASSERT_NE(window, nullptr);
    // The space and the zeros are there on purpose: the request must carry the parsed number 31,
    // not the text as typed.
    Search(*window, " 0031");
    ASSERT_EQ(Sent<gateproto::SearchFriendReq>().size(), 1u);
    EXPECT_EQ(Sent<gateproto::SearchFriendReq>()[0].role_id(), 31u);
    const FriendProfile profile{31, "飞天猫", 12, true, 4, 11};
    Found(profile);
    Frame();
    EXPECT_TRUE(Active(window->InfoArea.PositiveSide));
    EXPECT_TRUE(Active(window->ItemAndError.PositiveSide));
    EXPECT_FALSE(Active(window->ItemAndError.NegativeSide));
    Engine::GameObject& root = *window->gameObject();
    // The name appears twice, in the list item and in the information area, and both must be
    // filled from the same answer.
    EXPECT_EQ(uidriver::TextOf(root, "itemName"), "飞天猫");
    EXPECT_EQ(uidriver::TextOf(root, "infoName"), "飞天猫");
    EXPECT_EQ(uidriver::TextOf(root, "infoLevel"), "12");
    EXPECT_EQ(window->ItemRankTitleInfo.TitleName->GetText(), "白银 III");
    // The same helper built the message that Found sent, so the expected statistics come from that
    // message and need no numbers of their own here. A change to the helper moves both sides
    // together.
    const gateproto::FriendInfo info = Friend(profile);
    const std::pair<const char*, std::uint32_t> stats[] = {{"TotalPlayCountText", info.game_times()},
                                                           {"MaxBreakCountText", info.max_break_num()},
                                                           {"MaxBeatCountText", info.max_kill_num()},
                                                           {"MaxStarCountText", info.max_crown_num()},
                                                           {"ExteriorCountText", info.skin_num()}};
    for (auto [name, value] : stats)
        EXPECT_EQ(uidriver::TextOf(root, name), std::to_string(value)) << name;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GUI_Social_AddFriendUITest, TheApplyButtonIsUnusableAfterTheAnswerUntilANewPlayerIsFound)
{
    // Both outcomes are run: accepted, with a body and result 0, and refused, with no body and an
    // error code. The button must end up unusable after either.
    for (std::uint16_t result : {std::uint16_t{0}, std::uint16_t{10527}}) {
        SCOPED_TRACE(result);
        // The request counts below start from none in each pass; without this the second pass
        // would also count the requests of the first.
        ForgetRequests();
        GUI_Social_AddFriendUI* window = ShowAddFriend();
        ASSERT_NE(window, nullptr);
        Search(*window, "31");
        Found({31, "飞天猫", 12, true});
        Frame();
        EXPECT_TRUE(Interactable(*window));
        ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "OnApplyAddButtonClicked"));
        auto applied = Sent<gateproto::ApplyAddFriendReq>();
        ASSERT_EQ(applied.size(), 1u);
        EXPECT_EQ(applied[0].role_id(), 31u);
        EXPECT_EQ(applied[0].session_id(), kSession);
        Dispatch(559, result == 0 ? std::make_shared<gateproto::ApplyAddFriendRsp>() : nullptr,
                 ForRole<gateproto::ApplyAddFriendReq>(31), result);
        Frame();
        EXPECT_FALSE(Interactable(*window));
        // The result of this tap is left unchecked, since what matters is that the number of
        // requests stays at one.
        uidriver::TapBound(*window->gameObject(), "OnApplyAddButtonClicked");
        EXPECT_EQ(Sent<gateproto::ApplyAddFriendReq>().size(), 1u) << "an unusable button sends nothing";

        // A different player found makes the button usable again, and the next application must
        // carry the new id, 32, and not the 31 kept from before.
        Search(*window, "32");
        Found({32, "跑跑", 3, false});
        Frame();
        EXPECT_TRUE(Interactable(*window));
        ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "OnApplyAddButtonClicked"));
        applied = Sent<gateproto::ApplyAddFriendReq>();
        // The list covers the whole pass, so the second application is at index 1.
        ASSERT_EQ(applied.size(), 2u);
        EXPECT_EQ(applied[1].role_id(), 32u);
        Windows().HideAllWindow();
        Frame();
    }
}

TEST_F(GUI_Social_AddFriendUITest, ANewSearchForgetsThePlayerFoundBefore)
{
    GUI_Social_AddFriendUI* window = ShowAddFriend();
    ASSERT_NE(window, nullptr);
    Search(*window, "31");
    Found({31, "飞天猫", 12, true});
    Frame();
    ASSERT_TRUE(window->_SearchResult.has_value());
    Search(*window, "32");
    // Checked straight after the tap, with no answer sent in between: starting the search is what
    // clears the old result. If it were kept until the answer, an application in that gap would go
    // to player 31.
    EXPECT_FALSE(window->_SearchResult.has_value());
    // Before the answer, the apply button has nobody to apply for.
    window->OnApplyAddButtonClicked();
    EXPECT_TRUE(Sent<gateproto::ApplyAddFriendReq>().empty());
    // Not found this time: both areas fall back to their negative sides.
    Dispatch(557, nullptr, ForRole<gateproto::SearchFriendReq>(32), 10404);
    Frame();
    EXPECT_TRUE(Active(window->InfoArea.NegativeSide));
    EXPECT_FALSE(Active(window->InfoArea.PositiveSide));
    EXPECT_TRUE(Active(window->ItemAndError.NegativeSide));
    EXPECT_FALSE(Active(window->ItemAndError.PositiveSide));
    // The handler is called directly, so it is the missing result that stops the application and
    // not the state of the button.
    window->OnApplyAddButtonClicked();
    EXPECT_TRUE(Sent<gateproto::ApplyAddFriendReq>().empty());
}

} // namespace
} // namespace socialtest
