#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Errors.h"
#include "physics/Collision/TreeNode.h"
#include "physics/Common/MathUtils.h"
#include "physics/Settings.h"

namespace KestrowPhysics::Collision {

// A bounding-volume tree over fat boxes: each proxy's box grown by a margin
// (and stretched along its motion when it moves), so that small movements
// leave the tree untouched. A proxy id is the id of its leaf node; leaves and
// inner nodes share one pool and one free list. Which ids the proxies get
// depends only on the order of additions and removals, not on the tree's
// shape: removing a leaf frees its parent and then the leaf, so the next
// insertion takes the leaf's id back and then the parent's; moving a leaf
// frees its parent and takes it straight back; rotations allocate nothing.
// The shape only decides how fast queries are and in which order they meet
// the leaves.
template <typename T>
class DynamicTree {
public:
    static constexpr int NullNode = -1;
    // After an insertion, the lowest ancestors that may rotate for smaller
    // boxes, and the height difference of two children beyond which a node
    // is rebalanced by height.
    static constexpr int RotatedLevels = 6;
    static constexpr int MaxImbalance = 8;

    DynamicTree()
    {
        _root = NullNode;
        _nodeCapacity = 16;
        _nodeCount = 0;
        _nodes.resize(static_cast<std::size_t>(_nodeCapacity));
        _userData.resize(static_cast<std::size_t>(_nodeCapacity));
        for (int i = 0; i < _nodeCapacity - 1; ++i)
            _nodes[i].ParentOrNext = i + 1;
        _nodes[_nodeCapacity - 1].ParentOrNext = NullNode;
        _freeList = 0;
        _stack.resize(256);
    }

    // Not provided: the tree's height is GetHeight().
    int TreeHeight() const { throw NotImplementedError("DynamicTree.TreeHeight"); }
    void SetTreeHeight(int) { throw NotImplementedError("DynamicTree.TreeHeight"); }

    int AddProxy(const AABB& aabb, const T& userData)
    {
        int proxyId = AllocateNode();
        DVector2 r(Settings::AABBExtension, Settings::AABBExtension);
        _nodes[proxyId].AABB.LowerBound = aabb.LowerBound - r;
        _nodes[proxyId].AABB.UpperBound = aabb.UpperBound + r;
        _userData[static_cast<std::size_t>(proxyId)] = userData;
        _nodes[proxyId].Height = 0;
        InsertLeaf(proxyId);
        return proxyId;
    }

    void RemoveProxy(int proxyId)
    {
        RemoveLeaf(proxyId);
        FreeNode(proxyId);
    }

    // Re-inserts the proxy when its box left the fat box; true when the tree changed.
    bool MoveProxy(int proxyId, const AABB& aabb, const DVector2& displacement)
    {
        if (Node(proxyId).AABB.Contains(aabb))
            return false;
        RemoveLeaf(proxyId);

        AABB b = aabb;
        DVector2 r(Settings::AABBExtension, Settings::AABBExtension);
        b.LowerBound = b.LowerBound - r;
        b.UpperBound = b.UpperBound + r;

        DVector2 d = displacement * Settings::AABBMultiplier;
        DFloat zero;
        if (d.x < zero)
            b.LowerBound.x = b.LowerBound.x + d.x;
        else
            b.UpperBound.x = b.UpperBound.x + d.x;
        if (d.y < zero)
            b.LowerBound.y = b.LowerBound.y + d.y;
        else
            b.UpperBound.y = b.UpperBound.y + d.y;

        _nodes[proxyId].AABB = b;
        InsertLeaf(proxyId);
        return true;
    }

    // The stored value of a node without the range check, or nullptr for
    // an id outside the pool (for fetching ahead).
    const T* UserDataAt(int proxyId) const
    {
        if (proxyId < 0 || proxyId >= _nodeCapacity)
            return nullptr;
        return &_userData[static_cast<std::size_t>(proxyId)];
    }

