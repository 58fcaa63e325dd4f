#pragma once

#include "battle/collision/PlayerCollision.h"

// The tutorial's collision part: also reports every touch to the tutorial.
class PlayerCollisionGuide : public PlayerCollision {
public:
    bool OnEnter(Fixture* self, Fixture* other, Contact* contact) override;
};
