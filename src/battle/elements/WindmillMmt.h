#pragma once

#include "battle/elements/ElementMmt.h"

// A windmill's record: its body's angle in radians.
class WindmillMmt : public ElementMmt {
public:
    DFloatMedium rotation;

    IRecordable* Build() override { return FindRecordable(); }
    void Transfer(MementoArchive& archive) override
    {
        ElementMmt::Transfer(archive);
        archive.Value("rotation", rotation);
    }
};
