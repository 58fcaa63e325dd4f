/*
 * Drives login as a chain of callbacks: Begin waits for the platform's answer, that answer starts
 * the server login, and the server's events move progress. Load only reads progress, so the step
 * is finished once a successful result sets it to 1. Each subscription is held as a token, with 0
 * meaning none, and is taken off before its stage is entered again, so handlers do not pile up.
 */
#include "shell/PL_LoginProgress.h"

#include "core/MessageBoxType.h"
#include "data/config/TextId.h"
#include "data/config/TextLocalization.h"
#include "engine/Application.h"
#include "login/LoginHelper.h"
#include "login/PlatformInterface.h"
#include "shell/ShellHooks.h"

namespace ProgressLoading {

PL_LoginProgress::~PL_LoginProgress()
{
    UnsubscribePlatform();
    UnsubscribeLogin();
}

void PL_LoginProgress::Begin()
{
    progress = 0.0f;
    UnsubscribePlatform();
    // The handler is added before the call below, so an answer that arrives during that call is
    // still received.
    platformToken_ = Platform::PlatformInterface::OnPlatformLoginCallback.Add(
        [self = weak_from_this()](const std::string& data) {
            if (auto step = self.lock())
                step->OnPlatformLogin(data);
        },
        this);
    Platform::PlatformInterface::CallPlatformLogin();
}

void PL_LoginProgress::OnPlatformLogin(const std::string&)
{
    UnsubscribePlatform();
    StartServerLogin();
}

void PL_LoginProgress::StartServerLogin()
{
    UnsubscribeLogin();
    std::weak_ptr<PL_LoginProgress> self = weak_from_this();
    progressToken_ = LoginHelper::OnProgress.Add(
        [self](float p) {
            if (auto step = self.lock())
                step->OnLoginProgress(p);
        },
        this);
    finishedToken_ = LoginHelper::OnFinished.Add(
        [self](bool success) {
            if (auto step = self.lock())
                step->OnLoginFinished(success);
        },
        this);
    LoginHelper::StartLogin();
}

void PL_LoginProgress::OnLoginProgress(float p) { progress = p; }

void PL_LoginProgress::OnLoginFinished(bool success)
{
    // Both handlers go before the result is handled, so a late report cannot overwrite the 1 set
    // below.
    UnsubscribeLogin();
    if (success) {
        progress = 1.0f;
        return;
    }
    std::weak_ptr<PL_LoginProgress> self = weak_from_this();
    ShellHooks::ShowMessage(
        TextLocalization::GetLocalizationText(TextId::LoginFail), MessageBoxType::RetryAndCancell,
        [self] {
            if (auto step = self.lock())
                step->StartServerLogin();
        },
        [] { Engine::Application::Quit(); });
}

void PL_LoginProgress::UnsubscribePlatform()
{
    if (platformToken_ != 0)
        Platform::PlatformInterface::OnPlatformLoginCallback.Remove(platformToken_);
    platformToken_ = 0;
}

void PL_LoginProgress::UnsubscribeLogin()
{
    if (progressToken_ != 0)
        LoginHelper::OnProgress.Remove(progressToken_);
    if (finishedToken_ != 0)
        LoginHelper::OnFinished.Remove(finishedToken_);
    // Zeroed tokens make a repeated call do nothing, as when the destructor runs after a finished
    // login.
    progressToken_ = 0;
    finishedToken_ = 0;
}

} // namespace ProgressLoading
