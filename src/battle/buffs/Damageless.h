#pragma once

#include "battle/buffs/Buff.h"
#include "math/DFloat.h"

namespace Buffs {

// Its owner's strikes hurt nobody while it lasts.
class Damageless : public Buff {
public:
    Damageless(BuffManager* manager, DFloat time);

    void AddEffect() override;
    void RemoveEffect() override;

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;
};

} // namespace Buffs
