#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "physics/Collision/AABB.h"
#include "physics/Collision/RayCastInput.h"

namespace KestrowPhysics::Collision {

template <typename T>
class QuadTree;

// One value kept in a quad tree: its box, and the node that holds it.
template <typename T>
class Element {
public:
    Element() = default;
    Element(const T& value, const AABB& span) : Span(span), Value(value) {}

    QuadTree<T>* Parent = nullptr;
    AABB Span;
    T Value{};
};

// A region quad tree of boxes. A node holds up to MaxBucket elements before
// it splits into its four quarters (AABB::Q1 to Q4); an element then goes to
// the first quarter that contains its box, or stays in the node when none
// does. The tree does not own its elements: the caller keeps them alive while
// they are in the tree.
template <typename T>
class QuadTree {
public:
    int MaxBucket = 0;
    int MaxDepth = 0;
    std::vector<Element<T>*> Nodes;
    AABB Span;
    // The four quarters, or none while the node is not split.
    std::unique_ptr<std::array<std::unique_ptr<QuadTree>, 4>> SubTrees;

    QuadTree(const AABB& span, int maxBucket, int maxDepth) : MaxBucket(maxBucket), MaxDepth(maxDepth), Span(span) {}

    QuadTree(const QuadTree&) = delete;
    QuadTree& operator=(const QuadTree&) = delete;

    bool IsPartitioned() const { return SubTrees != nullptr; }

    void AddNode(Element<T>* node)
    {
        if (!IsPartitioned()) {
            if (static_cast<int>(Nodes.size()) >= MaxBucket && MaxDepth > 0) {
                Partition();
                AddNode(node);
            } else {
                Nodes.push_back(node);
                node->Parent = this;
            }
            return;
        }
        int part = Partition(Span, node->Span);
        if (part == 0) {
            Nodes.push_back(node);
            node->Parent = this;
        } else {
            (*SubTrees)[static_cast<std::size_t>(part - 1)]->AddNode(node);
        }
    }

    // Splits the node into its quarters and adds its elements again.
    void Partition()
    {
        SubTrees = std::make_unique<std::array<std::unique_ptr<QuadTree>, 4>>();
        const AABB quarters[4] = {Span.Q1(), Span.Q2(), Span.Q3(), Span.Q4()};
        for (std::size_t i = 0; i < 4; ++i)
            (*SubTrees)[i] = std::make_unique<QuadTree>(quarters[i], MaxBucket, MaxDepth - 1);
        std::vector<Element<T>*> remaining;
        remaining.swap(Nodes);
        for (Element<T>* node : remaining)
            AddNode(node);
    }

    // Visits this node and then every node below it, quarters in order.
    void ForEach(const std::function<void(QuadTree&)>& action)
    {
        action(*this);
        if (IsPartitioned()) {
            for (auto& sub : *SubTrees)
                sub->ForEach(action);
        }
    }

    // Calls back every element whose box overlaps the search box, until the
    // callback returns false. A node's own elements are always tested (the
    // root may hold elements that lie outside its span); its quarters only
    // when their spans overlap the search box.
    void QueryAABB(const std::function<bool(Element<T>*)>& callback, const AABB& searchR)
    {
        std::vector<QuadTree*> stack;
        stack.push_back(this);
        while (!stack.empty()) {
            QuadTree* qt = stack.back();
            stack.pop_back();
            for (Element<T>* n : qt->Nodes) {
                if (AABB::TestOverlap(searchR, n->Span)) {
                    if (!callback(n))
                        return;
                }
            }
            if (qt->IsPartitioned()) {
                for (auto& st : *qt->SubTrees) {
                    if (AABB::TestOverlap(searchR, st->Span))
                        stack.push_back(st.get());
                }
            }
        }
    }

