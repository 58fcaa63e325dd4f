/*
 * Checks that the callbacks which the shell, the battle and the data centre use to reach windows
 * end up at the one window manager. The fixture installs the hooks over a working manager, and the
 * tests call a hook and then look at the manager, at another module's hook or at the objects
 * themselves. The last test works without the fixture, because it needs its own callbacks in place
 * before the hooks are installed.
 */
#include "WindowTestSupport.h"

#include "battle/BattleHooks.h"
#include "battle/elements/CrowDieAni.h"
#include "data/DataCenterHooks.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "shell/ShellHooks.h"
#include "ui/GUI_TweenScale.h"
#include "ui/UiHooks.h"

namespace uitest {
namespace {

class UiHooksTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        UiHooks::Install();
    }
    void TearDown() override
    {
        // Reverse of SetUp: the hooks come off while the manager they lead to is still set up.
        UiHooks::Uninstall();
        WindowFixture::TearDown();
    }
};

TEST_F(UiHooksTest, TheShellShowsHidesAndSweepsThroughTheManager)
{
    EXPECT_TRUE(ShellHooks::ShowWindowWithName("A"));
    EXPECT_FALSE(ShellHooks::ShowWindowWithName("NoSuchWindow"));
    EXPECT_TRUE(ShellHooks::ShowWindowWithName("Kept"));
    ShellHooks::HideWindowWithName("A");
    EXPECT_EQ(Manager().DisplayedWindows().GetAllDisplayWindow(), (std::vector<std::string>{"Kept"}));

    // B waits in the queue, is let out by the next hook and swept by the one after; Kept outlasts
    // the sweep.
    Manager().PushWndToWaitingQueue("B");
    ShellHooks::ShowWaitingQueue();
    ShellHooks::ClearWindowsOnUnload();
    EXPECT_EQ(Manager().DisplayedWindows().GetAllDisplayWindow(), (std::vector<std::string>{"Kept"}));

    ShellHooks::InitWindows(); // reads the table again, forgetting what was shown
    EXPECT_TRUE(Manager().DisplayedWindows().GetAllDisplayWindow().empty());
}

// A destroyed crown's effect goes when its tweens have played, or at once
// when it has none to wait for.
TEST_F(UiHooksTest, ACrownsDeathEffectGoesWhenItsTweensEnd)
{
    auto* tweened = Engine::GameObject::Create("TweenedEffect");
    CrowDieAni* withTweens = tweened->AddComponent<CrowDieAni>();
    GUI_TweenScale* scale = tweened->AddComponent<GUI_TweenScale>();
    scale->duration = 0.5f;
    // Switched off so that its half second does not begin by itself; the effect's Play is what
    // sets it going.
    scale->SetEnabled(false);
    auto* plain = Engine::GameObject::Create("PlainEffect");
    CrowDieAni* withoutTweens = plain->AddComponent<CrowDieAni>();
    // Both objects destroy themselves during the test, so they are watched through references that
    // turn null instead of through the raw pointers.
    Engine::Ref<Engine::GameObject> tweenedRef(tweened), plainRef(plain);

    withTweens->Play();
    withoutTweens->Play();
    Frame();
    EXPECT_EQ(plainRef.Get(), nullptr);
    EXPECT_NE(tweenedRef.Get(), nullptr);
    Frame(20); // a third of a second
    EXPECT_NE(tweenedRef.Get(), nullptr);
    // The first frame and the 20 above make 21 frames, or 0.35 s, short of the tween's 0.5 s;
    // these bring it to 41 frames, about 0.68 s.
    Frame(20);
    EXPECT_EQ(tweenedRef.Get(), nullptr);
}

TEST_F(UiHooksTest, TheBattleAndTheStoreFindShowAndHideByName)
{
    EXPECT_FALSE(BattleHooks::FindWindowWithName("A"));
    // B has not been shown in this test, so a lookup that built the window on demand would raise
    // the number of live objects.
    const std::size_t before = Engine::Object::LiveCount();
    EXPECT_FALSE(BattleHooks::FindWindowWithName("B")); // finding makes nothing
    EXPECT_EQ(Engine::Object::LiveCount(), before);
    BattleHooks::ShowWindowWithName("A");
    EXPECT_TRUE(BattleHooks::FindWindowWithName("A"));
    BattleHooks::HideWindowWithName("A");
    EXPECT_FALSE(BattleHooks::FindWindowWithName("A"));

    // Shown through one module's hook and hidden through another's, which works only if both lead
    // to the same manager.
    BattleHooks::ShowWindowWithName("B");
    DataCenterHooks::HideWindowWithName("B");
    EXPECT_FALSE(BattleHooks::FindWindowWithName("B"));
}

TEST_F(UiHooksTest, InterfaceObjectsAreFoundBelowTheRootInactiveOnesToo)
{
    GUI_Window* lobby = Manager().ShowWindowWithName("Lobby");
    Engine::GameObject* dot = lobby->WindowObject()->transform()->Find("Bar/FriendDot")->gameObject();
    // The test depends on the dot starting inactive; on an active one the lookups below would not
    // show that hidden objects are found.
    ASSERT_FALSE(dot->ActiveSelf());

    EXPECT_TRUE(BattleHooks::UIObjectExists("WindowLobby/Bar/FriendDot"));
    EXPECT_FALSE(BattleHooks::UIObjectExists("WindowLobby/Bar/Nothing"));
    BattleHooks::SetUIObjectActive("WindowLobby/Bar/FriendDot", true);
    EXPECT_TRUE(dot->ActiveInHierarchy());
    BattleHooks::SetUIObjectActive("WindowLobby/Bar/FriendDot", false);
    EXPECT_FALSE(dot->ActiveSelf());

    // Emptied so that the message checked next can only come from this call, which reports the
    // missing path as an error and does not throw.
    errors.clear();
    BattleHooks::SetUIObjectActive("Nothing", true);
    EXPECT_TRUE(ErrorMentions({"Nothing"}));
}

TEST_F(UiHooksTest, AWindowThatThrowsWhileShownDoesNotLeaveTheHook)
{
    // The sound is played in the course of showing the window, so this throws from inside the
    // hook. The caller must get false, and the exception's text must reach the error log.
    GUI_Window::SoundPlayer = [](const std::string&) { throw std::runtime_error("no sound today"); };
    EXPECT_FALSE(ShellHooks::ShowWindowWithName("A"));
    EXPECT_TRUE(ErrorMentions({"no sound today"}));
}

TEST(UiHooksUninstallTest, PutsBackWhatWasThereAndLeavesTheOtherHooks)
{
    bool shown = false;
    // Set before Install, so that Uninstall has a callback other than the default to put back.
    ShellHooks::ShowWindowWithName = [&](const std::string&) { return shown = true; };
    bool messaged = false;
    ShellHooks::ShowMessage = [&](const std::string&, MessageBoxType, std::function<void()>, std::function<void()>) {
        messaged = true;
    };
    UiHooks::Install();
    UiHooks::Uninstall();
    EXPECT_TRUE(ShellHooks::ShowWindowWithName("A"));
    EXPECT_TRUE(shown);
    ShellHooks::ShowMessage("text", MessageBoxType::Confirm, {}, {});
    EXPECT_TRUE(messaged);
    // The callbacks above capture local variables by reference, so they must be removed before
    // this function returns.
    ShellHooks::ResetToDefaults();
    BattleHooks::ResetToDefaults();
    DataCenterHooks::ResetToDefaults();
}

} // namespace
} // namespace uitest
