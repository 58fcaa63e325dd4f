#pragma once

#include "engine/CallbackList.h"

namespace Engine {

// Process-level settings and quitting.
class Application {
public:
    // Frames per second the loop aims at; -1 (the default) or 0: as fast as
    // possible. Ignored while vertical sync is on.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Vertical sync: 0 off, n > 0 waits n display refreshes per frame (the
    // headless loop takes a 60 Hz display).
    static int VSyncCount();
    static void SetVSyncCount(int count);
    // The frame interval the limiter keeps, in seconds (0: none).
    static double FrameInterval();

    // Asks the frame loop to stop after the current frame.
    static void Quit();
    static bool IsQuitRequested();
    // Raised once when the loop stops, before every object is destroyed.
    static CallbackList<>& Quitting();

    static void Reset();
};

} // namespace Engine
