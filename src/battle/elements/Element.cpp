#include "battle/elements/Element.h"

#include "battle/StateTrace.h"

void Element::AddToTrace(StateTrace& trace) const { trace.Field("id", m_id); }

DVector2 Element::getNormal(KestrowPhysics::Dynamics::Fixture*, KestrowPhysics::Dynamics::Fixture*,
                            KestrowPhysics::Dynamics::Contacts::Contact*)
{
    return {};
}

void Element::revertCollision(KestrowPhysics::Dynamics::Body*, DVector2, DVector2, DFloat, DFloat) {}
