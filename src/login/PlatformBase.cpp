#include "login/PlatformBase.h"

#include "PbLogin/PbLogin.pb.h"
#include "engine/Debug.h"

namespace Platform {

void PlatformBase::Init(Engine::GameObject* platformObject)
{
    _platformObject = platformObject;
    // No phone runtime here: the activity stays none, so the SDK calls below
    // have nothing to call.
    _plugin.reset();
}

void PlatformBase::CallPlatformLogin() { CallActivity("callPlatformLogin"); }

void PlatformBase::CallPlatformQuit() { CallActivity("callPlatformQuit"); }

void PlatformBase::CallPlatformPay(const std::string& payInfo) { CallActivity("callPlatformPay", payInfo); }

std::shared_ptr<PbLogin::VerifyReq> PlatformBase::GetVerifyReqInfo() { return std::make_shared<PbLogin::VerifyReq>(); }

void PlatformBase::AppendCreateReqInfo(PbLogin::CreateReq&) {}

void PlatformBase::CallActivity(const std::string& method, const std::string& argument) const
{
    // The argument may carry payment or account data: only its presence is logged.
    Engine::Debug::Log("Platform: the channel SDK is not available on this machine; \"" + method + "\"" +
                       (argument.empty() ? std::string() : std::string(" with an argument")) + " is not called");
}

} // namespace Platform
