#pragma once

#include "battle/tutorial/CompleteCondition.h"
#include "battle/tutorial/GuiderBehaviour.h"

#include <memory>
#include <vector>

class CSV_c_guide_template;
class CSV_c_guide_behaviour;

// One step of the tutorial: a row of c_guide_template with the
// c_guide_behaviour rows of its id. When it starts its condition starts and
// its behaviours run in table order; it is complete when its condition is.
//
// A behaviour row that made nothing (an unknown type, an object that is not
// there) stays an empty entry that the start skips; a step without a
// condition is complete at once, so the rest of the script still runs.
class Guider {
public:
    int id = 0;
    std::vector<std::unique_ptr<GuiderBehaviour>> behaviourList;
    std::unique_ptr<CompleteCondition> completeCondition;

    // From the tables: the first template row with that id and every
    // behaviour row of it.
    void ReadData(int csvId);
    // From rows given directly (the same rules).
    void ReadData(const CSV_c_guide_template* templateRow, const std::vector<const CSV_c_guide_behaviour*>& rows);

    void OnEnter();
    void OnUpdate() {}
    void OnExit() {}
    bool IsComplete() const;
};
