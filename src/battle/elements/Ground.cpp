#include "battle/elements/Ground.h"

#include "battle/StateTrace.h"
#include "engine/GameObject.h"

void Ground::OnInit()
{
    gameObject()->SetTag("Ground");
    if (body)
        body->additionInfo = KestrowPhysics::Common::UserObject::Of(this);
    csv = CSV_c_elem_ground::FindData(groundId);
    if (!csv)
        csv = CSV_c_elem_ground::FindData(1);
}

void Ground::AddToTrace(StateTrace& trace) const
{
    SElement::AddToTrace(trace);
    trace.Field("groundId", groundId);
}
