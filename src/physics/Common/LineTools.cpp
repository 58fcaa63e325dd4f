/*
 * Measures distances to points and segments and finds where lines or segments cross. The crossing
 * tests solve for a fraction along each operand and differ in how they treat end points and
 * near-parallel input. The list-returning helpers feed polygon or box edges one by one into the
 * general LineIntersect and collect the hits.
 */
#include "physics/Common/LineTools.h"

#include "physics/Collision/AABB.h"
#include "physics/Common/MathUtils.h"

namespace KestrowPhysics::Common {

DFloat LineTools::DistanceBetweenPointAndPoint(const DVector2& point1, const DVector2& point2)
{
    return (point1 - point2).SqrtMagnitude();
}

DFloat LineTools::DistanceBetweenPointAndLineSegment(const DVector2& point, const DVector2& start, const DVector2& end)
{
    if (start == end)
        return DVector2::Distance(point, start);
    DVector2 v = end - start;
    DVector2 w = point - start;
    // Projects the point onto the segment's direction; c1 / c2 is the fraction along it. For start
    // (0, 0), end (4, 0) and point (1, 3), c1 = 4 and c2 = 16, so b = 0.25, the foot is (1, 0) and
    // the distance is 3.
    DFloat c1 = DVector2::Dot(w, v);
    if (c1 <= DFloat(0))
        return DVector2::Distance(point, start);
    DFloat c2 = DVector2::Dot(v, v);
    // Past the far end the nearest point is the end itself; beyond this check c2 is positive and b
    // lies below 1.
    if (c2 <= c1)
        return DVector2::Distance(point, end);
    DFloat b = c1 / c2;
    DVector2 pointOnLine = start + v * b;
    return DVector2::Distance(point, pointOnLine);
}

bool LineTools::LineIntersect2(const DVector2& a0, const DVector2& a1, const DVector2& b0, const DVector2& b1,
                               DVector2& intersectionPoint)
{
    intersectionPoint = DVector2();
    if (a0 == b0 || a0 == b1 || a1 == b0 || a1 == b1)
        return false;

    DFloat x1 = a0.x, y1 = a0.y, x2 = a1.x, y2 = a1.y;
    DFloat x3 = b0.x, y3 = b0.y, x4 = b1.x, y4 = b1.y;

    // Boxes apart: no crossing.
    if (DFloat::Max(x1, x2) < DFloat::Min(x3, x4) || DFloat::Max(x3, x4) < DFloat::Min(x1, x2))
        return false;
    if (DFloat::Max(y1, y2) < DFloat::Min(y3, y4) || DFloat::Max(y3, y4) < DFloat::Min(y1, y2))
        return false;

    // Numerators of the fractions along a and b. For a from (0, 0) to (2, 2) and b from (0, 2) to
    // (2, 0), both are -4 and denom is -8, so ua = ub = 0.5 and the crossing is (1, 1).
    DFloat ua = (x4 - x3) * (y1 - y3) - (y4 - y3) * (x1 - x3);
    DFloat ub = (x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3);
    DFloat denom = (y4 - y3) * (x2 - x1) - (x4 - x3) * (y2 - y1);
    // RawDFloat(1) is the smallest step, so only a zero denominator is rejected.
    if (DFloat::Abs(denom) < RawDFloat(1))
        return false; // too close to parallel

    ua = ua / denom;
    ub = ub / denom;
    DFloat zero(0), one(1);
    // The strict bounds also exclude an end point that merely touches the inside of the other
    // segment.
    if (zero < ua && ua < one && zero < ub && ub < one) {
        intersectionPoint.x = x1 + ua * (x2 - x1);
        intersectionPoint.y = y1 + ua * (y2 - y1);
        return true;
    }
    return false;
}

DVector2 LineTools::LineIntersect(const DVector2& p1, const DVector2& p2, const DVector2& q1, const DVector2& q2)
{
    DVector2 i;
    // Each line is written as a * x + b * y = c, and the pair is solved by determinants.
    DFloat a1 = p2.y - p1.y;
    DFloat b1 = p1.x - p2.x;
    DFloat c1 = a1 * p1.x + b1 * p1.y;
    DFloat a2 = q2.y - q1.y;
    DFloat b2 = q1.x - q2.x;
    DFloat c2 = a2 * q1.x + b2 * q1.y;
    DFloat det = a1 * b2 - a2 * b1;
    if (!MathUtils::FloatEquals(det, DFloat(0))) {
        i.x = (b2 * c1 - b1 * c2) / det;
        i.y = (a1 * c2 - a2 * c1) / det;
    }
    return i;
}

bool LineTools::LineIntersect(const DVector2& point1, const DVector2& point2, const DVector2& point3,
                              const DVector2& point4, bool firstIsSegment, bool secondIsSegment, DVector2& point)
{
    point = DVector2();
    DFloat a = point4.y - point3.y;
    DFloat b = point2.x - point1.x;
    DFloat c = point4.x - point3.x;
    DFloat d = point2.y - point1.y;

    DFloat denom = a * b - c * d;
    DFloat eps = RawDFloat(1);
    // Wider than the test in LineIntersect2: one raw step either side of zero also counts as
    // parallel.
    if (denom >= -eps && denom <= eps)
        return false; // parallel

    DFloat e = point1.y - point3.y;
    DFloat f = point1.x - point3.x;
    DFloat oneOverDenom = DFloat(1) / denom;
    DFloat zero(0), one(1);

    DFloat ua = (c * e - a * f) * oneOverDenom;
    // The bounds include both ends, so touching at an end point counts, and an operand taken as an
    // infinite line skips its check.
    if (firstIsSegment && !(ua >= zero && ua <= one))
        return false;
    DFloat ub = (b * e - d * f) * oneOverDenom;
    if (secondIsSegment && !(ub >= zero && ub <= one))
        return false;
    if (ua == zero && ub == zero)
        return false; // coincident start points
    point.x = point1.x + ua * b;
    point.y = point1.y + ua * d;
    return true;
}

bool LineTools::LineIntersect(const DVector2& point1, const DVector2& point2, const DVector2& point3,
                              const DVector2& point4, DVector2& intersectionPoint)
{
    return LineIntersect(point1, point2, point3, point4, true, true, intersectionPoint);
}

// Hits come in edge order, not by distance from point1. NextIndex supplies each edge's second
// vertex, and a segment passing through a corner can report it once for each adjoining edge.
std::vector<DVector2> LineTools::LineSegmentVerticesIntersect(const DVector2& point1, const DVector2& point2,
                                                              const Vertices& vertices)
{
    std::vector<DVector2> points;
    for (int i = 0; i < vertices.Count(); ++i) {
        DVector2 point;
        if (LineIntersect(vertices[i], vertices[vertices.NextIndex(i)], point1, point2, true, true, point))
            points.push_back(point);
    }
    return points;
}

std::vector<DVector2> LineTools::LineSegmentAABBIntersect(const DVector2& point1, const DVector2& point2,
                                                          const Collision::AABB& aabb)
{
    return LineSegmentVerticesIntersect(point1, point2, aabb.Vertices());
}

} // namespace KestrowPhysics::Common
