// Pictures of the profile, naming and tutorial-end windows over the lobby,
// with a player in the store, drawn offscreen.
#include "ProfileSupport.h"

#include "../ui/OffscreenPicture.h"

#include "screens/lobby/AfterUnlockUI.h"
#include "screens/lobby/NoviceUI.h"

namespace {

class ProfilePictureTest : public uitest::OffscreenPicture<profiletest::ProfileFixture> {
protected:
    void SetUp() override
    {
        OffscreenPicture::SetUp();
        DataCenter::MetaData().SetLevel(6);
        DataCenter::MetaData().Experience = 1000;
        PlayerStatisticsData& stats = DataCenter::StatisticsData();
        stats.TotalPlayCount = 128;
        stats.TotalBreakCount = 342;
        stats.TotalBeatCount = 97;
        stats.TotalStarCount = 215;
        stats.MaxBreakCount = 11;
        stats.MaxBeatCount = 6;
        stats.MaxStarCount = 9;
        stats.PurchasedExteriorCount = 14;
        // The lobby behind the windows: its start-up check for an unfinished
        // battle has run and the tutorial is done, so it asks nothing.
        DataCenter::UIBlackBoard().NotFinishChecked = true;
        stats.FinishGreenerGuide = true;
        ASSERT_NE(Windows().ShowWindowWithName("MainUI"), nullptr);
        Frame(2);
        lobbyCorner_ = backend->PixelAt(8, 8);
    }

    void Save(const std::string& name)
    {
        Frame(2);
        ASSERT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/" + name + ".png"));
    }

    // The backdrop dims the lobby around the panel; the panel (at x, y) is
    // not dimmed.
    void ExpectModalBackdrop(int x = 640, int y = 360)
    {
        const Engine::Color corner = backend->PixelAt(8, 8);
        EXPECT_LT(corner.r + corner.g + corner.b, lobbyCorner_.r + lobbyCorner_.g + lobbyCorner_.b - 0.1f);
        EXPECT_FALSE(Near(backend->PixelAt(x, y), corner));
    }

    // The longest name a player can have, in wide characters.
    static constexpr const char* kLongestName = "一二三四五六七八九十一二三四";

private:
    Engine::Color lobbyCorner_;
};

// A point of the profile's panel outside its content box.
constexpr int kProfilePanelX = 185;
constexpr int kProfilePanelY = 400;

TEST_F(ProfilePictureTest, TheProfileWindowsLevelTab)
{
    ASSERT_NE(Windows().ShowWindowWithName("PlayerInfoUI"), nullptr);
    Save("PlayerInfoUI");
    ExpectModalBackdrop(kProfilePanelX, kProfilePanelY);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ProfilePictureTest, TheProfileWindowsLevelTabAtTheHighestLevel)
{
    DataCenter::MetaData().SetLevel(30); // the highest row of the level table
    DataCenter::MetaData().Experience = 999999;
    ASSERT_NE(Windows().ShowWindowWithName("PlayerInfoUI"), nullptr);
    Save("PlayerInfoUI_MaxLevel");
    ExpectModalBackdrop(kProfilePanelX, kProfilePanelY);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ProfilePictureTest, TheProfileWindowsPersonalTab)
{
    // The longest name and large counts.
    DataCenter::MetaData().NikeName = kLongestName;
    DataCenter::MetaData().RoleId = 4000123456u;
    DataCenter::StatisticsData().TotalBreakCount = 1234567;
    DataCenter::StatisticsData().TotalPlayCount = 98765;
    auto* window = Windows().ShowWindowWithName<GUI_PlayerInfoUI>("PlayerInfoUI");
    ASSERT_NE(window, nullptr);
    Frame(2);
    ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*window->gameObject(), "PersonalTab"));
    Save("PlayerInfoUI_Personal");
    ExpectModalBackdrop(kProfilePanelX, kProfilePanelY);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ProfilePictureTest, TheNamingWindow)
{
    DataCenter::MetaData().NikeName = kLongestName;
    ASSERT_NE(Windows().ShowWindowWithName("EditPlayerInfoUI"), nullptr);
    Save("EditPlayerInfoUI");
    ExpectModalBackdrop();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ProfilePictureTest, TheNamingWindowInTheGuidingMode)
{
    DataCenter::MetaData().HeadIconId = 0;
    auto* novice = Windows().ShowWindowWithName<NoviceUI>("NoviceUI");
    ASSERT_NE(novice, nullptr);
    Save("NoviceUI");
    ExpectModalBackdrop();
    ASSERT_TRUE(uidriver::Tap(novice->buttonConfirm.Get()));
    Save("EditPlayerInfoUI_Guiding");
    EXPECT_NE(Shown("EditPlayerInfoUI"), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ProfilePictureTest, TheUnlockNotice)
{
    ASSERT_NE(Windows().ShowWindowWithName("AfterUnlockUI"), nullptr);
    Save("AfterUnlockUI");
    ExpectModalBackdrop();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
