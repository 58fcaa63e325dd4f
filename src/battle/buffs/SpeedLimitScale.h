#pragma once

#include "battle/buffs/Buff.h"
#include "math/DVector2.h"

namespace Buffs {

// A factor on its owner's speed limits. The first buff's value counts as it
// is; later ones can only raise a component. A running value of exactly
// (1, 1) counts as none, so the next buff's value replaces it.
class SpeedLimitScale : public Buff {
public:
    SpeedLimitScale(BuffManager* manager, DFloat time, DVector2 value);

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
