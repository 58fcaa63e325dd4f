// The login queue window, opened and updated by the login sequence's hooks.
#include "OverlaySupport.h"

#include "engine/Text.h"
#include "login/LoginHelperHooks.h"

#include <string>
#include <vector>

namespace {

using overlaytest::OverlayFixture;

// Works through the LoginHelperHooks functions and reads the outcome from the shown window names
// and from LoginQueneUI::current. Each hook call is followed by a Frame() before its effect is
// checked.
class LoginQueneUITest : public OverlayFixture {
protected:
    // Counts the matches instead of looking one up, so a second window under the same name would
    // show as 2.
    static int QueueWindows()
    {
        int shown = 0;
        for (const std::string& name : ShownNames())
            shown += name == LoginQueneUI::WindowName ? 1 : 0;
        return shown;
    }
};

TEST_F(LoginQueneUITest, WaitingNoticesUpdateOneWindowUntilTheGateLoginClosesIt)
{
    LoginHelperHooks::ShowLoginQueue(120);
    Frame();
    auto* queue = Shown<LoginQueneUI>(LoginQueneUI::WindowName);
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->number->GetText(), "120");

    LoginHelperHooks::ShowLoginQueue(45);
    Frame();
    EXPECT_EQ(QueueWindows(), 1);
    // The count would also be 1 if the first window had been replaced; the equal pointer shows
    // that the second notice reused it.
    EXPECT_EQ(Shown<LoginQueneUI>(LoginQueneUI::WindowName), queue);
    EXPECT_EQ(queue->number->GetText(), "45");

    LoginHelperHooks::CloseLoginQueue();
    Frame();
    EXPECT_EQ(QueueWindows(), 0);
    EXPECT_FALSE(LoginQueneUI::current);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LoginQueneUITest, ClosingWithoutAWindowDoesNothingAndANewWaitOpensAgain)
{
    LoginHelperHooks::CloseLoginQueue();
    Frame();
    EXPECT_EQ(QueueWindows(), 0);

    // The largest 32-bit unsigned value: a number passed through a signed int on its way to the
    // text would read -1.
    LoginHelperHooks::ShowLoginQueue(4294967295u);
    Frame();
    ASSERT_EQ(QueueWindows(), 1);
    EXPECT_EQ(LoginQueneUI::current->number->GetText(), "4294967295");
    LoginHelperHooks::CloseLoginQueue();
    Frame();
    LoginHelperHooks::ShowLoginQueue(7);
    Frame();
    ASSERT_EQ(QueueWindows(), 1);
    EXPECT_EQ(LoginQueneUI::current->number->GetText(), "7");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LoginQueneUITest, AWindowSweptAwayIsOpenedAgainByTheNextNotice)
{
    LoginHelperHooks::ShowLoginQueue(30);
    Frame();
    // Takes the window away without CloseLoginQueue, so the next notice has to open one and not
    // write to the one that went.
    Windows().ClearOnUnload();
    Frame();
    EXPECT_EQ(QueueWindows(), 0);
    LoginHelperHooks::ShowLoginQueue(29);
    Frame();
    ASSERT_EQ(QueueWindows(), 1);
    EXPECT_EQ(LoginQueneUI::current->number->GetText(), "29");
}

} // namespace
