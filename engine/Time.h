#pragma once

#include <cstdint>

namespace Engine {

// Frame timing as the frame loop measured it for the current frame.
// Rendered delta time is the real time since the previous frame, clamped to
// the maximum frame time; the scaled clock advances by it times the time
// scale, the unscaled clock by it alone, and the real clock follows the wall
// of the monotonic clock without clamping.
class Time {
public:
    static float DeltaTime();         // scaled, clamped
    static float UnscaledDeltaTime(); // clamped, not scaled
    static double ScaledTime();       // sum of DeltaTime
    static double UnscaledTime();     // sum of UnscaledDeltaTime
    static double RealtimeSinceStartup();
    static std::int64_t FrameCount(); // frames begun so far; 1 during the first

    static float TimeScale();
    static void SetTimeScale(float scale); // negative values are taken as 0

    // The fixed step: routines waiting for it resume once per step of this
    // much scaled time.
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds); // values <= 0 are refused
    static double FixedTime();
    static std::int64_t FixedStepCount();

    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds); // values <= 0 are refused

private:
    friend class FrameLoop;
    static void Reset(double realNow);
    static void BeginFrame(double realNow);
    // One fixed step if the accumulator holds one; false otherwise.
    static bool NextFixedStep();
};

} // namespace Engine
