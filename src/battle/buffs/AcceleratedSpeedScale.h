#pragma once

#include "battle/buffs/Buff.h"
#include "math/DVector2.h"

namespace Buffs {

// A factor on its owner's acceleration per axis, combined with the other
// buffs of its id as the speed-limit scales are.
class AcceleratedSpeedScale : public Buff {
public:
    AcceleratedSpeedScale(BuffManager* manager, DFloat time, DVector2 value);

    // Join or leave, then the id is recomputed.
    void AddEffect() override;
    void RemoveEffect() override;
    void ResetRelBriData() override;
    void Apply() override;

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;

    DVector2 value() const { return m_value; }
    void AddToTrace(StateTrace& trace) const override;

private:
    DVector2 m_value;
};

} // namespace Buffs
