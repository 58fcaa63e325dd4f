/*
 * Repeats the base countdown rather than calling Timer::Tick, because the interval callback must
 * run before the time-over check.
 */
#include "battle/timers/IntervalTimer.h"

#include "battle/StateTrace.h"

#include <utility>

IntervalTimer::IntervalTimer(DFloat time, DFloat interval, Callback onInterval, Callback onTimingOver)
    : Timer(time, std::move(onTimingOver)), m_onInterval(std::move(onInterval)), m_Interval(interval)
{
}

bool IntervalTimer::Tick(DFloat delta)
{
    if (!isRunning || isStop)
        return false;
    remainingTime = remainingTime - delta;
    m_curPassInterval = m_curPassInterval + delta;
    // With interval 1, a pass time of 0.5 and a delta of 2 give 2.5: one callback, 1.5 left over,
    // and the next live tick fires again.
    if (m_curPassInterval > m_Interval && m_onInterval) {
        m_curPassInterval = m_curPassInterval - m_Interval;
        m_onInterval();
    }
    if (remainingTime <= DFloat::Zero) {
        if (m_onTimingOver)
            m_onTimingOver();
        Stop();
    }
    return true;
}

void IntervalTimer::Reset(DFloat time)
{
    Timer::Reset(time);
    m_curPassInterval = DFloat::Zero;
}

void IntervalTimer::AddToTrace(StateTrace& trace) const
{
    Timer::AddToTrace(trace);
    trace.Field("interval", m_Interval);
    trace.Field("curPassInterval", m_curPassInterval);
}
