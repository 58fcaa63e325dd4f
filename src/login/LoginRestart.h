#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The whole login run again for an owner that has lost its connection (the
// battle's reconnection), one at a time: while this object's login runs, a
// second Start changes nothing, and the login's end is reported once.
//
// The login sequence also ends with a failure whenever the request layer
// reports undelivered requests, the login's or not. A failure of that kind
// that names none of the login's own requests (verify, role creation,
// logon, gate login, player data) belongs to somebody else: this object
// starts the sequence again, still as its one login, and reports only the
// end of that. Main thread only.
class LoginRestart {
public:
    LoginRestart() = default;
    ~LoginRestart();
    LoginRestart(const LoginRestart&) = delete;
    LoginRestart& operator=(const LoginRestart&) = delete;

    // Starts the whole login (LoginHelper::StartLogin) and reports its end
    // to finished; false, and nothing started, when this object's login is
    // already under way.
    bool Start(std::function<void(bool success)> finished);
    bool Running() const { return running_; }
    // Stops listening; a later end of the login is not reported.
    void Cancel();

    // Whether the commands hold one of the login's own requests.
    static bool HoldsLoginRequest(const std::vector<std::uint32_t>& commands);

private:
    void OnFinished(bool success);

    bool running_ = false;
    std::uint64_t token_ = 0;
    std::function<void(bool)> finished_;
};
