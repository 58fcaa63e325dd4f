#pragma once

#include "battle/timers/Timer.h"

// A timer that also calls back each time more than one interval has passed
// since its last interval callback.
class IntervalTimer : public Timer {
public:
    IntervalTimer(DFloat time, DFloat interval, Callback onInterval, Callback onTimingOver);

    // Counts delta down and into the pass time; a pass time strictly above
    // the interval loses one interval (however many have passed) and runs
    // the interval callback; then the time-over rule of Timer.
    bool Tick(DFloat delta) override;
    // The base reset and a pass time of 0.
    void Reset(DFloat time) override;

    DFloat CurPassInterval() const { return m_curPassInterval; }

    void AddToTrace(StateTrace& trace) const override;

protected:
    Callback m_onInterval;
    DFloat m_Interval;
    DFloat m_curPassInterval;
};
