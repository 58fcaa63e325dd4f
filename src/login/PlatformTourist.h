#pragma once

#include <cstdint>
#include <string>

#include "login/PlatformBase.h"

namespace Platform {

// The guest platform: no account of its own, the device's unique identifier
// stands for the account, and its login answers at once.
class PlatformTourist : public PlatformBase {
public:
    // Sends "OnPlatformLogin" with the empty text to the platform's own
    // object, which raises the login callback within this call.
    void CallPlatformLogin() override;
    // platform "tourist", third_key the local time in ticks (upper-case
    // hexadecimal), account the device identifier, version "VersionCode".
    std::shared_ptr<PbLogin::VerifyReq> GetVerifyReqInfo() override;
    // aid 1 and sid 1.
    void AppendCreateReqInfo(PbLogin::CreateReq& request) override;

    // The current local date and time as 100-nanosecond ticks since the
    // start of the year 1.
    static std::int64_t LocalTicksNow();
    // Upper-case hexadecimal without prefix or leading zeros ("0" for 0).
    static std::string ToUpperHex(std::uint64_t value);
};

} // namespace Platform
