#pragma once

#include "data/config/CSV_c_elem_ground.h"
#include "math/DVector2.h"

class Player;
class StateTrace;

// One player's effect values: written by its buffs and by its collision
// (the ground it stands on), read by its movement and its damage rule.
class BridgeData {
public:
    explicit BridgeData(Player* owner_) : owner(owner_) { Reset(); }

    Player* owner = nullptr;
    CSV_c_elem_ground::RowPtr curOnGroundData;
    bool isDamageImmune = false;
    bool isDamageless = false;
    bool isForbidInput = false;
    DVector2 speedLimitAdd;
    DVector2 speedLimitScale;
    DVector2 acceleratedSpeedScale;
    DVector2 acceleratedSpeedAdd;
    DFloat speedDrag;
    DFloat flySpeedScale;
    bool isSpeedUp = false;
    bool isProtected = false;
    bool isDizzy = false;
    bool elemWindmill = false;
    bool elemPowerGrid = false;

    // Every value neutral: no ground, flags false, limits added (0, 0),
    // scales (1, 1), accelerations added (0, 0), fly scale 1, drag 0.
    void Reset();

    void AddToTrace(StateTrace& trace) const;
};