    // A node's address without the range check, for fetching ahead.
    const TreeNode<T>* NodeAddress(int id) const { return _nodes.data() + id; }

    const T& GetUserData(int proxyId) const
    {
        Node(proxyId); // range check
        return _userData[static_cast<std::size_t>(proxyId)];
    }
    void GetFatAABB(int proxyId, AABB& fatAABB) const { fatAABB = Node(proxyId).AABB; }
    const AABB& FatAABB(int proxyId) const { return Node(proxyId).AABB; }

    int GetHeight() const { return _root == NullNode ? 0 : _nodes[_root].Height; }

    // Calls callback(proxyId) for every leaf whose fat box overlaps aabb
    // (touching counts); false from the callback ends the query. Child2 is
    // visited before Child1.
    template <typename Callback>
    void Query(Callback&& callback, const AABB& aabb)
    {
        // The stack only grows: a tree of n leaves needs at most its height
        // plus one entries.
        int* stack = _stack.data();
        std::size_t capacity = _stack.size();
        std::size_t count = 0;
        stack[count++] = _root;
        const TreeNode<T>* nodes = _nodes.data();
        while (count > 0) {
            int nodeId = stack[--count];
            if (nodeId == NullNode)
                continue;
            const TreeNode<T>& node = nodes[nodeId];
            if (AABB::TestOverlap(node.AABB, aabb)) {
                if (node.IsLeaf()) {
                    if (!callback(nodeId))
                        return;
                    // The callback may have changed the tree.
                    nodes = _nodes.data();
                } else {
                    if (count + 2 > capacity) {
                        _stack.resize(capacity * 2);
                        stack = _stack.data();
                        capacity = _stack.size();
                    }
                    stack[count++] = node.Child1;
                    stack[count++] = node.Child2;
                }
            }
        }
    }

    // Queries several boxes at once: boxOf(i) gives box i (of count), and
    // callback(i, proxyId) hears of every leaf whose fat box overlaps box i
    // (touching counts). The walks of Lanes boxes take turns, a node each,
    // and fetch the children they will visit, so that their memory loads
    // overlap instead of waiting for one another. The order of the calls
    // is fixed but follows no rule a caller may rely on; the callback must
    // not change the tree.
    template <typename BoxOf, typename Callback>
    void QueryEach(std::size_t count, BoxOf&& boxOf, Callback&& callback)
    {
        if (_root == NullNode)
            return;
        struct Lane {
            std::size_t query = 0;
            AABB box;
            bool active = false;
        };
        Lane lanes[Lanes];
        std::size_t next = 0;
        std::size_t active = 0;
        auto start = [&](std::size_t lane) {
            lanes[lane].active = next < count;
            if (!lanes[lane].active)
                return;
            lanes[lane].query = next;
            lanes[lane].box = boxOf(next);
            ++next;
            _laneStacks[lane].clear();
            _laneStacks[lane].push_back(_root);
            ++active;
        };
        for (std::size_t lane = 0; lane < Lanes; ++lane)
            start(lane);
        const TreeNode<T>* nodes = _nodes.data();
        while (active > 0) {
            for (std::size_t lane = 0; lane < Lanes; ++lane) {
                if (!lanes[lane].active)
                    continue;
                std::vector<int>& stack = _laneStacks[lane];
                if (stack.empty()) {
                    --active;
                    start(lane);
                    continue;
                }
                const int nodeId = stack.back();
                stack.pop_back();
                const TreeNode<T>& node = nodes[nodeId];
                if (!AABB::TestOverlap(node.AABB, lanes[lane].box))
                    continue;
                if (node.IsLeaf()) {
                    callback(lanes[lane].query, nodeId);
                } else {
                    stack.push_back(node.Child1);
                    stack.push_back(node.Child2);
                    __builtin_prefetch(nodes + node.Child1);
                    __builtin_prefetch(nodes + node.Child2);
                }
            }
        }
    }

