#pragma once

// An object that the battle ticks once per simulation step.
class ITick {
public:
    virtual ~ITick() = default;
    virtual void Tick() = 0;
};
