// Pictures of the matching window: a leader with one member and a free
// slot, and friends in every state a row shows (invited with its countdown,
// refused, idle with the invite button, under the room's level, in a game,
// in a team, offline); a member of a full team with names of the longest
// length, first without friends, then with friends.
#include "MatchingSupport.h"

#include "../ui/OffscreenPicture.h"

#include <algorithm>
#include <string>

namespace {

using namespace matchingtest;

class MatchingPictureTest : public uitest::OffscreenPicture<MatchingFixture> {
protected:
    const std::vector<Friend> kFriends{
        {11, "星星", 1, Idle, 10, 20, 4},   {12, "月亮", 1, Idle, 7, 12, 6},    {13, "彩虹", 1, Idle, 5, 9, 8},
        {14, "云朵", 1, InTeam, 12, 25, 9}, {15, "小雨", 1, InGame, 3, 14, 10}, {16, "阳光", 1, Idle, 2, 3, 11},
        {17, "雪花", 0, Idle, 13, 30, 12},
    };
};

TEST_F(MatchingPictureTest, TheWindowShowsTheTeamAndTheFriendsInTheirStates)
{
    MatchingUI* window = Open(Team(Me, {{Me, "小蓝", 3}, {7, "阿红", 5}}));
    ASSERT_NE(window, nullptr);
    SendFriends(kFriends);
    ASSERT_TRUE(uidriver::Tap(Row(*window, "月亮")->InviteBnt.Get()));
    ASSERT_TRUE(uidriver::Tap(Row(*window, "彩虹")->InviteBnt.Get()));
    Seconds(3.5);
    Reply(13, 0);
    // The next friend list puts the recently invited friends first.
    SendFriends(kFriends);
    Frame(2);
    ASSERT_EQ(RowNames(*window).at(0), "月亮");
    EXPECT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/MatchingUI.png"));

    // The backdrop dims what lies behind it at the corner; the start button
    // is drawn in its orange.
    const Engine::Color corner = backend->PixelAt(8, 8);
    EXPECT_LT(std::max({corner.r, corner.g, corner.b}), 0.5f) << corner.r << ", " << corner.g << ", " << corner.b;
    const Engine::Vector2 start = uidriver::CentreOf(*window->StartBnt.Get());
    const Engine::Color button = backend->PixelAt(static_cast<int>(start.x) - 80, static_cast<int>(start.y));
    EXPECT_TRUE(Near(button, {0.94f, 0.63f, 0.19f, 1.0f}))
        << start.x << ", " << start.y << ": " << button.r << ", " << button.g << ", " << button.b;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MatchingPictureTest, AMemberOfAFullTeamWithLongNamesSeesTheTipAndNoButtons)
{
    // Names as long as the naming window lets them be (14 characters).
    const std::string longName = "一二三四五六七八九十一二三四";
    MatchingUI* window = Open(Team(7, {{7, longName, 5}, {Me, "小蓝", 3}, {8, "WWWWWWWWWWWWWW", 6}}));
    ASSERT_NE(window, nullptr);
    SendFriends({});
    Frame(2);
    EXPECT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/MatchingUI_member_nofriends.png"));

    SendFriends({
        {11, longName, 1, Idle, 10, 20, 4},
        {12, "WWWWWWWWWWWWWW", 0, Idle, 7, 12, 6},
        {13, "彩虹", 1, InTeam, 5, 9, 8},
    });
    Frame(2);
    EXPECT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/MatchingUI_member.png"));
    for (MatchingFriendItem* row : Rows(*window))
        EXPECT_FALSE(Shows(row->InviteBnt.Get())) << row->NameTxt->GetText();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
