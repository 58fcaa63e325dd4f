// The login window: its start button runs the server login and, once it
// succeeds, loads the lobby; a failed login leaves it open for another try.
#include "OverlaySupport.h"

#include "assets/AssetManager.h"
#include "engine/Button.h"
#include "engine/Template.h"
#include "login/LoginHelper.h"
#include "login/PlatformInterface.h"
#include "screens/lobby/LoginUI.h"
#include "ui/GUI_Root.h"

#include "PbLogin/PbLogin.pb.h"

#include <vector>

namespace {

using overlaytest::OverlayFixture;

// A scene holds the login window: here its template below the window root.
class LoginUITest : public OverlayFixture {
protected:
    // The template is instantiated straight below the window root, without the window manager, and
    // the component is fetched from the new object. The closing Frame() runs before any test taps
    // a button.
    void SetUp() override
    {
        OverlayFixture::SetUp();
        auto source = AssetManager::Load<Engine::Template>("GUI/UIPrefab/LoginUI");
        ASSERT_TRUE(source);
        Engine::GameObject* object = source->Instantiate(GUI_Root::Instance()->GUIRootObject()->transform());
        ASSERT_NE(object, nullptr);
        login = object->GetComponent<LoginUI>();
        ASSERT_NE(login.Get(), nullptr);
        Frame();
    }
    // Also runs after tests that never called Setup. It keeps a platform set up by one test from
    // reaching the test that needs to log in without one.
    void TearDown() override
    {
        Platform::PlatformInterface::Teardown();
        OverlayFixture::TearDown();
    }
    bool StartInteractable() const { return login->startButton->Interactable(); }

    // A Ref and not a plain pointer, because the tests ask it after the window's destruction
    // whether the window is still there.
    Engine::Ref<LoginUI> login;
};

TEST_F(LoginUITest, ASuccessfulLoginHidesTheWindowAndLoadsTheLobby)
{
    Platform::PlatformInterface::Setup();
    ASSERT_TRUE(uidriver::TapBound(*login->gameObject(), "StartGame"));
    // While the login is under way the button is off, one request is out and no scene is loaded;
    // the outcome arrives only with RaiseOnFinished below.
    EXPECT_FALSE(StartInteractable());
    EXPECT_EQ(Sent<PbLogin::VerifyReq>().size(), 1u);
    EXPECT_TRUE(loadedScenes.empty());

    LoginHelper::RaiseOnFinished(true);
    Frame(2);
    EXPECT_FALSE(login);
    // Comparing the whole list also rules out a second load of the lobby.
    EXPECT_EQ(loadedScenes, std::vector<int>{1});
}

TEST_F(LoginUITest, AFailedLoginLeavesTheWindowOpenForAnotherTry)
{
    Platform::PlatformInterface::Setup();
    ASSERT_TRUE(uidriver::TapBound(*login->gameObject(), "StartGame"));
    LoginHelper::RaiseOnFinished(false);
    Frame();
    ASSERT_TRUE(login);
    EXPECT_TRUE(StartInteractable());
    // The window no longer follows that login.
    LoginHelper::RaiseOnFinished(true);
    Frame(2);
    ASSERT_TRUE(login);
    // Had the window stayed subscribed after the failure, the success raised above would have
    // loaded the lobby without a new tap.
    EXPECT_TRUE(loadedScenes.empty());

    ASSERT_TRUE(uidriver::TapBound(*login->gameObject(), "StartGame"));
    // Requests add up over the test: one from the first tap, one from this second try.
    EXPECT_EQ(Sent<PbLogin::VerifyReq>().size(), 2u);
    LoginHelper::RaiseOnFinished(true);
    Frame(2);
    EXPECT_FALSE(login);
    EXPECT_EQ(loadedScenes, std::vector<int>{1});
}

TEST_F(LoginUITest, WithoutAPlatformTheLoginFailsAtOnceAndTheButtonComesBack)
{
    ASSERT_TRUE(uidriver::TapBound(*login->gameObject(), "StartGame"));
    // No login result is raised here and no Frame() is called: the failure has to be reported and
    // the button restored by the tap itself.
    EXPECT_FALSE(errors.empty());
    ASSERT_TRUE(login);
    EXPECT_TRUE(StartInteractable());
    EXPECT_TRUE(Sent<PbLogin::VerifyReq>().empty());
}

TEST_F(LoginUITest, EnterGameLoadsTheLobbyWithoutALogin)
{
    ASSERT_TRUE(uidriver::TapBound(*login->gameObject(), "EnterGame"));
    Frame(2);
    EXPECT_FALSE(login);
    EXPECT_EQ(loadedScenes, std::vector<int>{1});
    EXPECT_TRUE(sent.empty());
}

TEST_F(LoginUITest, ThePlatformsLoginMakesTheStartButtonUsable)
{
    // Switched off by hand first, otherwise a button that was usable all along would pass the
    // check below.
    login->startButton->SetInteractable(false);
    Platform::PlatformInterface::OnPlatformLoginCallback.Invoke("{}");
    EXPECT_TRUE(StartInteractable());

    // A window that has gone hears neither the platform nor a login it started.
    Platform::PlatformInterface::Setup();
    // Leaves a login pending, so that the destroyed window has both a platform callback and a
    // login result it could wrongly react to.
    ASSERT_TRUE(uidriver::TapBound(*login->gameObject(), "StartGame"));
    Engine::Destroy(login->gameObject());
    Frame();
    ASSERT_FALSE(login);
    Platform::PlatformInterface::OnPlatformLoginCallback.Invoke("{}");
    LoginHelper::RaiseOnFinished(true);
    Frame(2);
    EXPECT_TRUE(loadedScenes.empty());
}

} // namespace
