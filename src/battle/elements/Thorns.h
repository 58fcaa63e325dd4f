#pragma once

#include "battle/elements/SElement.h"

// Thorns: a character whose body touches them loses a balloon; crowns that
// touch them are destroyed (the crown's own rule).
class Thorns : public SElement {
public:
    // The begin-contact rule: a character's body fixture takes one balloon
    // of damage from the environment. Always true.
    bool OnEnter(KestrowPhysics::Dynamics::Fixture* self, KestrowPhysics::Dynamics::Fixture* other,
                 KestrowPhysics::Dynamics::Contacts::Contact* contact);

protected:
    // Registers, tags its body's object "Thorns" and attaches OnEnter.
    void OnAwake() override;
};
