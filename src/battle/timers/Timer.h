#pragma once

#include "math/DFloat.h"

#include <functional>
#include <memory>

class StateTrace;

// A countdown on DFloat seconds with a callback when it runs out. Live from
// construction (running, not stopped) until it runs out or is stopped.
class Timer {
public:
    using Callback = std::function<void()>;

    Timer(DFloat time, Callback onTimingOver);
    virtual ~Timer() = default;

    DFloat remainingTime;
    bool isRunning = true;
    bool isStop = false;

    virtual void Pause() { isRunning = false; }
    virtual void Resume() { isRunning = true; }
    // Ends the timer without its time-over callback: remaining time 0.
    virtual void Stop();
    // False without any change while paused or stopped; otherwise counts
    // delta down, runs the time-over callback and stops when the remaining
    // time reaches 0 or below, and returns true.
    virtual bool Tick(DFloat delta);
    // A new remaining time, live again (a paused timer stays paused).
    virtual void Reset(DFloat time);
    // A negative time shortens it; nothing fires until the next tick.
    virtual void AddTime(DFloat time) { remainingTime = remainingTime + time; }

    virtual void AddToTrace(StateTrace& trace) const;

protected:
    Callback m_onTimingOver;
};

using TimerPtr = std::shared_ptr<Timer>;
