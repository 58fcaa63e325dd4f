#pragma once

#include "battle/buffs/Buff.h"
#include "math/DFloat.h"

namespace Buffs {

// The mark a windmill leaves on the player it hit; one at a time.
class ElemWindmill : public Buff {
public:
    ElemWindmill(BuffManager* manager, DFloat time);

    void AddEffect() override;
    void RemoveEffect() override;

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;
};

} // namespace Buffs
