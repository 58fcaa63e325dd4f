/*
 * Picks one child by weighted chance: the children that pass evaluation are gathered with their
 * weights, and one random number is walked down through them. The result is left in the selector
 * context as currentSelectedIndex.
 */
#include "ai/bt/BTWeightedPrioritizedSelector.h"

#include "engine/Random.h"

namespace BT {

BTWeightedPrioritizedSelector& BTWeightedPrioritizedSelector::AddWeightedChild(std::shared_ptr<BTNodeBase> node,
                                                                               std::int32_t weight)
{
    AddChild(std::move(node));
    _weights.push_back(weight);
    return *this;
}

bool BTWeightedPrioritizedSelector::OnEvaluate(BTWorkingData& wData)
{
    std::vector<std::int32_t> candidates;
    std::int32_t sum = 0;
    const std::int32_t childCount = GetChildCount();
    for (std::int32_t i = 0; i < childCount; ++i) {
        // at(): a child added without a weight is a fault of the tree.
        const std::int32_t weight = _weights.at(static_cast<std::size_t>(i));
        if (weight > 0 && ChildNode(i).Evaluate(wData)) {
            candidates.push_back(i);
            sum += weight;
        }
    }
    if (candidates.empty()) {
        return false;
    }
    // With candidates weighing 2 and 3, sum is 5: r of 0 or 1 picks the first, 2 to 4 the second.
    std::int32_t r = Engine::Random::Range(0, sum);
    for (const std::int32_t index : candidates) {
        const std::int32_t weight = _weights[static_cast<std::size_t>(index)];
        if (r < weight) {
            GetContext<BTPrioritizedSelectorContext>(wData).currentSelectedIndex = index;
            return true;
        }
        r -= weight;
    }
    // Reached only when r is not below sum; the context then keeps its former index.
    return false;
}

} // namespace BT
