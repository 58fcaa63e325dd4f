#include "LoadingTestSupport.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "login/LoginHelper.h"
#include "login/PlatformBase.h"
#include "login/PlatformInterface.h"
#include "shell/PL_LoginProgress.h"

namespace {

using ProgressLoading::PL_LoginProgress;

// A platform whose login answers at once, counting the logins asked for.
class AnsweringPlatform final : public Platform::PlatformBase {
public:
    void CallPlatformLogin() override
    {
        ++logins;
        Platform::PlatformInterface::OnPlatformLoginCallback.Invoke("");
    }
    int logins = 0;
};

// The login step with a platform that answers at once and a server login
// whose outcome the test raises (no request leaves: no send route is set).
class PL_LoginProgressTest : public LoadingTest {
protected:
    void SetUp() override
    {
        LoadingTest::SetUp();
        platform = std::make_shared<AnsweringPlatform>();
        Platform::PlatformInterface::platform = platform;
        startToken = LoginHelper::OnProgress.Add([this](float p) {
            if (p == 0.0f)
                ++serverLogins;
        });
    }
    void TearDown() override
    {
        LoginHelper::OnProgress.Remove(startToken);
        Platform::PlatformInterface::Teardown();
        LoadingTest::TearDown();
    }

    std::shared_ptr<AnsweringPlatform> platform;
    int serverLogins = 0; // StartLogin raises OnProgress(0) first
    std::uint64_t startToken = 0;
};

TEST_F(PL_LoginProgressTest, AFailedLoginIsRetriedFromTheBoxAndTheStepEndsAFrameAfterSuccess)
{
    auto login = std::make_shared<PL_LoginProgress>();
    Run({login});
    ASSERT_EQ(platform->logins, 1);
    ASSERT_EQ(serverLogins, 1);

    LoginHelper::RaiseOnProgress(0.4f);
    Frames(1);
    EXPECT_FLOAT_EQ(progress.back(), 0.4f);

    LoginHelper::RaiseOnFinished(false);
    Frames(3);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, MessageBoxType::RetryAndCancell);
    EXPECT_EQ(messages[0].text, "登录失败");
    EXPECT_FLOAT_EQ(progress.back(), 0.4f); // waits at its last progress
    EXPECT_TRUE(manager->IsLoading());

    messages[0].onConfirm();
    EXPECT_EQ(platform->logins, 1); // the platform's login is not asked again
    EXPECT_EQ(serverLogins, 2);
    LoginHelper::RaiseOnProgress(0.8f);
    LoginHelper::RaiseOnFinished(true);
    progress.clear();
    Frames(1);
    EXPECT_EQ(progress, (std::vector<float>{1.0f}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "WaitingQueue"), 0);
    Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "WaitingQueue"), 1);
    EXPECT_EQ(messages.size(), 1u);

    // The ended step no longer listens: a later failure raises no box.
    LoginHelper::RaiseOnFinished(false);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(PL_LoginProgressTest, CancelQuits)
{
    Run({std::make_shared<PL_LoginProgress>()});
    LoginHelper::RaiseOnFinished(false);
    ASSERT_EQ(messages.size(), 1u);
    ASSERT_FALSE(Engine::Application::IsQuitRequested());
    messages[0].onCancel();
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

TEST_F(PL_LoginProgressTest, AnAbandonedLoginStepHearsNothingMore)
{
    Run({std::make_shared<PL_LoginProgress>()});
    Frames(1);
    // The lobby's run replaces the login run; its step is let go.
    Run({Step("scene", {1})});
    Frames(2);

    LoginHelper::RaiseOnProgress(0.5f);
    LoginHelper::RaiseOnFinished(false);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PL_LoginProgressTest, ARetryBoxOfAStepLetGoDoesNothing)
{
    Run({std::make_shared<PL_LoginProgress>()});
    LoginHelper::RaiseOnFinished(false);
    ASSERT_EQ(messages.size(), 1u);
    Run({Step("scene", {1})});

    messages[0].onConfirm();
    EXPECT_EQ(serverLogins, 1);
}

} // namespace
