#pragma once

#include "battle/ITick.h"
#include "battle/elements/SElement.h"
#include "battle/snapshot/IRecordable.h"

// A power grid: after a start delay it switches on and off every
// `cycletime` seconds; touching it while on stops a character and dazes it.
// While off its body is parked out of the map.
class PowerGrid : public SElement, public ITick, public IRecordable {
public:
    // Where a grid that is off waits.
    static constexpr int ParkedAt = 99999;

    float dizzyTime = 2.0f;
    float speedDecayFactor = 0.05f;
    DFloat m_dizzyTime;
    DFloat m_speedDecayFactor;
    float cycletime = 5.0f;
    float delay = 2.0f;
    bool isShowAtBegin = true;
    DFloat m_cycletime;
    // The start delay still to run.
    DFloat m_delay;
    // The body's position when the grid woke.
    DVector2 m_collisionPos;
    // Time since the last switch.
    DFloat m_curCycTime;

    bool isEnable() const { return _isEnable; }
    // Stores it and moves the body in or out.
    void SetIsEnable(bool value);

    void Init(bool isShow);
    // The body at its place, or parked; the rendered object follows at once.
    void SetBodyEnable(bool enable);
    void Tick() override;
    // Always true.
    bool OnEnter(KestrowPhysics::Dynamics::Fixture* self, KestrowPhysics::Dynamics::Fixture* other,
                 KestrowPhysics::Dynamics::Contacts::Contact* contact);

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;
    void AddToTrace(StateTrace& trace) const override;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    bool _isEnable = true;
};
