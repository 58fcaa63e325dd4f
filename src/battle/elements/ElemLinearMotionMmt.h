#pragma once

#include "battle/snapshot/DVector2Medium.h"
#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"

// Our writer's record of a scene part moving along a line (it has no record
// of its own in the snapshot form): where its body is, how it moves.
class ElemLinearMotionMmt : public IMemento {
public:
    DVector2Medium position;
    DVector2Medium velocity;
    DVector2Medium speed;

    void Transfer(MementoArchive& archive) override
    {
        archive.Value("position", position);
        archive.Value("velocity", velocity);
        archive.Value("speed", speed);
    }
};
