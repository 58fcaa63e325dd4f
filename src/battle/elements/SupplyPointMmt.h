#pragma once

#include "battle/elements/ElementMmt.h"

#include <cstdint>
#include <vector>

// A supply point's record: ready or resting, the rest still to run and the
// characters loading there.
class SupplyPointMmt : public ElementMmt {
public:
    bool misVaild = false;
    DFloatMedium remainingTime;
    std::vector<std::uint64_t> players;

    IRecordable* Build() override { return FindRecordable(); }
    void Transfer(MementoArchive& archive) override;
};
