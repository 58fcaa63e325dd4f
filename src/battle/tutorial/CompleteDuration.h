#pragma once

#include "battle/tutorial/CompleteCondition.h"

// Complete once strictly more than `duration` seconds of engine time have
// passed since the step started.
class CompleteDuration : public CompleteCondition {
public:
    explicit CompleteDuration(float seconds) : duration(seconds) {}
    float duration = 0.0f;
    float start = 0.0f;

    void Initialize() override;
    bool IsComplete() override;
};
