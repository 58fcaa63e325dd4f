#pragma once

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace PbLogin {
class CreateReq;
class VerifyReq;
} // namespace PbLogin

namespace Platform {

// The phone platform's own login, quit and payment, and the platform's part
// of the login server's verify and role-creation requests.
//
// The base operations call into the phone maker's channel SDK on the Java
// side. That SDK does not exist on this machine: the calls are no-ops that
// log what they would have called. The only platform the game creates, the
// guest platform, overrides the login and never reaches them.
class PlatformBase {
public:
    virtual ~PlatformBase() = default;

    // Keeps the "PlatformSdk" object; on a phone it would also take the
    // current activity from the engine's Java player class.
    void Init(Engine::GameObject* platformObject);
    // Keeps the platform's login data (nothing calls it).
    void PutLoginData(const std::string& loginData) { _loginData = loginData; }
    const std::string& LoginData() const { return _loginData; }
    Engine::GameObject* PlatformObject() const { return _platformObject.Get(); }
    // Whether a phone activity was obtained (never on this machine).
    bool HasActivity() const { return _plugin != nullptr; }

    virtual void CallPlatformLogin();
    virtual void CallPlatformQuit();
    virtual void CallPlatformPay(const std::string& payInfo);
    // A new verify request; the base sets nothing.
    virtual std::shared_ptr<PbLogin::VerifyReq> GetVerifyReqInfo();
    // Lets the platform add its fields to a role-creation request; the base
    // adds nothing.
    virtual void AppendCreateReqInfo(PbLogin::CreateReq& request);

protected:
    // A call of a method of the SDK's activity: logged, nothing else.
    void CallActivity(const std::string& method, const std::string& argument = {}) const;

    // The phone's current activity object on the Java side: none here.
    std::shared_ptr<void> _plugin;
    Engine::Ref<Engine::GameObject> _platformObject;
    std::string _loginData;
};

} // namespace Platform
