#pragma once

#include "physics/Collision/AABB.h"

namespace KestrowPhysics::Collision {

// A node of the dynamic tree: a leaf holds one proxy, an inner node the
// union of its two children's boxes. For a free node ParentOrNext is the next
// free node. The proxy value of a leaf (its user data) is kept by the tree
// beside the node, so that a node is only the 48 bytes a query reads, in one
// cache line of its own (unaligned, every other node would straddle two).
template <typename T>
struct alignas(64) TreeNode {
    Collision::AABB AABB;
    int Child1 = 0;
    int Child2 = 0;
    int Height = 0;
    int ParentOrNext = 0;

    bool IsLeaf() const { return Child1 == -1; }
};

} // namespace KestrowPhysics::Collision