    // Casts the segment of the input: every element whose box the segment
    // crosses is offered to the callback, which returns the new maximum
    // fraction (0 ends the cast, a negative value is ignored).
    void RayCast(const std::function<DFloat(const RayCastInput&, Element<T>*)>& callback, const RayCastInput& input)
    {
        std::vector<QuadTree*> stack;
        stack.push_back(this);
        DFloat maxFraction = input.MaxFraction;
        DVector2 p1 = input.Point1;
        DVector2 p2 = p1 + (input.Point2 - input.Point1) * maxFraction;
        while (!stack.empty()) {
            QuadTree* qt = stack.back();
            stack.pop_back();
            for (Element<T>* n : qt->Nodes) {
                if (!RayCastAABB(n->Span, p1, p2))
                    continue;
                RayCastInput subInput;
                subInput.Point1 = input.Point1;
                subInput.Point2 = input.Point2;
                subInput.MaxFraction = maxFraction;
                DFloat value = callback(subInput, n);
                if (value == DFloat(0))
                    return;
                if (value <= DFloat(0))
                    continue;
                maxFraction = value;
                p2 = p1 + (input.Point2 - input.Point1) * maxFraction;
            }
            if (qt->IsPartitioned()) {
                for (auto& st : *qt->SubTrees) {
                    if (RayCastAABB(st->Span, p1, p2))
                        stack.push_back(st.get());
                }
            }
        }
    }

    // Appends every element of this node and the nodes below it.
    void GetAllNodesR(std::vector<Element<T>*>& nodes) const
    {
        nodes.insert(nodes.end(), Nodes.begin(), Nodes.end());
        if (IsPartitioned()) {
            for (const auto& st : *SubTrees)
                st->GetAllNodesR(nodes);
        }
    }

    // Takes the element out of the node that holds it.
    void RemoveNode(Element<T>* node)
    {
        if (node->Parent == nullptr)
            return;
        auto& list = node->Parent->Nodes;
        auto it = std::find(list.begin(), list.end(), node);
        if (it != list.end())
            list.erase(it);
        node->Parent = nullptr;
    }

    // Adds every element again into an unsplit tree.
    void Reconstruct()
    {
        std::vector<Element<T>*> allNodes;
        GetAllNodesR(allNodes);
        Clear();
        for (Element<T>* node : allNodes)
            AddNode(node);
    }

    void Clear()
    {
        std::vector<Element<T>*> allNodes;
        GetAllNodesR(allNodes);
        for (Element<T>* node : allNodes)
            node->Parent = nullptr;
        Nodes.clear();
        SubTrees.reset();
    }

    // Whether the segment from p1 to p2 crosses the box: the boxes must
    // overlap, and the box's corners must not all lie on one side of the
    // segment's line (a segment that is a single point only needs the overlap).
    static bool RayCastAABB(const AABB& aabb, const DVector2& p1, const DVector2& p2)
    {
        AABB segmentAABB(DVector2::Min(p1, p2), DVector2::Max(p1, p2));
        if (!AABB::TestOverlap(aabb, segmentAABB))
            return false;
        DVector2 rayDir = p2 - p1;
        DVector2 norm(-rayDir.y, rayDir.x);
        if (norm.x == DFloat(0) && norm.y == DFloat(0))
            return true;
        norm.Normalize();
        DFloat dPos = DVector2::Dot(p1, norm);
        std::array<DVector2, 4> verts = aabb.GetVertices();
        DFloat d0 = DVector2::Dot(verts[0], norm) - dPos;
        for (std::size_t i = 1; i < 4; ++i) {
            DFloat d = DVector2::Dot(verts[i], norm) - dPos;
            if (DFloat::Sign(d) != DFloat::Sign(d0))
                return true;
        }
        return false;
    }

private:
    // The quarter (1 to 4) of the span that contains the box, or 0.
    static int Partition(const AABB& span, const AABB& value)
    {
        if (span.Q1().Contains(value))
            return 1;
        if (span.Q2().Contains(value))
            return 2;
        if (span.Q3().Contains(value))
            return 3;
        if (span.Q4().Contains(value))
            return 4;
        return 0;
    }
};

} // namespace KestrowPhysics::Collision
