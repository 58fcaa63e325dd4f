#include "battle/elements/Element.h"

#include "battle/StateTrace.h"

void Element::AddToTrace(StateTrace& trace) const { trace.Field("id", m_id); }