    // callback(input, proxyId) returns the new maximum fraction: 0 ends the
    // cast, a positive value shortens the segment, a negative one is ignored.
    template <typename Callback>
    void RayCast(Callback&& callback, const RayCastInput& input)
    {
        DVector2 p1 = input.Point1;
        DVector2 p2 = input.Point2;
        DVector2 r = p2 - p1;
        r.Normalize();
        DVector2 v = Common::MathUtils::Cross(DFloat(1), r);
        DVector2 absV = Common::MathUtils::Abs(v);
        DFloat maxFraction = input.MaxFraction;

        AABB segmentAABB;
        {
            DVector2 t = p1 + (p2 - p1) * maxFraction;
            segmentAABB.LowerBound = DVector2::Min(p1, t);
            segmentAABB.UpperBound = DVector2::Max(p1, t);
        }

        std::vector<int> stack;
        stack.push_back(_root);
        while (!stack.empty()) {
            int nodeId = stack.back();
            stack.pop_back();
            if (nodeId == NullNode)
                continue;
            const TreeNode<T>& node = _nodes[nodeId];
            if (!AABB::TestOverlap(node.AABB, segmentAABB))
                continue;
            DVector2 c = node.AABB.Center();
            DVector2 h = node.AABB.Extents();
            DFloat separation = DFloat::Abs(DVector2::Dot(v, p1 - c)) - DVector2::Dot(absV, h);
            if (separation > DFloat(0))
                continue;
            if (node.IsLeaf()) {
                RayCastInput subInput;
                subInput.Point1 = input.Point1;
                subInput.Point2 = input.Point2;
                subInput.MaxFraction = maxFraction;
                DFloat value = callback(subInput, nodeId);
                if (value == DFloat(0))
                    return;
                if (value > DFloat(0)) {
                    maxFraction = value;
                    DVector2 t = p1 + (p2 - p1) * maxFraction;
                    segmentAABB.LowerBound = DVector2::Min(p1, t);
                    segmentAABB.UpperBound = DVector2::Max(p1, t);
                }
            } else {
                stack.push_back(node.Child1);
                stack.push_back(node.Child2);
            }
        }
    }

    // Diagnostics (not used by the world).
    int CountLeaves(int nodeId) const
    {
        if (nodeId == NullNode)
            return 0;
        const TreeNode<T>& node = Node(nodeId);
        if (node.IsLeaf())
            return 1;
        return CountLeaves(node.Child1) + CountLeaves(node.Child2);
    }

    DFloat GetAreaRatio() const
    {
        if (_root == NullNode)
            return DFloat(0);
        DFloat rootArea = _nodes[_root].AABB.Perimeter();
        DFloat totalArea(0);
        for (int i = 0; i < _nodeCapacity; ++i) {
            if (_nodes[i].Height < 0)
                continue;
            totalArea = totalArea + _nodes[i].AABB.Perimeter();
        }
        return totalArea / rootArea;
    }

    int ComputeHeight() const { return ComputeHeight(_root); }
    int ComputeHeight(int nodeId) const
    {
        if (nodeId == NullNode)
            return 0;
        const TreeNode<T>& node = Node(nodeId);
        if (node.IsLeaf())
            return 0;
        int h1 = ComputeHeight(node.Child1);
        int h2 = ComputeHeight(node.Child2);
        return 1 + (h1 > h2 ? h1 : h2);
    }

    // Checks the structure and the cached heights and boxes; true when sound.
    bool Validate() const
    {
        if (!ValidateStructure(_root) || !ValidateMetrics(_root))
            return false;
        int freeCount = 0;
        for (int freeIndex = _freeList; freeIndex != NullNode; freeIndex = _nodes[freeIndex].ParentOrNext) {
            if (freeIndex < 0 || freeIndex >= _nodeCapacity || ++freeCount > _nodeCapacity)
                return false;
        }
        return GetHeight() == ComputeHeight() && _nodeCount + freeCount == _nodeCapacity;
    }

