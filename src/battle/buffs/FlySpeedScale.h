#pragma once

#include "battle/buffs/Buff.h"
#include "math/DVector2.h"

#include <cstdint>

namespace Buffs {

class FlySpeedScale : public Buff {
public:
    FlySpeedScale(BuffManager* manager, DFloat time, DFloat value);

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;
};

} // namespace Buffs
