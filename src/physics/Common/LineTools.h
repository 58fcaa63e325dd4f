#pragma once

#include <vector>

#include "physics/Common/FixedPoint.h"
#include "physics/Common/Vertices.h"

namespace KestrowPhysics::Collision {
struct AABB;
}

namespace KestrowPhysics::Common {

// Segment and line helpers of the polygon utilities.
class LineTools {
public:
    static DFloat DistanceBetweenPointAndPoint(const DVector2& point1, const DVector2& point2);
    static DFloat DistanceBetweenPointAndLineSegment(const DVector2& point, const DVector2& start, const DVector2& end);
    // Segment against segment; shared end points do not count.
    static bool LineIntersect2(const DVector2& a0, const DVector2& a1, const DVector2& b0, const DVector2& b1,
                               DVector2& intersectionPoint);
    // The crossing point of two infinite lines (zero for parallel lines).
    static DVector2 LineIntersect(const DVector2& p1, const DVector2& p2, const DVector2& q1, const DVector2& q2);
    // Each operand taken as a segment or as an infinite line.
    static bool LineIntersect(const DVector2& point1, const DVector2& point2, const DVector2& point3,
                              const DVector2& point4, bool firstIsSegment, bool secondIsSegment, DVector2& point);
    static bool LineIntersect(const DVector2& point1, const DVector2& point2, const DVector2& point3,
                              const DVector2& point4, DVector2& intersectionPoint);
    static std::vector<DVector2> LineSegmentVerticesIntersect(const DVector2& point1, const DVector2& point2,
                                                              const Vertices& vertices);
    static std::vector<DVector2> LineSegmentAABBIntersect(const DVector2& point1, const DVector2& point2,
                                                          const Collision::AABB& aabb);
};

} // namespace KestrowPhysics::Common
