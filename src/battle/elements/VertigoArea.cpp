/*
 * Turns the first touch of a contact into a daze and, if extraSpeed is positive, a shove. OnAwake
 * converts the float settings to fixed DFloat values, which OnEnter uses from then on, so later
 * edits to the floats have no effect.
 */
#include "battle/elements/VertigoArea.h"

#include "battle/GameTimer.h"
#include "battle/buffs/Dizzy.h"
#include "battle/buffs/SpeedLimitAdd.h"
#include "battle/elements/ContactRules.h"
#include "battle/movement/Movement.h"
#include "battle/player/Player.h"
#include "engine/GameObject.h"

void VertigoArea::OnAwake()
{
    SElement::OnAwake();
    if (!body)
        return;
    // Tagged as a plain element: the character's collision treats it as solid.
    body->gameObject()->SetTag("Element");
    body->PhysicsBody()->AddOnCollision(
        [this](auto* self, auto* other, auto* contact) { return OnEnter(self, other, contact); });
    m_dizzyTime = DFloat(dizzyTime);
    m_extraSpeed = DFloat(extraSpeed);
}

DVector2 VertigoArea::Push(DVector2 normal, DVector2 velocity, DFloat extraSpeed)
{
    return ContactRules::AlongMotion(normal, velocity) * extraSpeed;
}

bool VertigoArea::OnEnter(KestrowPhysics::Dynamics::Fixture* self, KestrowPhysics::Dynamics::Fixture* other,
                          KestrowPhysics::Dynamics::Contacts::Contact* contact)
{
    // Contacts reported during a pending restore add neither buffs nor speed.
    if (GameTimer::Instance().restoreWorld)
        return true;
    Player* player = ContactRules::BodyFixturePlayer(other);
    if (player == nullptr)
        return true;
    Movement* movement = player->comRef.movement.get();
    // A zero or negative extraSpeed, or a character without movement, skips only the shove; the
    // daze below still applies.
    if (m_extraSpeed > DFloat::Zero && movement != nullptr) {
        // The limit buff takes the shove's size per axis: a push of (-3, 4) raises it by (3, 4).
        const DVector2 push = Push(Element::getNormal(self, other, contact), movement->velocity(), m_extraSpeed);
        // The raised limit first, so that the shove is not cut.
        player->buffManager.Make<Buffs::SpeedLimitAdd>(m_dizzyTime, DVector2::Abs(push))->AddEffect();
        movement->AddVelocity(push);
    }
    player->buffManager.Make<Buffs::Dizzy>(m_dizzyTime)->AddEffect();
    return true;
}
