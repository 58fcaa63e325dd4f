/*
 * Drives the engine by calling the other subsystems in a fixed order once per frame. Run repeats
 * Frame until a quit is requested, while Step runs a given number of frames, advancing a test
 * clock before each. Both read time through GetClock.
 */
#include "engine/FrameLoop.h"

#include "engine/Application.h"
#include "engine/AsyncOperation.h"
#include "engine/Debug.h"
#include "engine/Drawing.h"
#include "engine/Input.h"
#include "engine/Presentation.h"
#include "engine/Resources.h"
#include "engine/RoutineScheduler.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace Engine {
namespace {
SystemClock& DefaultClock()
{
    static SystemClock clock;
    return clock;
}
// Not owned: a clock passed to Reset must outlive its use here, until another Reset replaces it.
Clock* gClock = nullptr;
} // namespace

Clock& FrameLoop::GetClock() { return gClock != nullptr ? *gClock : DefaultClock(); }

void FrameLoop::Reset(Clock* clock)
{
    // Goes first, so the hooks of destroyed objects run before the other subsystems are reset.
    Runtime::Reset();
    AsyncOperation::Reset();
    SceneManager::Reset();
    Input::Reset();
    Drawing::Reset();
    Presentation::Reset();
    Application::Reset();
    Resources::UnloadUnusedAssets();
    // Must come before Time::Reset, which takes its start time from the new clock through
    // GetClock.
    gClock = clock;
    Time::Reset(GetClock().Now());
    Debug::SetMainThread();
}

void FrameLoop::Frame()
{
    Runtime::SetInFrame(true);
    Time::BeginFrame(GetClock().Now());
    Drawing::BeginFrame();
    Debug::DispatchPending();
    Presentation::GetBackend().PollInput();
    Input::BeginFrame();
    while (Time::NextFixedStep())
        RoutineScheduler::RunFixedStep();
    Runtime::RunStarts();
    Runtime::RunUpdate();
    RoutineScheduler::RunFramePhase();
    RoutineScheduler::RunInvokes();
    Runtime::RunTimedDestroys();
    AsyncOperation::RunPending();
    Runtime::RunLateUpdate();
    Runtime::RunOnGUI();
    Drawing::Present();
    Presentation::Render();
    RoutineScheduler::RunEndOfFrame();
    Runtime::RunDestroys();
    SceneManager::RunPendingLoads();
    Runtime::RunDestroys();
    Runtime::SetInFrame(false);
}

void FrameLoop::Step(double seconds, int frames)
{
    // With any other clock the cast gives null and the frames run without time being advanced.
    auto* test = dynamic_cast<TestClock*>(&GetClock());
    for (int i = 0; i < frames; ++i) {
        if (test != nullptr)
            test->Advance(seconds);
        Frame();
    }
}

int FrameLoop::Run()
{
    if (SceneManager::GetActiveScene().buildIndex < 0)
        SceneManager::LoadScene(0);
    while (!Application::IsQuitRequested()) {
        double start = GetClock().Now();
        Frame();
        double interval = Application::FrameInterval();
        // Measured from the frame's start, so work counts towards the interval: a frame started at
        // 5.00 with an interval of 0.02 waits until 5.02. A zero interval means no wait, and a
        // quit skips the last one.
        if (interval > 0.0 && !Application::IsQuitRequested())
            GetClock().SleepUntil(start + interval);
    }
    {
        // The block closes the scope before Shutdown destroys the objects.
        Runtime::CallbackScope scope;
        Application::Quitting().Invoke();
    }
    Shutdown();
    return 0;
}

void FrameLoop::Shutdown() { Runtime::Reset(); }

} // namespace Engine
