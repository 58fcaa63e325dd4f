/*
 * Tries the child index kept in the node's context before falling back to the base class's
 * weighted draw.
 */
#include "ai/bt/BTWeightedNonPrioritizedSelector.h"

namespace BT {

bool BTWeightedNonPrioritizedSelector::OnEvaluate(BTWorkingData& wData)
{
    auto& ctx = GetContext<BTPrioritizedSelectorContext>(wData);
    if (IsIndexValid(ctx.currentSelectedIndex) && ChildNode(ctx.currentSelectedIndex).Evaluate(wData)) {
        return true;
    }
    return BTWeightedPrioritizedSelector::OnEvaluate(wData);
}

} // namespace BT
