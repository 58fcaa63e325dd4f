#include "battle/collision/PlayerCollisionGuide.h"

bool PlayerCollisionGuide::OnEnter(Fixture* self, Fixture* other, Contact* contact)
{
    return PlayerCollision::OnEnter(self, other, contact);
}