    bool ValidateStructure(int index) const
    {
        if (index == NullNode)
            return true;
        if (index == _root && _nodes[index].ParentOrNext != NullNode)
            return false;
        const TreeNode<T>& node = Node(index);
        if (node.IsLeaf())
            return node.Child2 == NullNode && node.Height == 0;
        int child1 = node.Child1;
        int child2 = node.Child2;
        if (child1 < 0 || child1 >= _nodeCapacity || child2 < 0 || child2 >= _nodeCapacity)
            return false;
        if (_nodes[child1].ParentOrNext != index || _nodes[child2].ParentOrNext != index)
            return false;
        return ValidateStructure(child1) && ValidateStructure(child2);
    }

    bool ValidateMetrics(int index) const
    {
        if (index == NullNode)
            return true;
        const TreeNode<T>& node = Node(index);
        if (node.IsLeaf())
            return true;
        const TreeNode<T>& c1 = Node(node.Child1);
        const TreeNode<T>& c2 = Node(node.Child2);
        int height = 1 + (c1.Height > c2.Height ? c1.Height : c2.Height);
        if (node.Height != height)
            return false;
        AABB box;
        box.Combine(c1.AABB, c2.AABB);
        if (box.LowerBound != node.AABB.LowerBound || box.UpperBound != node.AABB.UpperBound)
            return false;
        return ValidateMetrics(node.Child1) && ValidateMetrics(node.Child2);
    }

    int GetMaxBalance() const
    {
        int maxBalance = 0;
        for (int i = 0; i < _nodeCapacity; ++i) {
            const TreeNode<T>& node = _nodes[i];
            if (node.Height <= 1)
                continue;
            int balance = _nodes[node.Child2].Height - _nodes[node.Child1].Height;
            if (balance < 0)
                balance = -balance;
            if (balance > maxBalance)
                maxBalance = balance;
        }
        return maxBalance;
    }

    // Frees the inner nodes and rebuilds the tree by repeatedly joining the
    // two remaining nodes whose union has the smallest perimeter.
    void RebuildBottomUp()
    {
        std::vector<bool> isFree(static_cast<std::size_t>(_nodeCapacity), false);
        for (int f = _freeList; f != NullNode; f = _nodes[f].ParentOrNext)
            isFree[f] = true;

        std::vector<int> nodes;
        nodes.reserve(static_cast<std::size_t>(_nodeCount));
        for (int i = 0; i < _nodeCapacity; ++i) {
            if (isFree[i] || _nodes[i].Height < 0)
                continue;
            if (_nodes[i].IsLeaf()) {
                _nodes[i].ParentOrNext = NullNode;
                nodes.push_back(i);
            } else {
                FreeNode(i);
            }
        }
        int count = static_cast<int>(nodes.size());
        if (count == 0) {
            _root = NullNode;
            return;
        }
        while (count > 1) {
            DFloat minCost(2147483647);
            int iMin = -1, jMin = -1;
            for (int i = 0; i < count; ++i) {
                const AABB& aabbi = _nodes[nodes[i]].AABB;
                for (int j = i + 1; j < count; ++j) {
                    AABB b;
                    b.Combine(aabbi, _nodes[nodes[j]].AABB);
                    DFloat cost = b.Perimeter();
                    if (cost < minCost) {
                        iMin = i;
                        jMin = j;
                        minCost = cost;
                    }
                }
            }
            if (iMin < 0) {
                iMin = 0;
                jMin = 1;
            }
            int index1 = nodes[iMin];
            int index2 = nodes[jMin];
            int parentIndex = AllocateNode();
            TreeNode<T>& parent = _nodes[parentIndex];
            parent.Child1 = index1;
            parent.Child2 = index2;
            int h1 = _nodes[index1].Height, h2 = _nodes[index2].Height;
            parent.Height = 1 + (h1 > h2 ? h1 : h2);
            parent.AABB.Combine(_nodes[index1].AABB, _nodes[index2].AABB);
            parent.ParentOrNext = NullNode;
            _nodes[index1].ParentOrNext = parentIndex;
            _nodes[index2].ParentOrNext = parentIndex;
            nodes[jMin] = nodes[count - 1];
            nodes[iMin] = parentIndex;
            --count;
        }
        _root = nodes[0];
    }

