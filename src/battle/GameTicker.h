#pragma once

#include "battle/ITick.h"
#include "core/SingletonMB.h"

#include <vector>

// The objects that the battle ticks once per step, in the order they were
// registered; an object of every battle scene.
//
// Tick walks the list by position, reading its length before each element:
// an object added during the walk is ticked in the same walk, and when an
// object at or before the current position is removed, the one that
// followed the current one is skipped in this walk.
class GameTicker : public SingletonMB<GameTicker>, public ITick {
public:
    // The same object may be added twice (and is ticked twice).
    void Add(ITick* tick);
    // Removes the first occurrence; nothing when absent.
    void Remove(ITick* tick);
    void Clear() { ticks.clear(); }
    void Tick() override;

    const std::vector<ITick*>& Ticks() const { return ticks; }

private:
    std::vector<ITick*> ticks;
};
