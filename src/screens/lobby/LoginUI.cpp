/*
 * Drives the start button through a server login and on to the main scene. StartGame disables the
 * button and listens for the result; OnFinished enables it again and leaves the window only on
 * success. finishedToken_ ties the two together, with 0 meaning that nothing is being listened to.
 */
#include "screens/lobby/LoginUI.h"

#include "core/SceneId.h"
#include "engine/Button.h"
#include "login/LoginHelper.h"
#include "login/PlatformInterface.h"
#include "shell/GameSceneManager.h"
#include "ui/GUI_WindowNeeds.h"

void LoginUI::OnEnable()
{
    Platform::PlatformInterface::OnPlatformLoginCallback.Add([this](const std::string& data) { OnPlatformLogin(data); },
                                                             this);
}

void LoginUI::OnDisable() { Platform::PlatformInterface::OnPlatformLoginCallback.RemoveOwner(this); }

// A login still running when the window goes must not call it back.
void LoginUI::OnDestroyed() { StopListeningToLogin(); }

void LoginUI::OnPlatformLogin(const std::string&) { SetStartInteractable(true); }

void LoginUI::StartGame()
{
    SetStartInteractable(false);
    // Dropping an earlier listener first keeps one result from calling OnFinished twice; the new
    // one is added before StartLogin so that an immediate result is heard too.
    StopListeningToLogin();
    finishedToken_ = LoginHelper::OnFinished.Add([this](bool ok) { OnFinished(ok); }, this);
    LoginHelper::StartLogin();
}

void LoginUI::OnFinished(bool ok)
{
    SetStartInteractable(true);
    StopListeningToLogin();
    if (!ok)
        return;
    HideWindow();
    GameSceneManager::LoadScene(SceneId::Main);
}

void LoginUI::EnterGame()
{
    HideWindow();
    GameSceneManager::LoadScene(SceneId::Main);
}

void LoginUI::SetStartInteractable(bool interactable)
{
    if (startButton)
        startButton->SetInteractable(interactable);
}

void LoginUI::StopListeningToLogin()
{
    if (finishedToken_ != 0)
        LoginHelper::OnFinished.Remove(finishedToken_);
    finishedToken_ = 0;
}

void LoginUI::DeclareNeeds(GUI_WindowNeeds& needs) const { needs.Field("startButton", startButton); }
