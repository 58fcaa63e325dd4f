#pragma once

#include <vector>

#include "physics/Collision/DynamicTree.h"
#include "physics/Collision/IBroadPhase.h"
#include "physics/Collision/Pair.h"

namespace KestrowPhysics::Collision {

// The world's broad phase: a dynamic tree of fat boxes, a buffer of the
// proxies moved since the last pair search, and the sorted, de-duplicated
// pair list that fixes the order in which new contacts are created.
class DynamicTreeBroadPhase : public IBroadPhase {
public:
    static constexpr int NullProxy = -1;

    DynamicTreeBroadPhase();

    int ProxyCount() const override { return _proxyCount; }
    void UpdatePairs(const BroadphaseDelegate& callback) override;
    bool TestOverlap(int proxyIdA, int proxyIdB) override { return FatBoxesOverlap(proxyIdA, proxyIdB); }
    bool FatBoxesOverlap(int proxyIdA, int proxyIdB) const
    {
        return AABB::TestOverlap(_tree.FatAABB(proxyIdA), _tree.FatAABB(proxyIdB));
    }
    int AddProxy(Dynamics::FixtureProxy& proxy) override;
    void RemoveProxy(int proxyId) override;
    void MoveProxy(int proxyId, const AABB& aabb, const DVector2& displacement) override;
    Dynamics::FixtureProxy GetProxy(int proxyId) override { return _tree.GetUserData(proxyId); }
    void TouchProxy(int proxyId) override { BufferMove(proxyId); }
    void GetFatAABB(int proxyId, AABB& aabb) override { _tree.GetFatAABB(proxyId, aabb); }
    void Query(const std::function<bool(int)>& callback, const AABB& aabb) override;
    void RayCast(const std::function<DFloat(const RayCastInput&, int)>& callback, const RayCastInput& input) override;
    void SetKnownPairs(const ProxyPairSet* pairs) override { _knownPairs = pairs; }

    int TreeHeight() const { return _tree.GetHeight(); }
    // Where a proxy's node lies, for fetching ahead (not checked).
    const void* ProxyNodeAddress(int proxyId) const { return _tree.NodeAddress(proxyId); }
    const DynamicTree<Dynamics::FixtureProxy>& Tree() const { return _tree; }

    // Read access for tests: the move buffer in use.
    const std::vector<int>& MoveBuffer() const { return _moveBuffer; }

private:
    void BufferMove(int proxyId);
    void UnBufferMove(int proxyId);

    std::vector<int> _moveBuffer;
    std::vector<Pair> _pairBuffer;
    int _proxyCount = 0;
    const ProxyPairSet* _knownPairs = nullptr;
    DynamicTree<Dynamics::FixtureProxy> _tree;
};

} // namespace KestrowPhysics::Collision
