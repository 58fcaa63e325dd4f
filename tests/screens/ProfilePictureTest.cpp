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
        ASSERT_NE(Windows().ShowWindowWithName("MainUI"), nullptr);
    }

    void Save(const std::string& name)
    {
        Frame(2);
        ASSERT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/" + name + ".png"));
    }

    // The backdrop dims the lobby around the panel; the panel is not dimmed.
    void ExpectModalBackdrop()
    {
        const Engine::Color corner = backend->PixelAt(8, 8);
        EXPECT_LT(corner.b, 0.5f);
        EXPECT_FALSE(Near(backend->PixelAt(640, 360), corner));
    }
};

TEST_F(ProfilePictureTest, TheProfileWindowsLevelTab)
{
    ASSERT_NE(Windows().ShowWindowWithName("PlayerInfoUI"), nullptr);
    Save("PlayerInfoUI");
    ExpectModalBackdrop();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ProfilePictureTest, TheProfileWindowsPersonalTab)
{
    auto* window = Windows().ShowWindowWithName<GUI_PlayerInfoUI>("PlayerInfoUI");
    ASSERT_NE(window, nullptr);
    Frame(2);
    ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*window->gameObject(), "PersonalTab"));
    Save("PlayerInfoUI_Personal");
    ExpectModalBackdrop();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ProfilePictureTest, TheNamingWindow)
{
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