    // Read access for tests and diagnostics.
    int Root() const { return _root; }
    int NodeCount() const { return _nodeCount; }
    int NodeCapacity() const { return _nodeCapacity; }
    const TreeNode<T>& Node(int id) const
    {
        if (id < 0 || id >= _nodeCapacity)
            throw std::out_of_range("DynamicTree node id");
        return _nodes[id];
    }

private:
    int AllocateNode()
    {
        if (_freeList == NullNode) {
            _nodeCapacity *= 2;
            _nodes.resize(static_cast<std::size_t>(_nodeCapacity));
            _userData.resize(static_cast<std::size_t>(_nodeCapacity));
            for (int i = _nodeCount; i < _nodeCapacity - 1; ++i) {
                _nodes[i] = TreeNode<T>{};
                _nodes[i].ParentOrNext = i + 1;
            }
            _nodes[_nodeCapacity - 1] = TreeNode<T>{};
            _nodes[_nodeCapacity - 1].ParentOrNext = NullNode;
            _freeList = _nodeCount;
        }
        int nodeId = _freeList;
        TreeNode<T>& node = _nodes[nodeId];
        _freeList = node.ParentOrNext;
        node.ParentOrNext = NullNode;
        node.Child1 = NullNode;
        node.Child2 = NullNode;
        node.Height = 0;
        _userData[static_cast<std::size_t>(nodeId)] = T{};
        ++_nodeCount;
        return nodeId;
    }

    void FreeNode(int nodeId)
    {
        _nodes[nodeId].ParentOrNext = _freeList;
        _nodes[nodeId].Height = -1;
        _freeList = nodeId;
        --_nodeCount;
    }

    static DFloat PerimeterOfUnion(const AABB& a, const AABB& b)
    {
        AABB u;
        u.Combine(a, b);
        return u.Perimeter();
    }

