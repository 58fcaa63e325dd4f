/*
 * Runs the base countdown first, so the tick callback sees the remaining time already reduced by
 * delta.
 */
#include "battle/timers/TickTImer.h"

#include <utility>

TickTImer::TickTImer(DFloat time, TickCallback onTick, Callback onTimingOver)
    : Timer(time, std::move(onTimingOver)), m_onTick(std::move(onTick))
{
}

bool TickTImer::Tick(DFloat delta)
{
    if (!Timer::Tick(delta))
        return false;
    if (m_onTick && !isStop)
        m_onTick(delta);
    return true;
}
