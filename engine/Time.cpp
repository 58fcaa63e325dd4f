/*
 * Keeps the frame clocks in one shared state and pays scaled time out as fixed steps. Reset sets
 * the starting point, BeginFrame advances the clocks once per frame and fills an accumulator, and
 * NextFixedStep drains it, one step per call, until it returns false. The getters read what the
 * last of these calls stored.
 */
#include "engine/Time.h"

#include "engine/Debug.h"

#include <algorithm>
#include <string>

namespace Engine {
namespace {
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double scaledTime = 0.0;
    double unscaledTime = 0.0;
    double startReal = 0.0;
    double lastFrameReal = 0.0;
    double realNow = 0.0;
    std::int64_t frameCount = 0;
    float timeScale = 1.0f;
    float fixedDelta = 0.02f;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    std::int64_t fixedSteps = 0;
    float maximumDelta = 1.0f / 3.0f;
};

TimeState& S()
{
    static TimeState state;
    return state;
}
} // namespace

float Time::DeltaTime() { return S().deltaTime; }
float Time::UnscaledDeltaTime() { return S().unscaledDeltaTime; }
double Time::ScaledTime() { return S().scaledTime; }
double Time::UnscaledTime() { return S().unscaledTime; }
double Time::RealtimeSinceStartup() { return S().realNow - S().startReal; }
std::int64_t Time::FrameCount() { return S().frameCount; }
float Time::TimeScale() { return S().timeScale; }
void Time::SetTimeScale(float scale) { S().timeScale = std::max(scale, 0.0f); }
float Time::FixedDeltaTime() { return S().fixedDelta; }
double Time::FixedTime() { return S().fixedTime; }
std::int64_t Time::FixedStepCount() { return S().fixedSteps; }
float Time::MaximumDeltaTime() { return S().maximumDelta; }

void Time::SetFixedDeltaTime(float seconds)
{
    // The negated comparison refuses NaN as well. A step of zero would never drain the
    // accumulator, so NextFixedStep would keep returning true.
    if (!(seconds > 0.0f)) {
        Debug::LogError("Time: fixed step must be positive, got " + std::to_string(seconds));
        return;
    }
    S().fixedDelta = seconds;
}

void Time::SetMaximumDeltaTime(float seconds)
{
    if (!(seconds > 0.0f)) {
        Debug::LogError("Time: maximum frame time must be positive, got " + std::to_string(seconds));
        return;
    }
    S().maximumDelta = seconds;
}

void Time::Reset(double realNow)
{
    // This also puts the time scale, fixed step and maximum frame time back to their defaults, so
    // custom values have to be set afterwards.
    S() = TimeState{};
    S().startReal = realNow;
    S().lastFrameReal = realNow;
    S().realNow = realNow;
}

void Time::BeginFrame(double realNow)
{
    TimeState& s = S();
    double real = std::max(0.0, realNow - s.lastFrameReal);
    s.lastFrameReal = realNow;
    s.realNow = realNow;
    // After a gap of 0.5 s, with a maximum of 1/3 s and a time scale of 0.5, the unscaled delta is
    // 0.333 and the scaled one 0.167.
    s.unscaledDeltaTime = static_cast<float>(std::min(real, static_cast<double>(s.maximumDelta)));
    s.deltaTime = s.unscaledDeltaTime * s.timeScale;
    s.scaledTime += s.deltaTime;
    s.unscaledTime += s.unscaledDeltaTime;
    s.fixedAccumulator += s.deltaTime;
    ++s.frameCount;
}

bool Time::NextFixedStep()
{
    TimeState& s = S();
    // With 0.05 s held and a step of 0.02 s, two calls return true and 0.01 s carries over to the
    // next frame.
    if (s.fixedAccumulator + 1e-6 < s.fixedDelta) // float deltas carry rounding
        return false;
    s.fixedAccumulator -= s.fixedDelta;
    s.fixedTime += s.fixedDelta;
    ++s.fixedSteps;
    return true;
}

} // namespace Engine
