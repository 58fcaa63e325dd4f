#pragma once

#include "battle/buffs/Buff.h"
#include "math/DFloat.h"

namespace Buffs {

// A factor on both axes of its owner's acceleration after a balloon strike:
// it starts at its value and fades linearly to 1 as its time runs out, step
// by step, combined with the other acceleration scales. One at a time.
class AccSpeedScalePlayer : public Buff {
public:
    AccSpeedScalePlayer(BuffManager* manager, DFloat time, DFloat value);

    // Refused while the owner has one; otherwise join, then recompute.
    void AddEffect() override;
    void RemoveEffect() override;
    void ResetRelBriData() override;
    void Apply() override;

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;

    DFloat time() const { return m_time; }
    DFloat value() const { return m_value; }
    void AddToTrace(StateTrace& trace) const override;

private:
    // After every step the timer ran without ending: recompute.
    void valueTick(DFloat delta);

    DFloat m_time;
    DFloat m_value;
};

} // namespace Buffs
