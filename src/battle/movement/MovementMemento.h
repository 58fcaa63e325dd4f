#pragma once

#include "battle/snapshot/DFloatMedium.h"
#include "battle/snapshot/DVector2Medium.h"
#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"

// A player's movement in a battle snapshot: the body's position and velocity
// and the time left of the bounce suspension. The player's own record
// restores it, so Build and PostBuild are the base's.
class MovementMemento : public IMemento {
public:
    DVector2Medium position;
    DVector2Medium velocity;
    DFloatMedium collisiontime;

    void Transfer(MementoArchive& archive) override
    {
        archive.Value("position", position);
        archive.Value("velocity", velocity);
        archive.Value("collisiontime", collisiontime);
    }
};
