#pragma once

#include "battle/elements/SElement.h"
#include "battle/snapshot/IRecordable.h"

// A windmill: turns at a constant angular speed and, when it hits a
// character, shoves it away, dazes it, lets the shove exceed the speed
// limits and brakes it back down over `duration`; the character bears the
// windmill mark meanwhile and no windmill hits it again until it ends.
class Windmill : public SElement, public IRecordable {
public:
    // What a hit gives a character.
    struct Shove {
        DVector2 push;  // added to the character's velocity
        DVector2 limit; // the raised speed limit, |push.x| and |push.y|
        DFloat drag;    // the braking: the push's length over the duration
    };

    float windmillVelocity = 1.0f;
    int addVelocity = 200;
    float duration = 1.0f;
    DFloat m_windmillVelocity;
    DFloat m_addVelocity;
    DFloat m_duration;

    // The shove of a hit along the contact's world normal, turned along the
    // character's velocity. ArithmeticError for a zero duration.
    static Shove Hit(DVector2 worldNormal, DVector2 velocity, DFloat addVelocity, DFloat duration);

    // Always true.
    bool OnEnter(KestrowPhysics::Dynamics::Fixture* self, KestrowPhysics::Dynamics::Fixture* other,
                 KestrowPhysics::Dynamics::Contacts::Contact* contact);

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;
    void AddToTrace(StateTrace& trace) const override;

protected:
    void OnAwake() override;
};
