#pragma once

#include "battle/tutorial/GuiderBehaviour.h"
#include "data/config/CSV_c_guide_behaviour.h"

#include <memory>

// Makes the behaviour of a c_guide_behaviour row. A type outside 1 to 6, or
// a named object that is not there now, makes none (logged).
class GuiderBehaviourFactory {
public:
    static std::unique_ptr<GuiderBehaviour> Create(const CSV_c_guide_behaviour& row);
};
