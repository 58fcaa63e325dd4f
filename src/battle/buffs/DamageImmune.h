#pragma once

#include "battle/buffs/Buff.h"
#include "math/DFloat.h"

namespace Buffs {

class DamageImmune : public Buff {
public:
    DamageImmune(BuffManager* manager, DFloat time);

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;
};

} // namespace Buffs
