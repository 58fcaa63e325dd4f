/*
 * Holds raw pointers in tick order, so an object must be removed before it is destroyed.
 */
#include "battle/GameTicker.h"

#include <algorithm>

void GameTicker::Add(ITick* tick) { ticks.push_back(tick); }

void GameTicker::Remove(ITick* tick)
{
    auto it = std::find(ticks.begin(), ticks.end(), tick);
    if (it != ticks.end())
        ticks.erase(it);
}

void GameTicker::Tick()
{
    for (std::size_t i = 0; i < ticks.size(); ++i)
        ticks[i]->Tick();
}