    void InsertLeaf(int leaf)
    {
        ++_insertionCount;
        if (_root == NullNode) {
            _root = leaf;
            _nodes[_root].ParentOrNext = NullNode;
            return;
        }

        // Find the best sibling for this leaf.
        AABB leafAABB = _nodes[leaf].AABB;
        DFloat two(2);
        int index = _root;
        while (!_nodes[index].IsLeaf()) {
            const TreeNode<T>& node = _nodes[index];
            int child1 = node.Child1;
            int child2 = node.Child2;

            DFloat area = node.AABB.Perimeter();
            DFloat combinedArea = PerimeterOfUnion(node.AABB, leafAABB);

            // Cost of making a new parent for this node and the new leaf.
            DFloat cost = two * combinedArea;
            // Minimum cost of pushing the leaf further down the tree.
            DFloat inheritanceCost = two * (combinedArea - area);

            // The next level reads one child's children: fetch both pairs.
            if (!_nodes[child1].IsLeaf()) {
                __builtin_prefetch(&_nodes[_nodes[child1].Child1]);
                __builtin_prefetch(&_nodes[_nodes[child1].Child2]);
            }
            if (!_nodes[child2].IsLeaf()) {
                __builtin_prefetch(&_nodes[_nodes[child2].Child1]);
                __builtin_prefetch(&_nodes[_nodes[child2].Child2]);
            }

            DFloat cost1;
            if (_nodes[child1].IsLeaf())
                cost1 = PerimeterOfUnion(leafAABB, _nodes[child1].AABB) + inheritanceCost;
            else
                cost1 = (PerimeterOfUnion(leafAABB, _nodes[child1].AABB) - _nodes[child1].AABB.Perimeter()) +
                        inheritanceCost;

            DFloat cost2;
            if (_nodes[child2].IsLeaf())
                cost2 = PerimeterOfUnion(leafAABB, _nodes[child2].AABB) + inheritanceCost;
            else
                cost2 = (PerimeterOfUnion(leafAABB, _nodes[child2].AABB) - _nodes[child2].AABB.Perimeter()) +
                        inheritanceCost;

            // Stop descending only when the new parent is cheaper than the
            // first child and that child is cheaper than the second.
            if (cost < cost1 && cost1 < cost2)
                break;

            index = cost1 < cost2 ? child1 : child2;
        }

        int sibling = index;
        int oldParent = _nodes[sibling].ParentOrNext;
        int newParent = AllocateNode();
        _nodes[newParent].ParentOrNext = oldParent;
        _userData[static_cast<std::size_t>(newParent)] = T{};
        _nodes[newParent].AABB.Combine(leafAABB, _nodes[sibling].AABB);
        _nodes[newParent].Height = _nodes[sibling].Height + 1;

        if (oldParent != NullNode) {
            if (_nodes[oldParent].Child1 == sibling)
                _nodes[oldParent].Child1 = newParent;
            else
                _nodes[oldParent].Child2 = newParent;
        } else {
            _root = newParent;
        }
        _nodes[newParent].Child1 = sibling;
        _nodes[newParent].Child2 = leaf;
        _nodes[sibling].ParentOrNext = newParent;
        _nodes[leaf].ParentOrNext = newParent;

        // Walk back up fixing heights and boxes; the lowest ancestors may
        // trade a child for a grandchild (see Rotate).
        index = _nodes[leaf].ParentOrNext;
        for (int level = 0; index != NullNode; ++level) {
            index = Balance(index);
            int child1 = _nodes[index].Child1;
            int child2 = _nodes[index].Child2;
            int h1 = _nodes[child1].Height, h2 = _nodes[child2].Height;
            _nodes[index].Height = 1 + (h1 > h2 ? h1 : h2);
            _nodes[index].AABB.Combine(_nodes[child1].AABB, _nodes[child2].AABB);
            if (level < RotatedLevels)
                Rotate(index);
            index = _nodes[index].ParentOrNext;
        }
    }

    static std::int64_t RawPerimeter(const AABB& box)
    {
        return (box.UpperBound.x.GetRaw() - box.LowerBound.x.GetRaw()) +
               (box.UpperBound.y.GetRaw() - box.LowerBound.y.GetRaw());
    }
    static std::int64_t RawPerimeterOfUnion(const AABB& a, const AABB& b)
    {
        AABB u;
        u.Combine(a, b);
        return RawPerimeter(u);
    }

    void Refit(int index)
    {
        TreeNode<T>& node = _nodes[index];
        const TreeNode<T>& child1 = _nodes[node.Child1];
        const TreeNode<T>& child2 = _nodes[node.Child2];
        node.AABB.Combine(child1.AABB, child2.AABB);
        node.Height = 1 + (child1.Height > child2.Height ? child1.Height : child2.Height);
    }

