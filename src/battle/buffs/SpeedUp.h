#pragma once

#include "battle/buffs/Buff.h"
#include "math/DFloat.h"

namespace Buffs {

// Marks its owner as sped up and shows the trail while any lasts.
class SpeedUp : public Buff {
public:
    SpeedUp(BuffManager* manager, DFloat time);

    void AddEffect() override;
    void RemoveEffect() override;

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;
};

} // namespace Buffs
