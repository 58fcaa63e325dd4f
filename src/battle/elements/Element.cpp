#include "battle/elements/Element.h"

#include "battle/StateTrace.h"
#include "physics/Common/FixedArray.h"
#include "physics/Dynamics/Body.h"
#include "physics/Dynamics/Contacts/Contact.h"

void Element::AddToTrace(StateTrace& trace) const { trace.Field("id", m_id); }

DVector2 Element::getNormal(KestrowPhysics::Dynamics::Fixture* self, KestrowPhysics::Dynamics::Fixture*,
                            KestrowPhysics::Dynamics::Contacts::Contact* contact)
{
    DVector2 normal;
    KestrowPhysics::Common::FixedArray2<DVector2> points;
    contact->GetWorldManifold(normal, points);
    normal.Normalize();
    // The manifold's normal points from fixture A to fixture B.
    if (contact->FixtureA == self)
        normal = -normal;
    return normal;
}

void Element::revertCollision(KestrowPhysics::Dynamics::Body* body, DVector2 normal, DVector2, DFloat penetration,
                              DFloat elasticity)
{
    const DVector2 velocity = body->LinearVelocity();
    const DFloat along = DVector2::Dot(normal, velocity);
    // Only a body moving into the element bounces; elasticity 1 mirrors the
    // normal part of its velocity, 0 removes it.
    if (along < DFloat::Zero)
        body->SetLinearVelocity(normal * (DFloat::Abs(along) * (DFloat::One + elasticity)) + velocity);
    if (penetration > PosRepairLimit)
        body->SetPosition(body->Position() + (normal * penetration) * DFloat::FromRaw(19660));
}
