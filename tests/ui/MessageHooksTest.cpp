// The message service behind the lower layers' hooks.
#include "MessageTestSupport.h"

#include "battle/BattleHooks.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "login/LoginHelperHooks.h"
#include "network/NetworkHooks.h"
#include "shell/ShellHooks.h"
#include "ui/MessageHooks.h"

namespace messagetest {
namespace {

// The hooks are process-wide, so each test installs them once the fixture's message service is
// ready and takes them out before that service is cleared.
class MessageHooksTest : public MessageFixture {
protected:
    void SetUp() override
    {
        MessageFixture::SetUp();
        MessageHooks::Install();
    }
    void TearDown() override
    {
        MessageHooks::Uninstall();
        MessageFixture::TearDown();
    }
};

TEST_F(MessageHooksTest, NetworkErrorTipsGoThroughTheRule)
{
    EXPECT_TRUE(Network::NetworkHooks::ShowErrorTipCode(10999, true));
    EXPECT_EQ(ShownErrorText(), "网络异常 :10999");
    // The result tells whether a tip was shown: this code is turned down, as is the empty text
    // below.
    EXPECT_FALSE(Network::NetworkHooks::ShowErrorTipCode(10405, true));
    EXPECT_TRUE(Network::NetworkHooks::ShowErrorTipText("offline", false));
    EXPECT_EQ(ShownErrorText(), "offline");
    EXPECT_FALSE(Network::NetworkHooks::ShowErrorTipText("", false));
}

TEST_F(MessageHooksTest, QuitBoxHasOneConfirmButtonThatQuits)
{
    LoginHelperHooks::ShowQuitMessageBox("maintenance");
    GUI_MessageBox* box = Shown<GUI_MessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Message->GetText(), "maintenance");
    EXPECT_FALSE(box->CancelIcon->gameObject()->ActiveSelf());
    // Checked before the press, so that the quit is known to come from the button and not from
    // showing the box.
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    box->ConfirmIcon->GetComponent<Engine::Button>()->Press();
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

TEST_F(MessageHooksTest, BattleAndShellBoxesRunTheirCallbacks)
{
    int confirmed = 0;
    int cancelled = 0;
    // Both requests share one box. The first press answers "battle", and the same box then holds
    // "shell" with no frame in between. An empty callback stands for a button that needs no
    // action.
    BattleHooks::ShowMessage("battle", MessageBoxType::ConfirmAndCancell, [&] { ++confirmed; }, {});
    ShellHooks::ShowMessage("shell", MessageBoxType::RetryAndCancell, {}, [&] { ++cancelled; });
    GUI_MessageBox* box = Shown<GUI_MessageBox>();
    ASSERT_NE(box, nullptr);
    box->ConfirmIcon->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(box->Message->GetText(), "shell");
    box->CancelIcon->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 1);
}

// A plain TEST, because the fixture would install the hooks before this test could put its own in
// place.
TEST(MessageHooksInstallTest, UninstallPutsBackWhatWasThereAndLeavesOtherHooks)
{
    bool before = false;
    LoginHelperHooks::ShowQuitMessageBox = [&before](const std::string&) { before = true; };
    bool waiting = false;
    Network::NetworkHooks::WaitingAdd = [&waiting] { waiting = true; };
    MessageHooks::Install();
    MessageHooks::Install(); // twice: the first saved hooks stay saved
    // Had the second Install saved again, this would put back the service's own hook and `before`
    // would stay false.
    MessageHooks::Uninstall();
    LoginHelperHooks::ShowQuitMessageBox("x");
    EXPECT_TRUE(before);
    Network::NetworkHooks::WaitingAdd();
    EXPECT_TRUE(waiting);
    // The lambdas refer to locals of this test, so they must not stay in the hooks after it ends.
    LoginHelperHooks::ResetToDefaults();
    Network::NetworkHooks::ResetToDefaults();
}

} // namespace
} // namespace messagetest
