#pragma once

#include "battle/elements/ElementMmt.h"
#include "battle/snapshot/DVector2Medium.h"

// The record of a moving element: its body's position and velocity, after
// the id. MomingGroundMmt and MovingThornsMmt have this layout.
class MovingRecord : public ElementMmt {
public:
    DVector2Medium position;
    DVector2Medium velocity;

    IRecordable* Build() override { return FindRecordable(); }
    void Transfer(MementoArchive& archive) override
    {
        ElementMmt::Transfer(archive);
        archive.Value("position", position);
        archive.Value("velocity", velocity);
    }
};

class MomingGroundMmt : public MovingRecord {};
class MovingThornsMmt : public MovingRecord {};
