/*
 * Walks the context map once, opening a numbered trace scope around what each context writes about
 * itself.
 */
#include "ai/bt/BTWorkingData.h"

#include "battle/StateTrace.h"

namespace BT {

void BTWorkingData::AddToTrace(StateTrace& trace) const
{
    std::uint64_t index = 0;
    for (const auto& [key, ctx] : _context) {
        StateTrace::Scope scope(trace, StateTrace::Indexed("context", index));
        ctx->AddToTrace(trace);
        ++index;
    }
}

} // namespace BT
