#pragma once

#include "battle/buffs/Buff.h"
#include "math/DVector2.h"

namespace Buffs {

// A deceleration against its owner's velocity; the drags of all such buffs add up.
class SpeedDrag : public Buff {
public:
    SpeedDrag(BuffManager* manager, DFloat time, DFloat value);

    // Join or leave, then the id is recomputed.
    void AddEffect() override;
    void RemoveEffect() override;
    void ResetRelBriData() override;
    void Apply() override;

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;

    DFloat value() const { return m_value; }
    void AddToTrace(StateTrace& trace) const override;

private:
    DFloat m_value;
};

} // namespace Buffs
