#pragma once

#include "battle/ITick.h"
#include "math/DFloat.h"

class Player;
class StateTrace;

// A player's dive energy: drains while it dives, refills after a cool-down.
class Dash : public ITick {
public:
    // Stores the owner and reads the dash keys of the defaults file.
    void Initialize(Player* player);
    void Tick() override;
    bool InUsing() const { return inUsing; }
    // Down held, not on a ground, some energy left.
    bool CanDash() const;
    // Energy over the full energy; 0 when the full energy is 0.
    float GetEnergyRate() const;

    void AddToTrace(StateTrace& trace) const;

    Player* owner = nullptr;
    DFloat maxEnergy = DFloat(20);
    DFloat increasePerSecond = DFloat(10);
    DFloat reducePerSecond = DFloat(10);
    DFloat cooldownTime = DFloat(2);
    DFloat cdStartTime = DFloat(-100);
    DFloat currentEnergy = DFloat(0);
    bool inUsing = false;

private:
    // The dive ends at battle time t.
    void EndDive(DFloat t);
};
