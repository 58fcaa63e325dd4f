// Offscreen pictures of the friends window and the add-friend window with
// lists and players as a person would see them, saved beside the test binary.
#include "SocialSupport.h"

#include "../ui/OffscreenPicture.h"

#include "ui/GUI_ReminderManager.h"

namespace socialtest {
namespace {

// Fills the friends windows through dispatched server answers, works them with taps and typed ids,
// and saves what they draw. Lists can arrive before or after a window opens, but a search is typed
// and sent first and then answered with a request for the same role id. Beyond saving pictures,
// the tests measure names against their boxes and read pixels back from the drawn frame. Each test
// ends by checking that nothing was logged as an error, or does so before its last pixel checks.
class SocialPictureTest : public uitest::OffscreenPicture<SocialFixture> {
protected:
    void SetUp() override
    {
        OffscreenPicture::SetUp();
        DataCenter::MetaData().RoleId = 10086;
        DataCenter::MetaData().SetLevel(7);
    }
    static void GiveRealisticFriends()
    {
        // Six friends are more than the view's four rows, and online and offline ones alternate in
        // part, so the picture shows both kinds.
        GiveFriends({{101, "星河漫步", 12, false, 5, 15},
                     {102, "气球猎手", 25, true, 13, 66},
                     {103, "小明", 5, true, 2, 4},
                     {104, "阿花", 9, false, 7, 23},
                     {105, "云朵面包", 18, true, 10, 38},
                     {106, "大熊", 3, false, 1, 1}});
    }
    void Save(const std::string& name)
    {
        Frame(2);
        EXPECT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/" + name + ".png"));
    }
    // Whether the text, measured with the font that draws it, takes one line of its box.
    static bool OneLine(const Engine::Ref<Engine::Text>& text)
    {
        // A missing text counts as a failure, not as a fit. The width is the one the text would
        // need unwrapped, so a name that wraps in its box is caught.
        return text && text->PreferredWidth() <= text->rectTransform()->Size().x;
    }
    // Whether any pixel of the box has the colour.
    bool AnyNear(int x0, int y0, int x1, int y1, Engine::Color colour) const
    {
        // The upper bounds are exclusive, so a box with x0 equal to x1 holds no pixel and gives
        // false. The scan stops at the first match.
        for (int x = x0; x < x1; ++x)
            for (int y = y0; y < y1; ++y)
                if (Near(backend->PixelAt(x, y), colour))
                    return true;
        return false;
    }
};

TEST_F(SocialPictureTest, TheFriendListWithASelectedFriend)
{
    GUI_ReminderManager::Instance()->Init();
    // One pending application is set before the window opens, so that the reminder is already
    // there when it is first drawn.
    DataCenter::ReminderData().GetReminderUnit(PbCommon::E_Message_Friend_Apply).SetCount(1);
    GUI_SocialUI* window = ShowSocial();
    ASSERT_NE(window, nullptr);
    GiveRealisticFriends();
    Frame();
    ASSERT_EQ(EntryNames(*window).size(), 4u) << "four rows fit the view";
    // EntryNamed searches only the grid's slots. This friend is fifth in the list given, so the
    // tap depends on the window placing it among the four rows drawn.
    ASSERT_TRUE(uidriver::Tap(EntryNamed(*window, "云朵面包")->Target()));
    Save("SocialUI");
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The backdrop dims the screen around the panel to well under half its light
    // (the offscreen background is 0.62, 0.82, 0.94); online friends carry a green dot.
    const Engine::Color corner = backend->PixelAt(8, 8);
    // The limits are half of the background's values: 0.62 / 2 = 0.31 for red and 0.94 / 2 = 0.47
    // for blue.
    EXPECT_LT(corner.r, 0.31f);
    EXPECT_LT(corner.b, 0.47f);
    // One matching pixel in the list's area is enough; the dots are neither counted nor tied to a
    // row.
    EXPECT_TRUE(AnyNear(80, 160, 640, 560, {0.49f, 0.85f, 0.34f, 1}));
}

TEST_F(SocialPictureTest, TheApplicationsPage)
{
    GUI_SocialUI* window = ShowSocial();
    ASSERT_NE(window, nullptr);
    GiveRealisticFriends();
    // The page is switched first, so the applications arrive while their page is open.
    ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*window->gameObject(), "NewFriendTab"));
    GiveApplications({{201, "新来的朋友", 6, true, 3, 7}, {202, "路人甲", 14, false, 8, 28}});
    Frame();
    Save("SocialUI_Applications");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SocialPictureTest, TheRemovalPageWithALongNameAndItsConfirmation)
{
    GUI_SocialUI* window = ShowSocial();
    ASSERT_NE(window, nullptr);
    // Names are at most 14 characters ("NameMaxNum").
    GiveFriends({{107, "一二三四五六七八九十甲乙丙丁", 30, true, 16, 90},
                 {108, "WWWWWWWWWWWWWW", 2, false, 1, 0},
                 {103, "小明", 5, true, 2, 4}});
    ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*window->gameObject(), "RemoveTab"));
    ASSERT_TRUE(uidriver::Tap(EntryNamed(*window, "一二三四五六七八九十甲乙丙丁")->Target()));
    Save("SocialUI_Remove");
    // The long name is drawn in two places, the selected player's details and the list entry, and
    // each has its own box to fit. Both are measured after Save has run its frames.
    EXPECT_TRUE(OneLine(window->PlayerMetaInfo.Name));
    for (GUI_Social_FriendItem* entry : Entries(*window))
        EXPECT_TRUE(OneLine(entry->PlayerMetaInfo.Name)) << entry->PlayerMetaInfo.Name->GetText();
    ASSERT_TRUE(TapOnEntry(*window, "一二三四五六七八九十甲乙丙丁", "OnRemoveButtonClicked"));
    Frame(30);
    // The confirmation is not answered, so the friend is still in the list in this picture.
    Save("SocialUI_RemoveConfirm");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SocialPictureTest, TheAddFriendWindowWithAPlayerFound)
{
    GiveRealisticFriends();
    ASSERT_NE(ShowSocial(), nullptr);
    GUI_Social_AddFriendUI* window = ShowAddFriend();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(uidriver::Type(window->FriendIdInput.Get(), "52013"));
    ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "OnSearchButtonClicked"));
    // One response object serves all three searches. Its friend is overwritten only after the
    // previous picture has been saved and a new search tapped.
    auto rsp = std::make_shared<gateproto::SearchFriendRsp>();
    *rsp->mutable_friend_() = Friend({52013, "飞天猫", 16, true, 9, 34});
    Dispatch(557, rsp, ForRole<gateproto::SearchFriendReq>(52013));
    Save("Social_AddFriendUI");
    // The longest name a player can have.
    ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "OnSearchButtonClicked"));
    *rsp->mutable_friend_() = Friend({52013, "WWWWWWWWWWWWWW", 16, true, 9, 34});
    Dispatch(557, rsp, ForRole<gateproto::SearchFriendReq>(52013));
    Save("Social_AddFriendUI_LongName");
    // The window shows the name through two separate sets of fields, so both are measured. The
    // next round repeats this with a name of 14 wide characters, since the widest Latin and
    // Chinese names need different widths.
    EXPECT_TRUE(OneLine(window->PlayerMetaInfo.Name));
    EXPECT_TRUE(OneLine(window->ItemPlayerMetaInfo.Name));
    ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "OnSearchButtonClicked"));
    *rsp->mutable_friend_() = Friend({52013, "一二三四五六七八九十甲乙丙丁", 16, true, 9, 34});
    Dispatch(557, rsp, ForRole<gateproto::SearchFriendReq>(52013));
    Save("Social_AddFriendUI_LongWideName");
    EXPECT_TRUE(OneLine(window->PlayerMetaInfo.Name));
    EXPECT_TRUE(OneLine(window->ItemPlayerMetaInfo.Name));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SocialPictureTest, TheAddFriendWindowWithNobodyFound)
{
    GUI_Social_AddFriendUI* window = ShowAddFriend();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(uidriver::Type(window->FriendIdInput.Get(), "777"));
    ASSERT_TRUE(uidriver::TapBound(*window->gameObject(), "OnSearchButtonClicked"));
    // The failed search has no message, only a non-zero result; the request still carries 777, the
    // id that was typed.
    Dispatch(557, nullptr, ForRole<gateproto::SearchFriendReq>(777), 10404);
    Save("Social_AddFriendUI_NotFound");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace socialtest
