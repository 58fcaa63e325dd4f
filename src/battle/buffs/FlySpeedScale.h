#pragma once

#include "battle/buffs/Buff.h"
#include "math/DFloat.h"

namespace Buffs {

// A factor on its owner's upward acceleration after it left a ground: it
// starts at its value and fades linearly to 1 as its time runs out, step by
// step; several such factors multiply. A time of 0 contributes nothing.
class FlySpeedScale : public Buff {
public:
    FlySpeedScale(BuffManager* manager, DFloat time, DFloat value);

    // Join or leave, then the id is recomputed.
    void AddEffect() override;
    void RemoveEffect() override;
    void ResetRelBriData() override;
    void Apply() override;

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;

    DFloat flyTime() const { return m_flytime; }
    DFloat value() const { return m_value; }
    void AddToTrace(StateTrace& trace) const override;

private:
    // After every step the timer ran without ending: recompute.
    void valueTick(DFloat delta);

    DFloat m_flytime;
    DFloat m_value;
};

} // namespace Buffs
