#pragma once

#include <memory>
#include <string>

#include "core/Event.h"
#include "engine/Behaviour.h"
#include "login/PlatformBase.h"

namespace Platform {

// The component on the object "PlatformSdk" (kept across scene changes)
// that fronts the current platform. The platform's answers arrive as the
// named messages "OnPlatformLogin", "OnPlatformQuit" and "OnPlatformPay"
// sent to its object; each raises the matching event. Main thread only.
class PlatformInterface : public Engine::Behaviour {
public:
    static std::shared_ptr<PlatformBase> platform;
    static Event<const std::string&> OnPlatformLoginCallback;
    static Event<const std::string&> OnPlatformPayCallback;
    static Event<const std::string&> OnPlatformQuitCallback;

    // Makes the object "PlatformSdk" with this component and a guest
    // platform, initialised with that object. Registers the component class
    // on first use.
    static void Setup();
    // Registers the component class and its message methods (idempotent).
    static void RegisterClass();
    // Forgets the platform and the object (tools and tests).
    static void Teardown();

    static bool Invalid() { return platform == nullptr; }
    static void CallPlatformLogin();
    static void CallPlatformQuit();
    static void CallPlatformPay(const std::string& payInfo);
    // The platform's verify request; none while there is no platform.
    static std::shared_ptr<PbLogin::VerifyReq> GetVerifyReqInfo();
    static void AppendCreateReqInfo(PbLogin::CreateReq& request);

    // Message receivers.
    void OnPlatformLogin(const std::string& text);
    void OnPlatformQuit(const std::string& text);
    void OnPlatformPay(const std::string& text);
};

} // namespace Platform
