/*
 * Answers a login at once through a message to the platform's own object, and fills the login
 * server's requests from the device identifier, the configuration and the local clock, whose ticks
 * pass through ToUpperHex.
 */
#include "login/PlatformTourist.h"

#include <chrono>
#include <ctime>

#include "PbLogin/PbLogin.pb.h"
#include "data/DataCenter.h"
#include "data/config/DefaultConfig.h"

namespace Platform {

namespace {

// Seconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kSecondsFromYearOneToUnixEpoch = 62135596800LL;
constexpr std::int64_t kTicksPerSecond = 10000000LL;

} // namespace

void PlatformTourist::CallPlatformLogin()
{
    // Without an object no message goes out, so the login callback is not raised either.
    if (Engine::GameObject* object = _platformObject.Get())
        object->SendMessage("OnPlatformLogin", std::string(), Engine::SendMessageOptions::DontRequireReceiver);
}

std::shared_ptr<PbLogin::VerifyReq> PlatformTourist::GetVerifyReqInfo()
{
    auto request = std::make_shared<PbLogin::VerifyReq>();
    request->set_platform("tourist");
    request->set_third_key(ToUpperHex(static_cast<std::uint64_t>(LocalTicksNow())));
    request->set_account(DataCenter::deviceId());
    request->set_version(DefaultConfig::GetInt("VersionCode"));
    return request;
}

void PlatformTourist::AppendCreateReqInfo(PbLogin::CreateReq& request)
{
    request.set_aid(1);
    request.set_sid(1);
}

std::int64_t PlatformTourist::LocalTicksNow()
{
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    std::int64_t utcTicks = sinceEpoch / 100;
    // tm_gmtoff is the seconds east of UTC, daylight saving included: one hour east at the Unix
    // epoch gives (62135596800 + 3600) * 10000000 = 621356004000000000.
    return utcTicks + (kSecondsFromYearOneToUnixEpoch + static_cast<std::int64_t>(local.tm_gmtoff)) * kTicksPerSecond;
}

std::string PlatformTourist::ToUpperHex(std::uint64_t value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    if (value == 0)
        return "0";
    std::string text;
    while (value != 0) {
        // Digits come lowest first, so each goes in front: 31 yields "F", then "1F".
        text.insert(text.begin(), kDigits[value & 0xF]);
        value >>= 4;
    }
    return text;
}

} // namespace Platform
