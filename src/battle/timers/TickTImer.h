#pragma once

#include "battle/timers/Timer.h"

#include <functional>

// A timer that also reports every live tick that does not end it.
class TickTImer : public Timer {
public:
    using TickCallback = std::function<void(DFloat)>;

    TickTImer(DFloat time, TickCallback onTick, Callback onTimingOver);

    // The base tick; then, while still not stopped, the tick callback with
    // delta. A tick that ends the timer runs only the time-over callback.
    bool Tick(DFloat delta) override;

protected:
    TickCallback m_onTick;
};
