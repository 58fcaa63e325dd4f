/*
 * Counts down only while isRunning is true and isStop is false; pausing and stopping are separate
 * flags, so Resume does not revive a stopped timer.
 */
#include "battle/timers/Timer.h"

#include "battle/StateTrace.h"

#include <utility>

Timer::Timer(DFloat time, Callback onTimingOver) : remainingTime(time), m_onTimingOver(std::move(onTimingOver)) {}

void Timer::Stop()
{
    if (isStop)
        return;
    isStop = true;
    remainingTime = DFloat::Zero;
}

bool Timer::Tick(DFloat delta)
{
    if (!isRunning || isStop)
        return false;
    remainingTime = remainingTime - delta;
    if (remainingTime <= DFloat::Zero) {
        if (m_onTimingOver)
            m_onTimingOver();
        // Stop follows the callback, so a Reset made inside the callback does not keep the timer
        // alive.
        Stop();
    }
    return true;
}

void Timer::Reset(DFloat time)
{
    remainingTime = time;
    isStop = false;
}

void Timer::AddToTrace(StateTrace& trace) const
{
    trace.Field("remainingTime", remainingTime);
    trace.Field("isRunning", isRunning);
    trace.Field("isStop", isStop);
}
