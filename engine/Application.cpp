/*
 * Keeps the frame pacing settings, the quit flag and the quitting callbacks in one process-wide
 * state that each accessor reaches through S(). FrameInterval turns the two pacing settings into
 * seconds per frame.
 */
#include "engine/Application.h"

#include "engine/Debug.h"

#include <algorithm>

namespace Engine {
namespace {
struct AppState {
    int targetFrameRate = -1;
    int vSyncCount = 0;
    bool quit = false;
    CallbackList<> quitting{"Application.quitting"};
};
AppState& S()
{
    static AppState state;
    return state;
}
constexpr double kHeadlessRefreshRate = 60.0;
} // namespace

int Application::TargetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { S().targetFrameRate = framesPerSecond; }
int Application::VSyncCount() { return S().vSyncCount; }
void Application::SetVSyncCount(int count) { S().vSyncCount = std::clamp(count, 0, 4); }

double Application::FrameInterval()
{
    // Vertical sync wins over the target rate: a count of 2 gives 2 / 60, about 0.033 s. With sync
    // off, a target of 50 gives 0.02 s.
    if (S().vSyncCount > 0)
        return S().vSyncCount / kHeadlessRefreshRate;
    return S().targetFrameRate > 0 ? 1.0 / S().targetFrameRate : 0.0;
}

void Application::Quit() { S().quit = true; }
bool Application::IsQuitRequested() { return S().quit; }
CallbackList<>& Application::Quitting() { return S().quitting; }
void Application::Reset() { S() = AppState{}; }

} // namespace Engine
