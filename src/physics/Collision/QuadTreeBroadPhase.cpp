/*
 * Finds overlapping fixture boxes with a quad tree. The id register owns the elements, while the
 * tree and the move buffer hold plain pointers to them, so an element must leave both before it is
 * erased. Adding a proxy, or moving it out of its fat box, puts it in the move buffer. The next
 * pair update queries the tree with each buffered element's fat box and passes the pairs found to
 * the callback.
 */
#include "physics/Collision/QuadTreeBroadPhase.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "physics/Collision/ReportPairsOnce.h"
#include "physics/Settings.h"

namespace KestrowPhysics::Collision {

// A node splits when a sixth element arrives, down to at most ten levels below the root.
QuadTreeBroadPhase::QuadTreeBroadPhase(const AABB& span) : _quadTree(span, 5, 10) {}

QuadTreeBroadPhase::ProxyElement& QuadTreeBroadPhase::Registered(int proxyId) const
{
    auto it = _idRegister.find(proxyId);
    if (it == _idRegister.end())
        throw std::out_of_range("proxy id " + std::to_string(proxyId) + " is not registered");
    return *it->second;
}

AABB QuadTreeBroadPhase::Fatten(const AABB& aabb)
{
    DVector2 r(Settings::AABBExtension, Settings::AABBExtension);
    return AABB(aabb.LowerBound - r, aabb.UpperBound + r);
}

int QuadTreeBroadPhase::AddProxy(Dynamics::FixtureProxy& proxy)
{
    int proxyId = _currID++;
    // Set before the element is built from the proxy, because queries and pair updates read the id
    // from the element's stored value.
    proxy.ProxyId = proxyId;
    auto node = std::make_unique<ProxyElement>(proxy, Fatten(proxy.AABB));
    ProxyElement* element = node.get();
    _idRegister.emplace(proxyId, std::move(node));
    _quadTree.AddNode(element);
    // A new proxy looks for its partners at the next pair update.
    BufferMove(element);
    return proxyId;
}

void QuadTreeBroadPhase::RemoveProxy(int proxyId)
{
    auto it = _idRegister.find(proxyId);
    if (it == _idRegister.end())
        throw std::out_of_range("proxy id " + std::to_string(proxyId) + " is not registered");
    ProxyElement* element = it->second.get();
    // Both pointers go first, since erasing the register entry destroys the element.
    UnbufferMove(element);
    _quadTree.RemoveNode(element);
    _idRegister.erase(it);
}

void QuadTreeBroadPhase::MoveProxy(int proxyId, const AABB& aabb, const DVector2& displacement)
{
    ProxyElement& element = Registered(proxyId);
    // Nothing to do while the box stays inside its fat box.
    if (element.Span.Contains(aabb))
        return;

    // The new box is also stretched in the direction of travel: a scaled displacement of (-2, 3)
    // lowers the left bound by 2 and raises the upper y bound by 3.
    AABB b = Fatten(aabb);
    DVector2 d = displacement * Settings::AABBMultiplier;
    if (d.x < DFloat(0))
        b.LowerBound.x += d.x;
    else
        b.UpperBound.x += d.x;
    if (d.y < DFloat(0))
        b.LowerBound.y += d.y;
    else
        b.UpperBound.y += d.y;

    element.Value.AABB = b;
    // The span must change before reinsertion, as the tree chooses the quarter by it; removal
    // relies on the parent pointer instead.
    element.Span = b;
    ReinsertNode(&element);
    BufferMove(&element);
}

bool QuadTreeBroadPhase::TestOverlap(int proxyIdA, int proxyIdB)
{
    return AABB::TestOverlap(Registered(proxyIdA).Span, Registered(proxyIdB).Span);
}

void QuadTreeBroadPhase::PairBufferQueryCallback(int proxyId, int baseId)
{
    // A proxy does not pair with itself.
    if (proxyId == baseId)
        return;
    // Two moved proxies can find each other: 7 finding 3 and 3 finding 7 both give (3, 7), so the
    // duplicates compare equal.
    Pair p;
    p.ProxyIdA = std::min(proxyId, baseId);
    p.ProxyIdB = std::max(proxyId, baseId);
    _pairBuffer.push_back(p);
}

void QuadTreeBroadPhase::UpdatePairs(const BroadphaseDelegate& callback)
{
    _pairBuffer.clear();
    for (ProxyElement* moved : _moveBuffer) {
        int baseId = moved->Value.ProxyId;
        _quadTree.QueryAABB(
            [this, baseId](ProxyElement* other) {
                PairBufferQueryCallback(other->Value.ProxyId, baseId);
                return true;
            },
            moved->Span);
    }
    // Emptied before the callbacks run, so a proxy buffered by one of them waits for the next
    // update.
    _moveBuffer.clear();

    ReportPairsOnce(
        _pairBuffer, [this](int id) { return GetProxy(id); }, callback);
}

void QuadTreeBroadPhase::Query(const std::function<bool(int)>& callback, const AABB& aabb)
{
    _quadTree.QueryAABB([&callback](ProxyElement* element) { return callback(element->Value.ProxyId); }, aabb);
}

void QuadTreeBroadPhase::RayCast(const std::function<DFloat(const RayCastInput&, int)>& callback,
                                 const RayCastInput& input)
{
    _quadTree.RayCast([&callback](const RayCastInput& subInput,
                                  ProxyElement* element) { return callback(subInput, element->Value.ProxyId); },
                      input);
}

void QuadTreeBroadPhase::ReconstructTree()
{
    _quadTree.Clear();
    for (auto& [id, element] : _idRegister)
        _quadTree.AddNode(element.get());
}

void QuadTreeBroadPhase::ReinsertNode(ProxyElement* node)
{
    _quadTree.RemoveNode(node);
    _quadTree.AddNode(node);
    // Removal leaves empty quarters split, so the tree is rebuilt once the count of reinsertions
    // exceeds the threshold.
    if (++_treeMoveNum > TreeUpdateThresh) {
        ReconstructTree();
        _treeMoveNum = 0;
    }
}

void QuadTreeBroadPhase::UnbufferMove(ProxyElement* node)
{
    _moveBuffer.erase(std::remove(_moveBuffer.begin(), _moveBuffer.end(), node), _moveBuffer.end());
}

} // namespace KestrowPhysics::Collision
