#pragma once

#include "battle/tutorial/CompleteCondition.h"

// Complete while every enemy of the roster is dead (at once without enemies).
class CompleteKill : public CompleteCondition {
public:
    bool IsComplete() override;
};
