/*
 * Holds the shared list that TimersTick walks by index, so callbacks may append to it during the
 * walk. Clear signals a running walk through clearCount_.
 */
#include "battle/timers/TimerManager.h"

#include "battle/StateTrace.h"

#include <algorithm>

void TimerManager::AddTimer(const TimerPtr& timer)
{
    if (!timer || timer->remainingTime < DFloat::Zero || Conains(timer.get()))
        return;
    m_timers.push_back(timer);
}

void TimerManager::TimersTick(DFloat delta)
{
    // Compared after each tick: once a Clear has emptied the list, i no longer matches this walk's
    // entries.
    const std::uint64_t clears = clearCount_;
    for (std::size_t i = m_timers.size(); i-- > 0;) {
        TimerPtr timer = m_timers[i]; // kept alive while its callbacks run
        timer->Tick(delta);
        if (clearCount_ != clears)
            return;
        if (!timer->isStop)
            continue;
        // Only appends can have happened, so it is still at i; search anyway
        // in case a callback ran a nested walk.
        if (i < m_timers.size() && m_timers[i] == timer) {
            // Walking backwards keeps the index right: erasing B from A, B, C moves only C,
            // already visited, and A is still next at 0.
            m_timers.erase(m_timers.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            auto it = std::find(m_timers.begin(), m_timers.end(), timer);
            if (it != m_timers.end())
                m_timers.erase(it);
            i = std::min(i, m_timers.size());
        }
    }
}

bool TimerManager::Conains(const Timer* timer) const
{
    return std::any_of(m_timers.begin(), m_timers.end(), [timer](const TimerPtr& t) { return t.get() == timer; });
}

void TimerManager::Clear()
{
    ++clearCount_;
    std::vector<TimerPtr> timers;
    // The list is already empty while the timers are stopped and released.
    timers.swap(m_timers);
    for (const TimerPtr& timer : timers)
        timer->Stop();
}

void TimerManager::AddToTrace(StateTrace& trace) const
{
    trace.Field("timerCount", static_cast<std::int64_t>(m_timers.size()));
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        StateTrace::Scope scope(trace, StateTrace::Indexed("timer", i));
        m_timers[i]->AddToTrace(trace);
    }
}
