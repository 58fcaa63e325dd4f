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
//
// `ahead(pair, distance)` is told of the pairs 8, 4, 2 and 1 places ahead of
// the one being reported, so that a broad phase can fetch what reporting them
// will read; it must not change anything. `known(pair)`, asked just before a
// pair would be reported, may skip a pair for which the callback is known to
// do nothing (one that already has a contact); it is asked at that moment
// because an earlier callback may have changed the answer.
template <typename ProxyOf, typename Ahead, typename Known>
void ReportPairsOnce(std::vector<Pair>& pairs, ProxyOf&& proxyOf, const BroadphaseDelegate& callback, Ahead&& ahead,
                     Known&& known)
{
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
        return a.ProxyIdA != b.ProxyIdA ? a.ProxyIdA < b.ProxyIdA : a.ProxyIdB < b.ProxyIdB;
    });

    const std::size_t count = pairs.size();
    std::size_t i = 0;
    while (i < count) {
        for (std::size_t distance : {8, 4, 2, 1}) {
            if (i + distance < count)
                ahead(pairs[i + distance], static_cast<int>(distance));
        }
        const Pair primaryPair = pairs[i];
        if (!known(primaryPair)) {
            Dynamics::FixtureProxy userDataA = proxyOf(primaryPair.ProxyIdA);
            Dynamics::FixtureProxy userDataB = proxyOf(primaryPair.ProxyIdB);
            callback(userDataA, userDataB);
        }
        ++i;
        while (i < pairs.size() && pairs[i].ProxyIdA == primaryPair.ProxyIdA &&
               pairs[i].ProxyIdB == primaryPair.ProxyIdB)
            ++i;
    }
}

template <typename ProxyOf>
void ReportPairsOnce(std::vector<Pair>& pairs, ProxyOf&& proxyOf, const BroadphaseDelegate& callback)
{
    ReportPairsOnce(
        pairs, proxyOf, callback, [](const Pair&, int) {}, [](const Pair&) { return false; });
}

} // namespace KestrowPhysics::Collision
