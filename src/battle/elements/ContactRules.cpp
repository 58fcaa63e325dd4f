/*
 * Stateless helpers that identify a contact's player and give its normal a direction.
 */
#include "battle/elements/ContactRules.h"

#include "battle/player/Player.h"
#include "physics/Common/FixedArray.h"
#include "physics/Dynamics/Contacts/Contact.h"
#include "physics/Dynamics/Fixture.h"

namespace ContactRules {

Player* BodyFixturePlayer(const KestrowPhysics::Dynamics::Fixture* fixture)
{
    // The tag is tested before the user data, since a pick area can carry a Player too.
    if (fixture == nullptr || fixture->UserTag != "Player")
        return nullptr;
    return fixture->UserData.As<Player>();
}

DVector2 WorldNormal(const KestrowPhysics::Dynamics::Contacts::Contact& contact)
{
    DVector2 normal;
    KestrowPhysics::Common::FixedArray2<DVector2> points;
    contact.GetWorldManifold(normal, points);
    normal.Normalize();
    return normal;
}

DVector2 AlongMotion(DVector2 normal, DVector2 velocity)
{
    // Normal (0, 1) with velocity (3, -2) gives -2, so (0, -1) is returned; at rest the normal
    // stays.
    if (DVector2::Dot(velocity, normal) < DFloat::Zero)
        return -normal;
    return normal;
}

} // namespace ContactRules
