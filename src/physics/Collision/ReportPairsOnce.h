#pragma once

#include <cstddef>
#include <vector>

#include "physics/Collision/IBroadPhase.h"
#include "physics/Collision/Pair.h"
#include "physics/Collision/Sorter.h"

namespace KestrowPhysics::Collision {

// Sorts the collected pairs and hands each distinct one to the callback
// once, in ascending order; `proxyOf` maps a proxy id to its fixture proxy.
// Shared by the broad phases so they report pairs in the same order.
template <typename ProxyOf>
void ReportPairsOnce(std::vector<Pair>& pairs, ProxyOf&& proxyOf, const BroadphaseDelegate& callback)
{
    const int pairCount = static_cast<int>(pairs.size());
    if (pairCount > 0)
        Sorter::Sort(pairs, 0, pairCount);

    std::size_t i = 0;
    while (i < pairs.size()) {
        const Pair primaryPair = pairs[i];
        Dynamics::FixtureProxy userDataA = proxyOf(primaryPair.ProxyIdA);
        Dynamics::FixtureProxy userDataB = proxyOf(primaryPair.ProxyIdB);
        callback(userDataA, userDataB);
        ++i;
        while (i < pairs.size() && pairs[i].ProxyIdA == primaryPair.ProxyIdA &&
               pairs[i].ProxyIdB == primaryPair.ProxyIdB)
            ++i;
    }
}

} // namespace KestrowPhysics::Collision
