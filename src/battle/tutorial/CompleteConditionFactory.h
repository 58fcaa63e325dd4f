#pragma once

#include "battle/tutorial/CompleteCondition.h"
#include "data/config/CSV_c_guide_template.h"

#include <memory>

// Makes the complete condition of a c_guide_template row. A type outside 1
// to 3, or a touch of an object that is not there now, makes none (logged).
class CompleteConditionFactory {
public:
    static std::unique_ptr<CompleteCondition> Create(const CSV_c_guide_template& row);
};
