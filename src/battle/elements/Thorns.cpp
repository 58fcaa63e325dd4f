/*
 * Asks for one point of damage whenever a character's body fixture begins contact with the thorns;
 * staying in contact adds no more by itself.
 */
#include "battle/elements/Thorns.h"

#include "battle/GameTimer.h"
#include "battle/elements/ContactRules.h"
#include "battle/player/Player.h"
#include "engine/GameObject.h"

void Thorns::OnAwake()
{
    SElement::OnAwake();
    if (!body)
        return;
    body->gameObject()->SetTag("Thorns");
    body->PhysicsBody()->AddOnCollision(
        [this](auto* self, auto* other, auto* contact) { return OnEnter(self, other, contact); });
}

bool Thorns::OnEnter(KestrowPhysics::Dynamics::Fixture*, KestrowPhysics::Dynamics::Fixture* other,
                     KestrowPhysics::Dynamics::Contacts::Contact*)
{
    // Contacts reported while a world restore is pending must not cost a balloon.
    if (GameTimer::Instance().restoreWorld)
        return true;
    if (Player* player = ContactRules::BodyFixturePlayer(other))
        player->DoHurt(1, nullptr);
    return true;
}
