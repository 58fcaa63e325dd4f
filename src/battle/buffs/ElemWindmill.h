#pragma once

#include "battle/buffs/Buff.h"
#include "math/DVector2.h"

#include <cstdint>

namespace Buffs {

class ElemWindmill : public Buff {
public:
    ElemWindmill(BuffManager* manager, DFloat time);

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;
};

} // namespace Buffs
