#pragma once

#include "battle/buffs/Buff.h"
#include "math/DVector2.h"

namespace Buffs {

// A bonus on its owner's speed limits; of several, the largest per axis counts
// (starting from (0, 0), so a negative component adds nothing).
class SpeedLimitAdd : public Buff {
public:
    SpeedLimitAdd(BuffManager* manager, DFloat time, DVector2 value);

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
