/*
 * Adds a broadcast to the normal collision response, which runs first; its early return during a
 * world restore does not hold the broadcast back.
 */
#include "battle/collision/PlayerCollisionGuide.h"

#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "physics/Dynamics/Body.h"
#include "physics/Dynamics/Fixture.h"
#include "physics/components/KRBodyComponent.h"

bool PlayerCollisionGuide::OnEnter(Fixture* self, Fixture* other, Contact* contact)
{
    PlayerCollision::OnEnter(self, other, contact);
    KRBodyComponent* component = other->Body()->UserKRBodyComponent;
    // A body without a component is reported as null, so listeners must accept a null object.
    Messenger::Broadcast<Engine::GameObject*>(MessengerType::GuideTouchObject,
                                              component != nullptr ? component->gameObject() : nullptr);
    return true;
}
