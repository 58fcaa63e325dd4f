#pragma once

#include "engine/Clock.h"

namespace Engine {

// The frame loop. One frame:
//   time (delta clamped to the maximum frame time) -> input ->
//   fixed steps (routines waiting for the fixed step) -> Start of new
//   behaviours -> Update -> resumed routines, delayed calls, timed destroys ->
//   asynchronous loads advance -> LateUpdate -> OnGUI and the render seam
//   (immediate drawing, then Presentation::Render) ->
//   end-of-frame waits -> deferred destroys -> scene loads asked for in the
//   frame (and destroys those caused).
class FrameLoop {
public:
    // A fresh engine: every object destroyed (hooks run), scenes, routines,
    // input, drawing, time and settings back to their start. The clock is
    // the loop's time source from now on (none: the system clock).
    static void Reset(Clock* clock = nullptr);
    static Clock& GetClock();

    static void Frame();
    // Test clock helper: advances the clock by the seconds before each of
    // the frames.
    static void Step(double seconds, int frames = 1);

    // Loads the build list's first scene if no scene is loaded, then runs
    // frames, keeping the frame interval, until Application::Quit; then raises
    // the quitting event and destroys every object. Returns the exit code.
    static int Run();

    // Destroys every object, running their hooks.
    static void Shutdown();
};

} // namespace Engine
