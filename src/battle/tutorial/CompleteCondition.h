#pragma once

// What a tutorial step waits for (from its c_guide_template row).
class CompleteCondition {
public:
    virtual ~CompleteCondition() = default;
    // When the step starts; nothing by default.
    virtual void Initialize() {}
    virtual bool IsComplete() = 0;
};
