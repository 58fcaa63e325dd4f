/*
 * Implements a polygon as a list of vertices with a matching list of edge normals. Set derives the
 * normals from the outline, and the point test and ray cast then treat each edge as a half-plane,
 * which needs a convex outline wound counter-clockwise. Queries bring their input into the
 * polygon's frame instead of transforming the vertices, except for the bounding box. The submerged
 * area cuts the outline at the plane and sums a fan of triangles over the wet part.
 */
#include "physics/Collision/Shapes/PolygonShape.h"

#include <vector>

#include "physics/Common/MathUtils.h"
#include "physics/Settings.h"

namespace KestrowPhysics::Collision::Shapes {

using Common::MathUtils;
using Common::Transform;

PolygonShape::PolygonShape() : PolygonShape(DFloat(0)) {}

PolygonShape::PolygonShape(DFloat density)
    : Shape(density), Normals(Settings::MaxPolygonVertices), Vertices(Settings::MaxPolygonVertices)
{
    ShapeType = Shapes::ShapeType::Polygon;
    _radius = Settings::PolygonRadius;
}

PolygonShape::PolygonShape(const Common::Vertices& vertices, DFloat density) : Shape(density)
{
    ShapeType = Shapes::ShapeType::Polygon;
    _radius = Settings::PolygonRadius;
    Set(vertices);
}

void PolygonShape::Set(const Common::Vertices& input)
{
    // Copies just the points, through the vector base. Writing to Vertices later does not refresh
    // Normals, so a changed outline has to go through Set again.
    Vertices = Common::Vertices(static_cast<const std::vector<DVector2>&>(input));
    Normals = Common::Vertices(Vertices.Count());
    int count = Vertices.Count();
    for (int i = 0; i < count; ++i) {
        int next = i + 1 < count ? i + 1 : 0;
        DVector2 edge = Vertices[next] - Vertices[i];
        // Turns the edge a quarter clockwise, which points outward when the outline is
        // counter-clockwise. A bottom edge from (0, 0) to (1, 0) gets (0, -1).
        DVector2 normal(edge.y, -edge.x);
        normal.Normalize();
        Normals.push_back(normal);
    }
    ComputeProperties();
}

std::unique_ptr<Shape> PolygonShape::Clone() const
{
    auto clone = std::make_unique<PolygonShape>();
    clone->ShapeType = ShapeType;
    clone->_radius = _radius;
    // Both lists are copied as they stand, so the normals are not computed again.
    clone->Vertices = Vertices;
    clone->Normals = Normals;
    return clone;
}

bool PolygonShape::TestPoint(const Transform& transform, const DVector2& point) const
{
    DVector2 pLocal = MathUtils::MulT(transform.q, point - transform.p);
    for (int i = 0; i < Vertices.Count(); ++i) {
        DFloat dot = DVector2::Dot(Normals[i], pLocal - Vertices[i]);
        // Being in front of a single edge is enough to be outside. A point on the outline counts
        // as inside, and the skin radius is not added.
        if (dot > DFloat(0))
            return false;
    }
    return true;
}

bool PolygonShape::RayCast(RayCastOutput& output, const RayCastInput& input, const Transform& transform,
                           int /*childIndex*/) const
{
    output = RayCastOutput{};
    DVector2 p1 = MathUtils::MulT(transform.q, input.Point1 - transform.p);
    DVector2 p2 = MathUtils::MulT(transform.q, input.Point2 - transform.p);
    DVector2 d = p2 - p1;

    // The part of the ray inside all edges seen so far is kept as the range lower to upper, and
    // each edge can only shrink it. index remembers the edge that set lower.
    DFloat lower(0);
    DFloat upper = input.MaxFraction;
    int index = -1;
    for (int i = 0; i < Vertices.Count(); ++i) {
        DFloat numerator = DVector2::Dot(Normals[i], Vertices[i] - p1);
        DFloat denominator = DVector2::Dot(Normals[i], d);
        if (denominator == DFloat(0)) {
            // The ray is parallel to this edge and starts on its outer side, so it can never get
            // in.
            if (numerator < DFloat(0))
                return false;
        } else {
            // A negative denominator means the ray enters through this edge. Multiplying by it
            // flips the inequality, so the test reads "numerator / denominator > lower" without
            // dividing. For a square from -1 to 1 and a ray from (-3, 0) to (3, 0), the left edge
            // gives -2 / -6, so lower becomes 1/3, and the right edge gives 4 / 6, so upper
            // becomes 2/3.
            if (denominator < DFloat(0) && numerator < lower * denominator) {
                lower = numerator / denominator;
                index = i;
            } else if (denominator > DFloat(0) && numerator < upper * denominator) {
                upper = numerator / denominator;
            }
        }
        if (upper < lower)
            return false;
    }
    // No entering edge raised lower above 0 when the ray starts inside or on the outline, and that
    // is reported as a miss.
    if (index >= 0) {
        output.Fraction = lower;
        output.Normal = MathUtils::Mul(transform.q, Normals[index]);
        return true;
    }
    return false;
}

void PolygonShape::ComputeAABB(AABB& aabb, const Transform& transform, int /*childIndex*/) const
{
    // Seeds the box with the first vertex, so the outline must hold at least one.
    DVector2 lower = MathUtils::Mul(transform, Vertices[0]);
    DVector2 upper = lower;
    int count = Vertices.Count();
    for (int i = 1; i < count; ++i) {
        DVector2 v = MathUtils::Mul(transform, Vertices[i]);
        lower = DVector2::Min(lower, v);
        upper = DVector2::Max(upper, v);
    }
    DVector2 r(_radius, _radius);
    aabb.LowerBound = lower - r;
    aabb.UpperBound = upper + r;
}

DFloat PolygonShape::ComputeSubmergedArea(const DVector2& normal, DFloat offset, const Transform& xf,
                                          DVector2& sc) const
{
    sc = DVector2();
    int count = Vertices.Count();
    if (count == 0)
        return DFloat(0);

    // The plane in the shape's own coordinates.
    DVector2 normalL = MathUtils::MulT(xf.q, normal);
    // Moves the plane by the body's position, so that a local vertex gives the same signed depth
    // as its world position would.
    DFloat offsetL = offset - DVector2::Dot(normal, xf.p);

    std::vector<DFloat> depths(static_cast<std::size_t>(count));
    int diveCount = 0;
    int intoIndex = -1;
    int outoIndex = -1;
    bool lastSubmerged = false;
    for (int i = 0; i < count; ++i) {
        // Negative values lie below the plane. A vertex within the small tolerance of the next
        // line counts as dry.
        depths[i] = DVector2::Dot(normalL, Vertices[i]) - offsetL;
        bool isSubmerged = depths[i] < -RawDFloat(1);
        if (i > 0) {
            if (isSubmerged) {
                if (!lastSubmerged) {
                    // intoIndex is the last dry vertex before the outline goes under, and
                    // outoIndex the last wet one before it comes up. A square (-1, -1), (1, -1),
                    // (1, 1), (-1, 1) with the plane at y = 0 has depths -1, -1, 1, 1, so the loop
                    // finds outoIndex = 1 and nothing else.
                    intoIndex = i - 1;
                    ++diveCount;
                }
            } else if (lastSubmerged) {
                outoIndex = i - 1;
                ++diveCount;
            }
        }
        lastSubmerged = isSubmerged;
    }

    switch (diveCount) {
    case 0:
        if (lastSubmerged) {
            // Completely submerged.
            sc = MathUtils::Mul(xf, Vertices.GetCentroid());
            return Vertices.GetArea();
        }
        return DFloat(0); // completely dry
    case 1:
        // The loop never compares the last vertex with vertex 0, so a single change means the
        // other crossing is on that closing edge. In the square, intoIndex becomes 3.
        if (intoIndex == -1)
            intoIndex = count - 1;
        else
            outoIndex = count - 1;
        break;
    default: break;
    }

    int intoIndex2 = (intoIndex + 1) % count;
    int outoIndex2 = (outoIndex + 1) % count;
    DFloat one(1);
    // Fraction along the crossing edge where the depth reaches zero. Its two ends fall on
    // different sides of the tolerance, so their depths differ and the divisor is not zero. Both
    // fractions are 0.5 in the square, which puts the cuts at (-1, 0) and (1, 0).
    DFloat intoLambda = (DFloat(0) - depths[intoIndex]) / (depths[intoIndex2] - depths[intoIndex]);
    DFloat outoLambda = (DFloat(0) - depths[outoIndex]) / (depths[outoIndex2] - depths[outoIndex]);
    DVector2 intoVec(Vertices[intoIndex].x * (one - intoLambda) + Vertices[intoIndex2].x * intoLambda,
                     Vertices[intoIndex].y * (one - intoLambda) + Vertices[intoIndex2].y * intoLambda);
    DVector2 outoVec(Vertices[outoIndex].x * (one - outoLambda) + Vertices[outoIndex2].x * outoLambda,
                     Vertices[outoIndex].y * (one - outoLambda) + Vertices[outoIndex2].y * outoLambda);

    DFloat area(0);
    DVector2 center;
    DVector2 p2 = Vertices[intoIndex2];
    DFloat inv3 = DFloat(1.0f / 3.0f);
    int i = intoIndex2;
    // Walks the wet vertices and closes with the exit cut, forming triangles that share intoVec.
    // The square gives two triangles of area 1, so the area is 2 and the centre (0, -0.5).
    while (i != outoIndex2) {
        i = (i + 1) % count;
        DVector2 p3 = i == outoIndex2 ? outoVec : Vertices[i];
        DVector2 e1 = p2 - intoVec;
        DVector2 e2 = p3 - intoVec;
        DFloat D = MathUtils::Cross(e1, e2);
        DFloat triangleArea = DFloat(0.5f) * D;
        area = area + triangleArea;
        // Weights each triangle's centroid by its area; dividing by the total below turns the sum
        // into the centroid of the wet part.
        center = center + (intoVec + p2 + p3) * (triangleArea * inv3);
        p2 = p3;
    }
    center = center * (one / area);
    sc = MathUtils::Mul(xf, center);
    return area;
}

bool PolygonShape::Validate() const
{
    int count = Vertices.Count();
    for (int i = 0; i < count; ++i) {
        int i1 = i;
        int i2 = i < count - 1 ? i1 + 1 : 0;
        DVector2 p = Vertices[i1];
        DVector2 e = Vertices[i2] - p;
        for (int j = 0; j < count; ++j) {
            // The edge's own end points lie on its line and need no test.
            if (j == i1 || j == i2)
                continue;
            DVector2 v = Vertices[j] - p;
            // Negative means the vertex is to the right of the edge, which is outside for a
            // counter-clockwise outline, so a clockwise one fails too. Collinear vertices pass.
            if (MathUtils::Cross(e, v) < DFloat(0))
                return false;
        }
    }
    return true;
}

bool PolygonShape::CompareTo(const PolygonShape& shape) const
{
    if (Vertices.Count() != shape.Vertices.Count())
        return false;
    // The order matters: the same outline listed from another starting vertex is not equal.
    // Normals are left out of the comparison.
    for (int i = 0; i < Vertices.Count(); ++i) {
        if (Vertices[i] != shape.Vertices[i])
            return false;
    }
    return _radius == shape._radius;
}

} // namespace KestrowPhysics::Collision::Shapes
