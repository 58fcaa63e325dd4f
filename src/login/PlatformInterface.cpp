/*
 * Fronts one shared platform: static calls go out to it, and named messages sent to the
 * "PlatformSdk" object come back in and are raised as events. The outgoing calls have no effect
 * before Setup, since they check Invalid() first. With the guest platform a login goes from
 * CallPlatformLogin through the platform to SendMessage, and returns by name to OnPlatformLogin.
 */
#include "login/PlatformInterface.h"

#include "PbLogin/PbLogin.pb.h"
#include "engine/ClassRegistry.h"
#include "engine/GameObject.h"
#include "login/PlatformTourist.h"

namespace Platform {

std::shared_ptr<PlatformBase> PlatformInterface::platform;
Event<const std::string&> PlatformInterface::OnPlatformLoginCallback;
Event<const std::string&> PlatformInterface::OnPlatformPayCallback;
Event<const std::string&> PlatformInterface::OnPlatformQuitCallback;

void PlatformInterface::RegisterClass()
{
    if (Engine::ClassRegistry::Find("PlatformInterface") != nullptr)
        return;
    Engine::ClassRegistry::Register<PlatformInterface>("PlatformInterface")
        .Method("OnPlatformLogin", &PlatformInterface::OnPlatformLogin)
        .Method("OnPlatformQuit", &PlatformInterface::OnPlatformQuit)
        .Method("OnPlatformPay", &PlatformInterface::OnPlatformPay);
}

void PlatformInterface::Setup()
{
    // The class is registered before the component is added, so the message names are bound by the
    // time the platform sends to the object.
    RegisterClass();
    Engine::GameObject* object = Engine::GameObject::Create("PlatformSdk");
    Engine::DontDestroyOnLoad(object);
    object->AddComponent<PlatformInterface>();
    platform = std::make_shared<PlatformTourist>();
    platform->Init(object);
}

// After this Invalid() holds, so the Call functions do nothing until the next Setup.
void PlatformInterface::Teardown() { platform.reset(); }

void PlatformInterface::CallPlatformLogin()
{
    if (!Invalid())
        platform->CallPlatformLogin();
}

void PlatformInterface::CallPlatformQuit()
{
    if (!Invalid())
        platform->CallPlatformQuit();
}

void PlatformInterface::CallPlatformPay(const std::string& payInfo)
{
    if (!Invalid())
        platform->CallPlatformPay(payInfo);
}

std::shared_ptr<PbLogin::VerifyReq> PlatformInterface::GetVerifyReqInfo()
{
    // Callers must be ready for null here, the one forwarding call with a result.
    return Invalid() ? nullptr : platform->GetVerifyReqInfo();
}

void PlatformInterface::AppendCreateReqInfo(PbLogin::CreateReq& request)
{
    if (!Invalid())
        platform->AppendCreateReqInfo(request);
}

void PlatformInterface::OnPlatformLogin(const std::string& text) { OnPlatformLoginCallback.Invoke(text); }

void PlatformInterface::OnPlatformQuit(const std::string& text)
{
    if (!Invalid())
        platform->PutLoginData(text);
    OnPlatformQuitCallback.Invoke(text);
}

void PlatformInterface::OnPlatformPay(const std::string& text) { OnPlatformPayCallback.Invoke(text); }

} // namespace Platform
