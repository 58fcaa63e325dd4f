#pragma once

#include <array>

#include "physics/Collision/RayCastInput.h"
#include "physics/Common/Transform.h"
#include "physics/Common/Vertices.h"

namespace KestrowPhysics::Collision {

namespace Shapes {
class Shape;
}

// An axis-aligned box.
struct AABB {
    DVector2 LowerBound;
    DVector2 UpperBound;

    AABB() = default;
    AABB(const DVector2& min, const DVector2& max) : LowerBound(min), UpperBound(max) {}
    AABB(const DVector2& center, DFloat width, DFloat height);

    DVector2 Center() const;
    DVector2 Extents() const;
    DFloat Perimeter() const
    {
        DFloat wx = UpperBound.x - LowerBound.x;
        DFloat wy = UpperBound.y - LowerBound.y;
        return DFloat(2) * (wx + wy);
    }

    // The corners: lower, (lower.x, upper.y), upper, (upper.x, lower.y).
    Common::Vertices Vertices() const;
    // The corners: upper, (upper.x, lower.y), lower, (lower.x, upper.y).
    std::array<DVector2, 4> GetVertices() const;

    AABB Q1() const;
    AABB Q2() const;
    AABB Q3() const;
    AABB Q4() const;

    bool IsValid() const;

    void Combine(const AABB& aabb)
    {
        LowerBound = DVector2::Min(LowerBound, aabb.LowerBound);
        UpperBound = DVector2::Max(UpperBound, aabb.UpperBound);
    }
    void Combine(const AABB& aabb1, const AABB& aabb2)
    {
        LowerBound = DVector2::Min(aabb1.LowerBound, aabb2.LowerBound);
        UpperBound = DVector2::Max(aabb1.UpperBound, aabb2.UpperBound);
    }

    // Whether this box contains the other (bounds inclusive).
    bool Contains(const AABB& aabb) const
    {
        return LowerBound.x <= aabb.LowerBound.x && LowerBound.y <= aabb.LowerBound.y &&
               aabb.UpperBound.x <= UpperBound.x && aabb.UpperBound.y <= UpperBound.y;
    }
    // Whether the point lies strictly inside the box shrunk by one raw unit.
    bool Contains(const DVector2& point) const;

    // Boxes that only touch overlap.
    static bool TestOverlap(const AABB& a, const AABB& b)
    {
        DFloat d1x = b.LowerBound.x - a.UpperBound.x;
        DFloat d1y = b.LowerBound.y - a.UpperBound.y;
        DFloat d2x = a.LowerBound.x - b.UpperBound.x;
        DFloat d2y = a.LowerBound.y - b.UpperBound.y;
        DFloat zero;
        if (d1x > zero || d1y > zero)
            return false;
        if (d2x > zero || d2y > zero)
            return false;
        return true;
    }

    // Exact overlap of two shape children at their transforms (closest-point
    // distance below ten raw units, skins included).
    static bool TestOverlap(const Shapes::Shape& shapeA, int indexA, const Shapes::Shape& shapeB, int indexB,
                            const Common::Transform& xfA, const Common::Transform& xfB);

    // Slab test of the segment against the box.
    bool RayCast(RayCastOutput& output, const RayCastInput& input) const;
};

} // namespace KestrowPhysics::Collision
