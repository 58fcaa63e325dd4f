#pragma once

#include "battle/elements/SElement.h"

// A dizzy area: dazes a character that touches it and, with a positive
// extraSpeed, shoves it along its own motion across the contact.
class VertigoArea : public SElement {
public:
    float dizzyTime = 2.0f;
    float extraSpeed = 0.0f;
    DFloat m_dizzyTime;
    DFloat m_extraSpeed;

    // The shove: the normal from the character towards the area, turned
    // along the character's velocity, times extraSpeed.
    static DVector2 Push(DVector2 normal, DVector2 velocity, DFloat extraSpeed);

    // Always true.
    bool OnEnter(KestrowPhysics::Dynamics::Fixture* self, KestrowPhysics::Dynamics::Fixture* other,
                 KestrowPhysics::Dynamics::Contacts::Contact* contact);

protected:
    void OnAwake() override;
};
