/*
 * Implements a solid-less shape made of consecutive segments, handled one child index at a time.
 * ChildSegment picks the two end points for ray casts and bounding boxes, and the ray cast hands
 * them to an EdgeShape. GetChildEdge instead fills a caller's EdgeShape, adding neighbour points
 * from the list or, at the two ends, from the stored previous and next vertices. Containment and
 * submerged area have fixed answers, since a chain has no interior.
 */
#include "physics/Collision/Shapes/ChainShape.h"

#include "physics/Common/MathUtils.h"
#include "physics/Settings.h"

namespace KestrowPhysics::Collision::Shapes {

using Common::Transform;

namespace {

// Child edge i runs from point i to point i + 1 (point 0 after the last).
void ChildSegment(const Common::Vertices& vertices, int index, DVector2& v1, DVector2& v2)
{
    // With 4 points, index 2 gives points 2 and 3, while index 3 would wrap to points 3 and 0.
    // ChildCount() is 3 there, so a loop over the children stops before the wrapping edge.
    int i2 = index + 1;
    if (i2 == vertices.Count())
        i2 = 0;
    v1 = vertices[index];
    v2 = vertices[i2];
}

} // namespace

ChainShape::ChainShape() : Shape(DFloat(0))
{
    ShapeType = Shapes::ShapeType::Chain;
    _radius = Settings::PolygonRadius;
}

ChainShape::ChainShape(const Common::Vertices& vertices) : ChainShape() { Vertices = vertices; }

void ChainShape::GetChildEdge(EdgeShape& edge, int index) const
{
    // Both points and both flags are overwritten, so one edge object can be refilled for child
    // after child. The index must lie in 0 to Count() - 2, because index + 1 is read without
    // wrapping. With 4 points, child 1 gets points 0 and 3 as neighbours, while child 2 gets point
    // 1 and _nextVertex.
    edge.ShapeType = Shapes::ShapeType::Edge;
    edge._radius = _radius;
    edge._vertex1 = Vertices[index];
    edge._vertex2 = Vertices[index + 1];
    if (index > 0) {
        edge.Vertex0 = Vertices[index - 1];
        edge.HasVertex0 = true;
    } else {
        edge.Vertex0 = _prevVertex;
        edge.HasVertex0 = _hasPrevVertex;
    }
    if (index < Vertices.Count() - 2) {
        edge.Vertex3 = Vertices[index + 2];
        edge.HasVertex3 = true;
    } else {
        edge.Vertex3 = _nextVertex;
        edge.HasVertex3 = _hasNextVertex;
    }
}

std::unique_ptr<Shape> ChainShape::Clone() const
{
    auto clone = std::make_unique<ChainShape>();
    clone->ShapeType = ShapeType;
    clone->_radius = _radius;
    clone->Vertices = Vertices;
    clone->_prevVertex = _prevVertex;
    clone->_nextVertex = _nextVertex;
    clone->_hasPrevVertex = _hasPrevVertex;
    clone->_hasNextVertex = _hasNextVertex;
    return clone;
}

bool ChainShape::TestPoint(const Transform& /*transform*/, const DVector2& /*point*/) const { return false; }

bool ChainShape::RayCast(RayCastOutput& output, const RayCastInput& input, const Transform& transform,
                         int childIndex) const
{
    static EdgeShape scratch;
    DVector2 v1, v2;
    ChildSegment(Vertices, childIndex, v1, v2);
    // The neighbour fields stay unset because the edge's ray cast does not read them.
    scratch._radius = _radius;
    scratch._vertex1 = v1;
    scratch._vertex2 = v2;
    return scratch.RayCast(output, input, transform, 0);
}

void ChainShape::ComputeAABB(AABB& aabb, const Transform& transform, int childIndex) const
{
    DVector2 v1, v2;
    ChildSegment(Vertices, childIndex, v1, v2);
    v1 = Common::MathUtils::Mul(transform, v1);
    v2 = Common::MathUtils::Mul(transform, v2);
    DVector2 r(_radius, _radius);
    aabb.LowerBound = DVector2::Min(v1, v2) - r;
    aabb.UpperBound = DVector2::Max(v1, v2) + r;
}

DFloat ChainShape::ComputeSubmergedArea(const DVector2& /*normal*/, DFloat /*offset*/, const Transform& /*xf*/,
                                        DVector2& sc) const
{
    sc = DVector2();
    return DFloat(0);
}

} // namespace KestrowPhysics::Collision::Shapes
