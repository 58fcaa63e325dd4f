#pragma once

#include "battle/elements/SElement.h"

#include <string>

namespace Engine {
class Animator;
}

// A marshmallow: bounces a character off with its own elasticity and plays
// its squash animation.
class Marshmallow : public SElement {
public:
    float elasticity = 1.0f;
    DFloat m_elasticity;
    Engine::Animator* m_animator = nullptr;
    // The trigger that plays the squash.
    std::string m_paramerHash;
    std::string m_aniStateName;

    // Always true.
    bool OnEnter(KestrowPhysics::Dynamics::Fixture* self, KestrowPhysics::Dynamics::Fixture* other,
                 KestrowPhysics::Dynamics::Contacts::Contact* contact);

protected:
    void OnAwake() override;
};
