#pragma once

#include "battle/timers/Timer.h"

#include <cstdint>
#include <vector>

class StateTrace;

// Ticks a set of timers together, newest first.
//
// TimersTick walks the list from the last entry to the first, ticking each
// timer and removing it when it is stopped afterwards (by this tick or
// earlier). A timer added by a callback during the walk is appended behind
// the current position and first ticked in the next walk. A Clear from a
// callback ends the walk: every timer it held is stopped, and timers added
// after the Clear are first ticked in the next walk.
//
// The manager shares ownership of its timers, so a callback may drop its own
// holder's reference while its timer is being ticked.
class TimerManager {
public:
    // Refused (silently) when the timer's remaining time is negative, when it
    // is already in the list, or when it is none.
    void AddTimer(const TimerPtr& timer);
    void TimersTick(DFloat delta);
    bool Conains(const Timer* timer) const;
    bool Conains(const TimerPtr& timer) const { return Conains(timer.get()); }
    int timerCount() const { return static_cast<int>(m_timers.size()); }
    // Stops every timer in list order (no time-over callback runs), then
    // empties the list.
    void Clear();

    const std::vector<TimerPtr>& Timers() const { return m_timers; }

    void AddToTrace(StateTrace& trace) const;

private:
    std::vector<TimerPtr> m_timers;
    // Counts Clear calls, so a walk notices one made by a callback.
    std::uint64_t clearCount_ = 0;
};
