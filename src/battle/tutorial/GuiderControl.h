#pragma once

#include "battle/tutorial/Guider.h"

#include <deque>
#include <memory>

// The tutorial's script: the steps not started yet, in table order, and the
// running one. Each tick starts the next step when none runs (its condition
// is then tested in that same tick, after its behaviours) and lets go of the
// running step once it is complete, so the next one starts a tick later.
class GuiderControl {
public:
    std::deque<std::unique_ptr<Guider>> guiderList;
    std::unique_ptr<Guider> current;

    // One step per row of c_guide_template, in table order.
    void ReadData();
    void Tick();
    // No running step and none left.
    bool IsComplete() const { return !current && guiderList.empty(); }
};
