#include "physics/Collision/DynamicTreeBroadPhase.h"

#include <algorithm>

#include "physics/Collision/ReportPairsOnce.h"
#include "physics/Dynamics/Body.h"
#include "physics/Dynamics/Fixture.h"

namespace KestrowPhysics::Collision {

DynamicTreeBroadPhase::DynamicTreeBroadPhase()
{
    _moveBuffer.reserve(16);
    _pairBuffer.reserve(16);
}

int DynamicTreeBroadPhase::AddProxy(Dynamics::FixtureProxy& proxy)
{
    int proxyId = _tree.AddProxy(proxy.AABB, proxy);
    ++_proxyCount;
    BufferMove(proxyId);
    return proxyId;
}

void DynamicTreeBroadPhase::RemoveProxy(int proxyId)
{
    UnBufferMove(proxyId);
    --_proxyCount;
    _tree.RemoveProxy(proxyId);
}

void DynamicTreeBroadPhase::MoveProxy(int proxyId, const AABB& aabb, const DVector2& displacement)
{
    if (_tree.MoveProxy(proxyId, aabb, displacement))
        BufferMove(proxyId);
}

void DynamicTreeBroadPhase::BufferMove(int proxyId) { _moveBuffer.push_back(proxyId); }

void DynamicTreeBroadPhase::UnBufferMove(int proxyId)
{
    for (int& entry : _moveBuffer) {
        if (entry == proxyId)
            entry = NullProxy;
    }
}

void DynamicTreeBroadPhase::UpdatePairs(const BroadphaseDelegate& callback)
{
    _pairBuffer.clear();

    // Collect the partners of every moved proxy (removed ones are -1). The
    // pairs are sorted below, so the order in which the queries find them
    // does not matter, and the queries run side by side.
    _moveBuffer.erase(std::remove(_moveBuffer.begin(), _moveBuffer.end(), NullProxy), _moveBuffer.end());
    _tree.QueryEach(
        _moveBuffer.size(), [this](std::size_t i) { return _tree.FatAABB(_moveBuffer[i]); },
        [this](std::size_t i, int proxyId) {
            const int queryProxyId = _moveBuffer[i];
            // A proxy does not pair with itself.
            if (proxyId == queryProxyId)
                return;
            Pair pair;
            pair.ProxyIdA = proxyId < queryProxyId ? proxyId : queryProxyId;
            pair.ProxyIdB = proxyId < queryProxyId ? queryProxyId : proxyId;
            _pairBuffer.push_back(pair);
        });
    _moveBuffer.clear();

    // Pairs that already have a contact (most of them) are skipped without
    // reading their proxies. For the others the pair handler reads both
    // proxies, their fixtures, the fixtures' bodies and proxy records and the
    // heads of the bodies' contact lists, all scattered over memory: fetch
    // them in stages a few pairs ahead.
    auto known = [this](const Pair& pair) {
        return _knownPairs != nullptr && _knownPairs->Contains(pair.ProxyIdA, pair.ProxyIdB);
    };
    auto ahead = [this, &known](const Pair& pair, int distance) {
        if (known(pair))
            return;
        const Dynamics::FixtureProxy* proxyA = _tree.UserDataAt(pair.ProxyIdA);
        const Dynamics::FixtureProxy* proxyB = _tree.UserDataAt(pair.ProxyIdB);
        if (proxyA == nullptr || proxyB == nullptr)
            return;
        if (distance == 8) {
            __builtin_prefetch(proxyA);
            __builtin_prefetch(proxyB);
            return;
        }
        const Dynamics::Fixture* fixtureA = proxyA->Fixture;
        const Dynamics::Fixture* fixtureB = proxyB->Fixture;
        if (fixtureA == nullptr || fixtureB == nullptr)
            return;
        if (distance == 4) {
            __builtin_prefetch(fixtureA);
            __builtin_prefetch(fixtureB);
            return;
        }
        const Dynamics::Body* bodyA = fixtureA->Body();
        const Dynamics::Body* bodyB = fixtureB->Body();
        if (bodyA == nullptr || bodyB == nullptr)
            return;
        if (distance == 2) {
            __builtin_prefetch(bodyA);
            __builtin_prefetch(bodyB);
            __builtin_prefetch(fixtureA->Proxies.data());
            __builtin_prefetch(fixtureB->Proxies.data());
            return;
        }
        if (bodyA->ContactList != nullptr)
            __builtin_prefetch(bodyA->ContactList);
        if (bodyB->ContactList != nullptr)
            __builtin_prefetch(bodyB->ContactList);
    };
    ReportPairsOnce(
        _pairBuffer, [this](int id) { return _tree.GetUserData(id); }, callback, ahead, known);
}

void DynamicTreeBroadPhase::Query(const std::function<bool(int)>& callback, const AABB& aabb)
{
    _tree.Query(callback, aabb);
}

void DynamicTreeBroadPhase::RayCast(const std::function<DFloat(const RayCastInput&, int)>& callback,
                                    const RayCastInput& input)
{
    _tree.RayCast(callback, input);
}

} // namespace KestrowPhysics::Collision
