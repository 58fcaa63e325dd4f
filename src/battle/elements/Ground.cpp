#include "battle/elements/Ground.h"

#include "battle/StateTrace.h"
#include "engine/GameObject.h"

void Ground::OnAwake()
{
    SElement::OnAwake();
    if (body) {
        body->gameObject()->SetTag("Ground");
        // Stored as a Ground, so that the collision part finds moving grounds
        // the same way.
        body->additionInfo = KestrowPhysics::Common::UserObject::Of(static_cast<Ground*>(this));
    }
    csv = CSV_c_elem_ground::FindData(groundId);
    if (!csv)
        csv = CSV_c_elem_ground::FindData(1);
}

void Ground::AddToTrace(StateTrace& trace) const
{
    SElement::AddToTrace(trace);
    trace.Field("groundId", groundId);
}
