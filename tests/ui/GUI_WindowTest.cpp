#include "WindowTestSupport.h"

namespace uitest {
namespace {

class GUI_WindowTest : public WindowFixture {};

// An inactive template wakes when it is shown: the show hook runs before
// the object is active, the window is listed before its sound plays, the
// first frame brings OnStart and PostShow, and destruction comes at the
// end of the frame of the hide.
TEST_F(GUI_WindowTest, HooksRunInTheOrderOfAWindowsLife)
{
    GUI_Window* window = Manager().ShowWindowWithName("Sleeper");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->_Visual());
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{
                               "WindowInactive.PreShow inactive unlisted",
                               "WindowInactive.OnAwake active unlisted",
                               "WindowInactive.OnEnable active unlisted",
                               "sound Open_Sleeper listed",
                           }));
    Frame();
    EXPECT_TRUE(window->_Visual());
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{
                               "WindowInactive.OnStart active listed",
                               "WindowInactive.PostShow active listed",
                               "WindowInactive.OnUpdate active listed",
                           }));
    Frame();
    EXPECT_TRUE(TakeTrace().empty()); // PostShow once per show

    window->HideWindow();
    EXPECT_FALSE(window->_Visual());
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{
                               "WindowInactive.PreHide active listed",
                               "WindowInactive.PostHide active unlisted",
                           }));
    EXPECT_TRUE(window->WindowObject()->IsDestroyScheduled());
    Frame();
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"WindowInactive.OnDestroyed"}));
}

// An active template wakes while it is made, before its first show.
TEST_F(GUI_WindowTest, AnActiveTemplateWakesWhenMade)
{
    GUI_Window* window = Manager().FindWindowWithName("A", true);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TakeTrace(),
              (std::vector<std::string>{"WindowA.OnAwake active unlisted", "WindowA.OnEnable active unlisted"}));
    window->ShowWindow();
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"WindowA.PreShow active unlisted", "sound Open_A listed"}));
}

TEST_F(GUI_WindowTest, HidingAWindowWhoseObjectIsGoneDoesNothing)
{
    GUI_Window* window = Manager().ShowWindowWithName("A");
    Engine::Ref<GUI_Window> ref(window);
    Manager().HideWindowWithName("A");
    Frame();
    TakeTrace();
    EXPECT_FALSE(ref);
    Manager().HideWindowWithName("A");
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(GUI_WindowTest, EscapeHidesOnlyWhenTheWindowClosesOnEscape)
{
    GUI_Window* a = Manager().ShowWindowWithName("A");
    a->CloseOnEscape = false;
    a->OnEscape();
    EXPECT_TRUE(Manager().DisplayedWindows().HasWindow("A"));
    a->CloseOnEscape = true;
    a->OnEscape();
    EXPECT_FALSE(Manager().DisplayedWindows().HasWindow("A"));
}

TEST_F(GUI_WindowTest, AWindowWithoutASoundPlaysNothing)
{
    Manager().ShowWindowWithName("B");
    EXPECT_TRUE(sounds.empty());
}

} // namespace
} // namespace uitest
