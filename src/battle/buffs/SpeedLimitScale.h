#pragma once

#include "battle/buffs/Buff.h"
#include "math/DVector2.h"

#include <cstdint>

namespace Buffs {

class SpeedLimitScale : public Buff {
public:
    SpeedLimitScale(BuffManager* manager, DFloat time, DVector2 value);

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;
};

} // namespace Buffs
