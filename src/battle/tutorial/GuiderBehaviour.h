#pragma once

// What a tutorial step does when it starts (one row of c_guide_behaviour).
class GuiderBehaviour {
public:
    virtual ~GuiderBehaviour() = default;
    virtual void Execute() = 0;
};
