#include "battle/elements/Marshmallow.h"

#include "battle/GameTimer.h"
#include "battle/elements/ContactRules.h"
#include "battle/player/Player.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "physics/Dynamics/Contacts/Contact.h"
#include "physics/Dynamics/Fixture.h"

void Marshmallow::OnAwake()
{
    SElement::OnAwake();
    if (!body)
        return;
    body->gameObject()->SetTag("Marshmallow");
    body->PhysicsBody()->AddOnCollision(
        [this](auto* self, auto* other, auto* contact) { return OnEnter(self, other, contact); });
    m_elasticity = DFloat(elasticity);
    m_animator = GetComponentInChildren<Engine::Animator>(true);
    // The engine's animator takes parameters by name, not by hash.
    m_paramerHash = "play";
    m_aniStateName = "Tan_Ani";
}

bool Marshmallow::OnEnter(KestrowPhysics::Dynamics::Fixture* self, KestrowPhysics::Dynamics::Fixture* other,
                          KestrowPhysics::Dynamics::Contacts::Contact* contact)
{
    if (GameTimer::Instance().restoreWorld)
        return true;
    Player* player = ContactRules::BodyFixturePlayer(other);
    if (player == nullptr)
        return true;
    // From the character towards the marshmallow.
    const DVector2 normal = Element::getNormal(self, other, contact);
    KestrowPhysics::Dynamics::Body* character = other->Body();
    const DVector2 rel = self->Body()->LinearVelocity() - character->LinearVelocity();
    const DFloat penetration = contact->GetPenetration();
    // The character's collision part bounces with the same rule as elements
    // do (its repair limit is the same 2).
    Element::revertCollision(character, -normal, -rel, penetration, m_elasticity);
    // The engine's transitions are instant, so no squash transition is ever
    // under way when a contact begins: the trigger is always set.
    if (m_animator != nullptr)
        m_animator->SetTrigger(m_paramerHash);
    return true;
}
