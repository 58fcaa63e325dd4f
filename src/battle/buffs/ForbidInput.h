#pragma once

#include "battle/buffs/Buff.h"
#include "math/DFloat.h"

namespace Buffs {

// Locks its owner's buttons (every button reads as released) while any lasts.
class ForbidInput : public Buff {
public:
    ForbidInput(BuffManager* manager, DFloat time);

    void AddEffect() override;
    void RemoveEffect() override;

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;
};

} // namespace Buffs
