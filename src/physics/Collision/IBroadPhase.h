#pragma once

#include <functional>

#include "physics/Collision/AABB.h"
#include "physics/Collision/ProxyPairSet.h"
#include "physics/Collision/RayCastInput.h"
#include "physics/Dynamics/FixtureProxy.h"

namespace KestrowPhysics::Collision {

// Receives each new pair of proxies (the stored proxy values).
using BroadphaseDelegate = std::function<void(Dynamics::FixtureProxy&, Dynamics::FixtureProxy&)>;

// The broad phase of the collision world: keeps one box per fixture child
// and reports the pairs whose boxes overlap.
class IBroadPhase {
public:
    virtual ~IBroadPhase() = default;

    virtual int ProxyCount() const = 0;
    virtual void UpdatePairs(const BroadphaseDelegate& callback) = 0;
    virtual bool TestOverlap(int proxyIdA, int proxyIdB) = 0;
    virtual int AddProxy(Dynamics::FixtureProxy& proxy) = 0;
    virtual void RemoveProxy(int proxyId) = 0;
    virtual void MoveProxy(int proxyId, const AABB& aabb, const DVector2& displacement) = 0;
    virtual Dynamics::FixtureProxy GetProxy(int proxyId) = 0;
    virtual void TouchProxy(int proxyId) = 0;
    virtual void GetFatAABB(int proxyId, AABB& aabb) = 0;
    virtual void Query(const std::function<bool(int)>& callback, const AABB& aabb) = 0;
    virtual void RayCast(const std::function<DFloat(const RayCastInput&, int)>& callback,
                         const RayCastInput& input) = 0;

    // The pairs of proxies that already have a contact, kept by the contact
    // manager: a broad phase may skip reporting them, since the pair handler
    // returns at once for such a pair. Ignoring it is always correct.
    virtual void SetKnownPairs(const ProxyPairSet* /*pairs*/) {}
};

} // namespace KestrowPhysics::Collision