    // Trades one child of A for a grandchild under its other child when that
    // shrinks the box of the child that changes the most (perimeters, raw);
    // A's own box stays the same. Inserting the moved leaves keeps the tree
    // tight this way, where balancing by height alone lets the boxes of the
    // inner nodes grow until a query visits three times as many nodes.
    void Rotate(int iA)
    {
        TreeNode<T>& A = _nodes[iA];
        if (A.Height < 2)
            return;
        int iB = A.Child1;
        int iC = A.Child2;
        TreeNode<T>& B = _nodes[iB];
        TreeNode<T>& C = _nodes[iC];
        std::int64_t bestGain = 0;
        int rotation = 0;
        if (!C.IsLeaf()) {
            // B trades places with C's Child1 (F) or Child2 (G).
            std::int64_t perimeter = RawPerimeter(C.AABB);
            std::int64_t gainF = perimeter - RawPerimeterOfUnion(B.AABB, _nodes[C.Child2].AABB);
            std::int64_t gainG = perimeter - RawPerimeterOfUnion(_nodes[C.Child1].AABB, B.AABB);
            if (gainF > bestGain) {
                bestGain = gainF;
                rotation = 1;
            }
            if (gainG > bestGain) {
                bestGain = gainG;
                rotation = 2;
            }
        }
        if (!B.IsLeaf()) {
            // C trades places with B's Child1 (D) or Child2 (E).
            std::int64_t perimeter = RawPerimeter(B.AABB);
            std::int64_t gainD = perimeter - RawPerimeterOfUnion(C.AABB, _nodes[B.Child2].AABB);
            std::int64_t gainE = perimeter - RawPerimeterOfUnion(_nodes[B.Child1].AABB, C.AABB);
            if (gainD > bestGain) {
                bestGain = gainD;
                rotation = 3;
            }
            if (gainE > bestGain) {
                bestGain = gainE;
                rotation = 4;
            }
        }
        auto swap = [&](int& slot, int inner, int moved, int other, int& otherSlot) {
            // `moved` (under `inner`, in `slot`) and `other` (A's child, in
            // `otherSlot`) exchange places.
            slot = other;
            _nodes[other].ParentOrNext = inner;
            otherSlot = moved;
            _nodes[moved].ParentOrNext = iA;
            Refit(inner);
            Refit(iA);
        };
        switch (rotation) {
        case 1: swap(C.Child1, iC, C.Child1, iB, A.Child1); break;
        case 2: swap(C.Child2, iC, C.Child2, iB, A.Child1); break;
        case 3: swap(B.Child1, iB, B.Child1, iC, A.Child2); break;
        case 4: swap(B.Child2, iB, B.Child2, iC, A.Child2); break;
        default: break;
        }
    }

    void RemoveLeaf(int leaf)
    {
        if (leaf == _root) {
            _root = NullNode;
            return;
        }
        int parent = _nodes[leaf].ParentOrNext;
        int grandParent = _nodes[parent].ParentOrNext;
        int sibling = _nodes[parent].Child1 == leaf ? _nodes[parent].Child2 : _nodes[parent].Child1;

        if (grandParent != NullNode) {
            if (_nodes[grandParent].Child1 == parent)
                _nodes[grandParent].Child1 = sibling;
            else
                _nodes[grandParent].Child2 = sibling;
            _nodes[sibling].ParentOrNext = grandParent;
            FreeNode(parent);

            int index = grandParent;
            while (index != NullNode) {
                index = Balance(index);
                int child1 = _nodes[index].Child1;
                int child2 = _nodes[index].Child2;
                _nodes[index].AABB.Combine(_nodes[child1].AABB, _nodes[child2].AABB);
                int h1 = _nodes[child1].Height, h2 = _nodes[child2].Height;
                _nodes[index].Height = 1 + (h1 > h2 ? h1 : h2);
                index = _nodes[index].ParentOrNext;
            }
        } else {
            _root = sibling;
            _nodes[sibling].ParentOrNext = NullNode;
            FreeNode(parent);
        }
    }

