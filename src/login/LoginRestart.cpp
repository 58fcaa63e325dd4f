/*
 * Runs one login at a time by listening to the shared login's end and passing it on once. Start
 * subscribes and launches, and Cancel drops the subscription. A failure that concerns only foreign
 * requests leads back to StartLogin with the subscription kept.
 */
#include "login/LoginRestart.h"

#include "PbLogin/PbLogin.pb.h"
#include "gateproto/gateproto.pb.h"
#include "login/LoginHelper.h"

#include <algorithm>
#include <utility>

LoginRestart::~LoginRestart() { Cancel(); }

bool LoginRestart::Start(std::function<void(bool)> finished)
{
    if (running_)
        return false;
    running_ = true;
    finished_ = std::move(finished);
    // Subscribed before the launch, so an end raised while StartLogin still runs is heard and
    // token_ is already set for Cancel to remove.
    token_ = LoginHelper::OnFinished.Add([this](bool success) { OnFinished(success); }, this);
    LoginHelper::StartLogin();
    return true;
}

void LoginRestart::Cancel()
{
    if (token_ != 0)
        LoginHelper::OnFinished.Remove(token_);
    token_ = 0;
    running_ = false;
    finished_ = nullptr;
}

bool LoginRestart::HoldsLoginRequest(const std::vector<std::uint32_t>& commands)
{
    static constexpr std::uint32_t kLogin[] = {PbLogin::CMD_VERIFY_REQ, PbLogin::CMD_CREATE_REQ, PbLogin::CMD_LOGON_REQ,
                                               gateproto::CMD_LOGIN_REQ, gateproto::CMD_DATA_REQ};
    return std::any_of(commands.begin(), commands.end(), [](std::uint32_t command) {
        return std::find(std::begin(kLogin), std::end(kLogin), command) != std::end(kLogin);
    });
}

void LoginRestart::OnFinished(bool success)
{
    if (!running_)
        return;
    if (!success) {
        const std::vector<std::uint32_t>* failed = LoginHelper::FailedSendCommands();
        if (failed != nullptr && !HoldsLoginRequest(*failed)) {
            // Another request was lost, and the sequence ended with it: the
            // same login starts again instead of failing.
            LoginHelper::StartLogin();
            return;
        }
    }
    // Taken out before Cancel empties it and called last, when running_ is false: the callback may
    // call Start again.
    std::function<void(bool)> finished = std::move(finished_);
    Cancel();
    if (finished)
        finished(success);
}
