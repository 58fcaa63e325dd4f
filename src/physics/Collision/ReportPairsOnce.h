#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "physics/Collision/IBroadPhase.h"
#include "physics/Collision/Pair.h"

namespace KestrowPhysics::Collision {

// Sorts the collected pairs and hands each distinct one to the callback
// once, in ascending order; `proxyOf` maps a proxy id to its fixture proxy.
// Shared by the broad phases so they report pairs in the same order.
//
// Two pairs that compare equal are the same two ids, so any sort gives the
// sequence that the stable insertion sort of Sorter gives; std::sort keeps
// the cost at n log n where the insertion sort is quadratic in the moves of
// a step.
template <typename ProxyOf>
void ReportPairsOnce(std::vector<Pair>& pairs, ProxyOf&& proxyOf, const BroadphaseDelegate& callback)
{
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
        return a.ProxyIdA != b.ProxyIdA ? a.ProxyIdA < b.ProxyIdA : a.ProxyIdB < b.ProxyIdB;
    });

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