    // One rotation at most, when a child is more than MaxImbalance levels
    // taller: it bounds the height (boxes that stay on top of each other
    // would otherwise grow a chain) and leaves the rest to Rotate.
    int Balance(int iA)
    {
        TreeNode<T>* A = &_nodes[iA];
        if (A->IsLeaf() || A->Height < 2)
            return iA;

        int iB = A->Child1;
        int iC = A->Child2;
        TreeNode<T>* B = &_nodes[iB];
        TreeNode<T>* C = &_nodes[iC];
        int balance = C->Height - B->Height;
        if (balance <= MaxImbalance && balance >= -MaxImbalance)
            return iA;

        if (balance > 1) {
            // Rotate C up.
            int iF = C->Child1;
            int iG = C->Child2;
            TreeNode<T>* F = &_nodes[iF];
            TreeNode<T>* G = &_nodes[iG];

            C->Child1 = iA;
            C->ParentOrNext = A->ParentOrNext;
            A->ParentOrNext = iC;
            if (C->ParentOrNext != NullNode) {
                if (_nodes[C->ParentOrNext].Child1 == iA)
                    _nodes[C->ParentOrNext].Child1 = iC;
                else
                    _nodes[C->ParentOrNext].Child2 = iC;
            } else {
                _root = iC;
            }

            if (F->Height > G->Height) {
                C->Child2 = iF;
                A->Child2 = iG;
                G->ParentOrNext = iA;
                A->AABB.Combine(B->AABB, G->AABB);
                C->AABB.Combine(A->AABB, F->AABB);
                A->Height = 1 + (B->Height > G->Height ? B->Height : G->Height);
                C->Height = 1 + (A->Height > F->Height ? A->Height : F->Height);
            } else {
                C->Child2 = iG;
                A->Child2 = iF;
                F->ParentOrNext = iA;
                A->AABB.Combine(B->AABB, F->AABB);
                C->AABB.Combine(A->AABB, G->AABB);
                A->Height = 1 + (B->Height > F->Height ? B->Height : F->Height);
                C->Height = 1 + (A->Height > G->Height ? A->Height : G->Height);
            }
            return iC;
        }

        if (balance < -1) {
            // Rotate B up.
            int iD = B->Child1;
            int iE = B->Child2;
            TreeNode<T>* D = &_nodes[iD];
            TreeNode<T>* E = &_nodes[iE];

            B->Child1 = iA;
            B->ParentOrNext = A->ParentOrNext;
            A->ParentOrNext = iB;
            if (B->ParentOrNext != NullNode) {
                if (_nodes[B->ParentOrNext].Child1 == iA)
                    _nodes[B->ParentOrNext].Child1 = iB;
                else
                    _nodes[B->ParentOrNext].Child2 = iB;
            } else {
                _root = iB;
            }

            if (D->Height > E->Height) {
                B->Child2 = iD;
                A->Child1 = iE;
                E->ParentOrNext = iA;
                A->AABB.Combine(C->AABB, E->AABB);
                B->AABB.Combine(A->AABB, D->AABB);
                A->Height = 1 + (C->Height > E->Height ? C->Height : E->Height);
                B->Height = 1 + (A->Height > D->Height ? A->Height : D->Height);
            } else {
                B->Child2 = iE;
                A->Child1 = iD;
                D->ParentOrNext = iA;
                A->AABB.Combine(C->AABB, D->AABB);
                B->AABB.Combine(A->AABB, E->AABB);
                A->Height = 1 + (C->Height > D->Height ? C->Height : D->Height);
                B->Height = 1 + (A->Height > E->Height ? A->Height : E->Height);
            }
            return iB;
        }

        return iA;
    }

    std::vector<int> _stack;
    // The stacks of QueryEach's walks (they only grow).
    static constexpr std::size_t Lanes = 4;
    std::vector<int> _laneStacks[Lanes];
    int _freeList = NullNode;
    int _insertionCount = 0;
    int _nodeCapacity = 0;
    int _nodeCount = 0;
    // The node pool: the boxes and links the queries and the balancing read,
    // and, apart from them, the proxy values of the leaves (same index).
    std::vector<TreeNode<T>> _nodes;
    std::vector<T> _userData;
    int _root = NullNode;
};

} // namespace KestrowPhysics::Collision
