/*
 * Writes a bot's working data to the state trace, its own points and ceiling line first, then the
 * base class's part.
 */
#include "ai/AIEntityWorkingData.h"

#include "battle/StateTrace.h"

void AIEntityWorkingData::AddToTrace(StateTrace& trace) const
{
    trace.Field("from", from);
    trace.Field("to", to);
    trace.Field("ceilLine", ceilLine);
    BT::BTWorkingData::AddToTrace(trace);
}
