#pragma once

#include <map>
#include <memory>
#include <vector>

#include "physics/Collision/IBroadPhase.h"
#include "physics/Collision/Pair.h"
#include "physics/Collision/QuadTree.h"

namespace KestrowPhysics::Collision {

// A broad phase on a quad tree over a fixed span: fat boxes as in the
// dynamic tree, re-inserted when a box leaves its fat box, and the whole
// tree rebuilt after TreeUpdateThresh such moves. Pairs are reported sorted
// and each once, like the dynamic tree's broad phase.
class QuadTreeBroadPhase : public IBroadPhase {
public:
    static constexpr int TreeUpdateThresh = 10000;

    // A root over the span, with MaxBucket 5 and MaxDepth 10.
    explicit QuadTreeBroadPhase(const AABB& span);

    int ProxyCount() const override { return static_cast<int>(_idRegister.size()); }
    void UpdatePairs(const BroadphaseDelegate& callback) override;
    bool TestOverlap(int proxyIdA, int proxyIdB) override;
    int AddProxy(Dynamics::FixtureProxy& proxy) override;
    void RemoveProxy(int proxyId) override;
    void MoveProxy(int proxyId, const AABB& aabb, const DVector2& displacement) override;
    Dynamics::FixtureProxy GetProxy(int proxyId) override { return Registered(proxyId).Value; }
    void TouchProxy(int proxyId) override { BufferMove(&Registered(proxyId)); }
    void GetFatAABB(int proxyId, AABB& aabb) override { aabb = Registered(proxyId).Span; }
    void Query(const std::function<bool(int)>& callback, const AABB& aabb) override;
    void RayCast(const std::function<DFloat(const RayCastInput&, int)>& callback, const RayCastInput& input) override;

    const QuadTree<Dynamics::FixtureProxy>& Tree() const { return _quadTree; }

private:
    using ProxyElement = Element<Dynamics::FixtureProxy>;

    // The registered element of a proxy id; std::out_of_range when unknown.
    ProxyElement& Registered(int proxyId) const;
    static AABB Fatten(const AABB& aabb);
    void PairBufferQueryCallback(int proxyId, int baseId);
    void ReconstructTree();
    void ReinsertNode(ProxyElement* node);
    void BufferMove(ProxyElement* node) { _moveBuffer.push_back(node); }
    void UnbufferMove(ProxyElement* node);

    int _currID = 0;
    // Proxy id to its element; ids only grow, so the order is the order of
    // addition.
    std::map<int, std::unique_ptr<ProxyElement>> _idRegister;
    std::vector<ProxyElement*> _moveBuffer;
    std::vector<Pair> _pairBuffer;
    QuadTree<Dynamics::FixtureProxy> _quadTree;
    int _treeMoveNum = 0;
};

} // namespace KestrowPhysics::Collision
