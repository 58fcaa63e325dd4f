/*
 * Implements a single line segment with optional neighbour points. Ray casts bring the ray into
 * the segment's frame, intersect it with the infinite line and then check that the crossing lies
 * between the end points. The bounding box is taken in world space and grown by the radius. The
 * neighbours take no part in these queries; they are just stored, cloned and compared here.
 */
#include "physics/Collision/Shapes/EdgeShape.h"

#include "physics/Common/MathUtils.h"
#include "physics/Settings.h"

namespace KestrowPhysics::Collision::Shapes {

using Common::MathUtils;
using Common::Transform;

EdgeShape::EdgeShape() : Shape(DFloat(0))
{
    ShapeType = Shapes::ShapeType::Edge;
    _radius = Settings::PolygonRadius;
}

EdgeShape::EdgeShape(const DVector2& start, const DVector2& end) : EdgeShape() { Set(start, end); }

// Clears the neighbour flags, so neighbours have to be assigned after this call. The old neighbour
// coordinates stay in place but no longer count as present.
void EdgeShape::Set(const DVector2& start, const DVector2& end)
{
    _vertex1 = start;
    _vertex2 = end;
    HasVertex0 = false;
    HasVertex3 = false;
    ComputeProperties();
}

std::unique_ptr<Shape> EdgeShape::Clone() const
{
    auto clone = std::make_unique<EdgeShape>();
    clone->ShapeType = ShapeType;
    clone->_radius = _radius;
    clone->HasVertex0 = HasVertex0;
    clone->HasVertex3 = HasVertex3;
    clone->Vertex0 = Vertex0;
    clone->_vertex1 = _vertex1;
    clone->_vertex2 = _vertex2;
    clone->Vertex3 = Vertex3;
    return clone;
}

// A segment encloses no area, so no point is ever inside it.
bool EdgeShape::TestPoint(const Transform& /*transform*/, const DVector2& /*point*/) const { return false; }

bool EdgeShape::RayCast(RayCastOutput& output, const RayCastInput& input, const Transform& transform,
                        int /*childIndex*/) const
{
    output = RayCastOutput{};
    // The ray in the edge's frame.
    DVector2 p1 = MathUtils::MulT(transform.q, input.Point1 - transform.p);
    DVector2 p2 = MathUtils::MulT(transform.q, input.Point2 - transform.p);
    DVector2 d = p2 - p1;

    DVector2 v1 = _vertex1;
    DVector2 v2 = _vertex2;
    DVector2 e = v2 - v1;
    DVector2 normal(e.y, -e.x);
    normal.Normalize();

    DFloat numerator = DVector2::Dot(normal, v1 - p1);
    DFloat denominator = DVector2::Dot(normal, d);
    // Zero means the ray runs parallel to the line, or has no length, and t could not be computed.
    if (denominator == DFloat(0))
        return false;
    // For an edge from (0, 0) to (2, 0) the normal is (0, -1). A ray from (1, 1) to (1, -1) gives
    // 1 / 2, so it crosses the line at its midpoint, (1, 0).
    DFloat t = numerator / denominator;
    if (t < DFloat(0) || input.MaxFraction < t)
        return false;

    DVector2 q = p1 + d * t;
    DVector2 r = v2 - v1;
    DFloat rr = DVector2::Dot(r, r);
    if (rr == DFloat(0))
        return false;
    // Position of the crossing along the edge, 0 at _vertex1 and 1 at _vertex2, with both ends
    // accepted. The example gives 2 / 4 = 0.5. The check on rr above keeps an edge with coinciding
    // end points out of this division.
    DFloat s = DVector2::Dot(q - v1, r) / rr;
    if (s < DFloat(0) || DFloat(1) < s)
        return false;

    output.Fraction = t;
    output.Normal = numerator > DFloat(0) ? -normal : normal;
    return true;
}

void EdgeShape::ComputeAABB(AABB& aabb, const Transform& transform, int /*childIndex*/) const
{
    DVector2 v1 = MathUtils::Mul(transform, _vertex1);
    DVector2 v2 = MathUtils::Mul(transform, _vertex2);
    DVector2 lower = DVector2::Min(v1, v2);
    DVector2 upper = DVector2::Max(v1, v2);
    DVector2 r(_radius, _radius);
    aabb.LowerBound = lower - r;
    aabb.UpperBound = upper + r;
}

DFloat EdgeShape::ComputeSubmergedArea(const DVector2& /*normal*/, DFloat /*offset*/, const Transform& /*xf*/,
                                       DVector2& sc) const
{
    sc = DVector2();
    return DFloat(0);
}

bool EdgeShape::CompareTo(const EdgeShape& shape) const
{
    // Neighbour coordinates are compared even when their flags are false, and the radius is not
    // compared.
    return HasVertex0 == shape.HasVertex0 && HasVertex3 == shape.HasVertex3 && Vertex0 == shape.Vertex0 &&
           _vertex1 == shape._vertex1 && _vertex2 == shape._vertex2 && Vertex3 == shape.Vertex3;
}

} // namespace KestrowPhysics::Collision::Shapes
