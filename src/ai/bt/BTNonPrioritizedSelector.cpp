/*
 * Asks the current child first, so an earlier sibling cannot displace it while it evaluates true;
 * otherwise the scan restarts at child 0.
 */
#include "ai/bt/BTNonPrioritizedSelector.h"

namespace BT {

bool BTNonPrioritizedSelector::OnEvaluate(BTWorkingData& wData)
{
    auto& ctx = GetContext<BTPrioritizedSelectorContext>(wData);
    if (IsIndexValid(ctx.currentSelectedIndex) && ChildNode(ctx.currentSelectedIndex).Evaluate(wData)) {
        return true;
    }
    return BTPrioritizedSelector::OnEvaluate(wData);
}

} // namespace BT
