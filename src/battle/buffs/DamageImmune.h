#pragma once

#include "battle/buffs/Buff.h"
#include "math/DFloat.h"

namespace Buffs {

// Its owner cannot be hurt while it lasts.
class DamageImmune : public Buff {
public:
    DamageImmune(BuffManager* manager, DFloat time);

    void AddEffect() override;
    void RemoveEffect() override;

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;
};

} // namespace Buffs
