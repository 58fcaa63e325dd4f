#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "shell/PL_LoadingProcessor.h"

namespace ProgressLoading {

// The login step: the platform's login first, then the server login, whose
// progress the step reports. A failed server login shows a retry box: retry
// starts the server login again (not the platform's), cancel quits. The step
// is made with std::make_shared: its handlers and the box's buttons keep only
// a weak pointer to it, and its subscriptions end with it.
class PL_LoginProgress : public PL_LoadingProcessor, public std::enable_shared_from_this<PL_LoginProgress> {
public:
    float progress = 0.0f;

    PL_LoginProgress() = default;
    PL_LoginProgress(const PL_LoginProgress&) = delete;
    PL_LoginProgress& operator=(const PL_LoginProgress&) = delete;
    ~PL_LoginProgress() override;

    void Begin() override;
    float Load() override { return Progress(progress); }
    void End() override { progress = 1.0f; }

private:
    void OnPlatformLogin(const std::string& data);
    void StartServerLogin();
    void OnLoginProgress(float p);
    void OnLoginFinished(bool success);
    void UnsubscribePlatform();
    void UnsubscribeLogin();

    std::uint64_t platformToken_ = 0;
    std::uint64_t progressToken_ = 0;
    std::uint64_t finishedToken_ = 0;
};

} // namespace ProgressLoading
