/*
 * Finds the contact points between an edge and a circle or a convex polygon and writes them to a
 * Manifold, with PointCount 0 meaning no contact. The work is done in the edge's frame, and shapes
 * count as touching while their distance stays within the sum of their radii. Neighbour vertices,
 * where present, keep shapes from catching on the joints of connected edges: the circle test
 * leaves such contacts to the neighbour, the polygon test limits the allowed normals. EPCollider's
 * Collide fills the members first, and the two separation methods then read them.
 */
#include "physics/Collision/Collision.h"
#include "physics/Collision/EPCollider.h"
#include "physics/Collision/Shapes/CircleShape.h"
#include "physics/Collision/Shapes/EdgeShape.h"
#include "physics/Collision/Shapes/PolygonShape.h"
#include "physics/Common/MathUtils.h"

namespace KestrowPhysics::Collision {

using Common::FixedArray2;
using Common::MathUtils;
using Common::Transform;

namespace {

constexpr std::uint8_t kVertex = static_cast<std::uint8_t>(ContactFeatureType::Vertex);
constexpr std::uint8_t kFace = static_cast<std::uint8_t>(ContactFeatureType::Face);

void SinglePoint(Manifold& manifold, ManifoldType type, const DVector2& localNormal, const DVector2& localPoint,
                 const DVector2& circlePosition, const ContactFeature& cf)
{
    manifold.PointCount = 1;
    manifold.Type = type;
    manifold.LocalNormal = localNormal;
    manifold.LocalPoint = localPoint;
    manifold.Points[0].Id.SetKey(0);
    manifold.Points[0].Id.Features = cf;
    manifold.Points[0].LocalPoint = circlePosition;
}

} // namespace

void Collision::CollideEdgeAndCircle(Manifold& manifold, const Shapes::EdgeShape& edgeA, const Transform& xfA,
                                     const Shapes::CircleShape& circleB, const Transform& xfB)
{
    manifold.PointCount = 0;

    // The circle in the edge's frame.
    DVector2 Q = MathUtils::MulT(xfA, MathUtils::Mul(xfB, circleB.Position()));
    DVector2 A = edgeA.Vertex1();
    DVector2 B = edgeA.Vertex2();
    DVector2 e = B - A;

    // Barycentric coordinates of the centre along the edge.
    DFloat u = DVector2::Dot(e, B - Q);
    // Both values are scaled by the edge's squared length, which is also their sum. With A (0, 0),
    // B (4, 0) and Q (1, 1), u is 12 and v is 4, so the nearest point is (A * 12 + B * 4) / 16 =
    // (1, 0).
    DFloat v = DVector2::Dot(e, Q - A);
    DFloat radius = edgeA.Radius() + circleB.Radius();
    DFloat zero(0);

    ContactFeature cf;
    cf.IndexB = 0;
    cf.TypeB = kVertex;

    // Region of vertex A.
    if (v <= zero) {
        DVector2 d = Q - A;
        if (DVector2::Dot(d, d) > radius * radius)
            return;
        if (edgeA.HasVertex0) {
            DVector2 e1 = A - edgeA.Vertex0;
            // In the face region of the previous edge: that edge reports it.
            if (DVector2::Dot(e1, A - Q) > zero)
                return;
        }
        cf.IndexA = 0;
        cf.TypeA = kVertex;
        SinglePoint(manifold, ManifoldType::Circles, DVector2(), A, circleB.Position(), cf);
        return;
    }

    // Region of vertex B.
    if (u <= zero) {
        DVector2 d = Q - B;
        if (DVector2::Dot(d, d) > radius * radius)
            return;
        if (edgeA.HasVertex3) {
            DVector2 e2 = edgeA.Vertex3 - B;
            // Past B along the next edge: that edge reports it, which avoids two contacts at one
            // joint.
            if (DVector2::Dot(e2, Q - B) > zero)
                return;
        }
        cf.IndexA = 1;
        cf.TypeA = kVertex;
        SinglePoint(manifold, ManifoldType::Circles, DVector2(), B, circleB.Position(), cf);
        return;
    }

    // Face region.
    DFloat den = DVector2::Dot(e, e);
    // den is not zero here: an edge of no length gives v = 0 and has already left through the
    // region of vertex A.
    DVector2 P = (A * u + B * v) * (DFloat(1) / den);
    DVector2 d = Q - P;
    if (DVector2::Dot(d, d) > radius * radius)
        return;
    DVector2 n(-e.y, e.x);
    // The normal is turned to the circle's side, so the edge collides from both sides. A centre
    // exactly on the line keeps the left-hand normal.
    if (DVector2::Dot(n, Q - A) < zero)
        n = DVector2(-n.x, -n.y);
    n.Normalize();
    cf.IndexA = 0;
    cf.TypeA = kFace;
    SinglePoint(manifold, ManifoldType::FaceA, n, A, circleB.Position(), cf);
}

void Collision::CollideEdgeAndPolygon(Manifold& manifold, const Shapes::EdgeShape& edgeA, const Transform& xfA,
                                      const Shapes::PolygonShape& polygonB, const Transform& xfB)
{
    EPCollider collider;
    collider.Collide(manifold, edgeA, xfA, polygonB, xfB);
}

void Collision::EPCollider::Collide(Manifold& manifold, const Shapes::EdgeShape& edgeA, const Transform& xfA,
                                    const Shapes::PolygonShape& polygonB, const Transform& xfB)
{
    DFloat zero(0);
    // _xf takes polygon points into the edge's frame; MulT with it takes the contact points back
    // at the end.
    _xf = MathUtils::MulT(xfA, xfB);
    _centroidB = MathUtils::Mul(_xf, polygonB.Vertices.GetCentroid());

    _v0 = edgeA.Vertex0;
    _v1 = edgeA.Vertex1();
    _v2 = edgeA.Vertex2();
    _v3 = edgeA.Vertex3;
    bool hasVertex0 = edgeA.HasVertex0;
    bool hasVertex3 = edgeA.HasVertex3;

    DVector2 edge1 = _v2 - _v1;
    edge1.Normalize();
    // Points to the right of the direction from _v1 to _v2. For (0, 0) to (2, 0) it is (0, -1), so
    // a centroid at (1, -1) has offset1 = 1 and lies in front, and one at (1, 1) has -1 and lies
    // behind.
    _normal1 = DVector2(edge1.y, -edge1.x);
    DFloat offset1 = DVector2::Dot(_normal1, _centroidB - _v1);
    DFloat offset0(0), offset2(0);
    bool convex1 = false, convex2 = false;

    if (hasVertex0) {
        DVector2 edge0 = _v1 - _v0;
        edge0.Normalize();
        _normal0 = DVector2(edge0.y, -edge0.x);
        // A left turn is convex as seen from the front. A straight joint counts as convex here but
        // not at _v2, where the test is strict.
        convex1 = MathUtils::Cross(edge0, edge1) >= zero;
        offset0 = DVector2::Dot(_normal0, _centroidB - _v0);
        _type1 = convex1 ? VertexType::e_convex : VertexType::e_concave;
    }
    if (hasVertex3) {
        DVector2 edge2 = _v3 - _v2;
        edge2.Normalize();
        _normal2 = DVector2(edge2.y, -edge2.x);
        convex2 = MathUtils::Cross(edge1, edge2) > zero;
        offset2 = DVector2::Dot(_normal2, _centroidB - _v2);
        _type2 = convex2 ? VertexType::e_convex : VertexType::e_concave;
    }

    // Front or back collision, and the limits of the collision normal.
    auto set = [this](bool front, DVector2 normal, DVector2 lower, DVector2 upper) {
        _front = front;
        _normal = normal;
        _lowerLimit = lower;
        _upperLimit = upper;
    };
    // The limits bound how far a polygon normal may lean towards a neighbour. In front, a convex
    // joint lets it go as far as the neighbour's normal and a concave one holds it at n1. From
    // behind, convex and concave change places and so do the two ends, hence -n2 as a lower and
    // -n0 as an upper limit. n0 and n2 are read only in branches where that neighbour exists.
    DVector2 n0 = _normal0, n1 = _normal1, n2 = _normal2;
    if (hasVertex0 && hasVertex3) {
        if (convex1 && convex2) {
            bool front = offset0 >= zero || offset1 >= zero || offset2 >= zero;
            front ? set(true, n1, n0, n2) : set(false, -n1, -n1, -n1);
        } else if (convex1) {
            bool front = offset0 >= zero || (offset1 >= zero && offset2 >= zero);
            front ? set(true, n1, n0, n1) : set(false, -n1, -n2, -n1);
        } else if (convex2) {
            bool front = offset2 >= zero || (offset0 >= zero && offset1 >= zero);
            front ? set(true, n1, n1, n2) : set(false, -n1, -n1, -n0);
        } else {
            bool front = offset0 >= zero && offset1 >= zero && offset2 >= zero;
            front ? set(true, n1, n1, n1) : set(false, -n1, -n2, -n0);
        }
    } else if (hasVertex0) {
        if (convex1) {
            bool front = offset0 >= zero || offset1 >= zero;
            // At an end without a neighbour the limit is the opposite of the chosen normal, which
            // leaves that end free: the test in ComputePolygonSeparation then rejects nothing
            // there.
            front ? set(true, n1, n0, -n1) : set(false, -n1, n1, -n1);
        } else {
            bool front = offset0 >= zero && offset1 >= zero;
            front ? set(true, n1, n1, -n1) : set(false, -n1, n1, -n0);
        }
    } else if (hasVertex3) {
        if (convex2) {
            bool front = offset1 >= zero || offset2 >= zero;
            front ? set(true, n1, -n1, n2) : set(false, -n1, -n1, n1);
        } else {
            bool front = offset1 >= zero && offset2 >= zero;
            front ? set(true, n1, -n1, n1) : set(false, -n1, -n2, n1);
        }
    } else {
        bool front = offset1 >= zero;
        front ? set(true, n1, -n1, -n1) : set(false, -n1, n1, n1);
    }

    // The polygon in the edge's frame.
    _polygonB.Count = polygonB.Vertices.Count();
    // Vertices past the eighth are left out of the copy; the loops below go by _polygonB.Count,
    // not by the polygon's own count.
    if (_polygonB.Count > 8)
        _polygonB.Count = 8;
    for (int i = 0; i < _polygonB.Count; ++i) {
        _polygonB.Vertices[i] = MathUtils::Mul(_xf, polygonB.Vertices[i]);
        _polygonB.Normals[i] = MathUtils::Mul(_xf.q, polygonB.Normals[i]);
    }

    _radius = edgeA.Radius() + polygonB.Radius();
    manifold.PointCount = 0;

    EPAxis edgeAxis = ComputeEdgeSeparation();
    if (edgeAxis.Type == EPAxisType::Unknown)
        return;
    if (edgeAxis.Separation > _radius)
        return;

    EPAxis polygonAxis = ComputePolygonSeparation();
    if (polygonAxis.Type != EPAxisType::Unknown && polygonAxis.Separation > _radius)
        return;

    // Hysteresis against jitter: prefer the edge axis.
    EPAxis primaryAxis;
    // A larger separation means less overlap. With an edge separation of -0.1 the threshold is
    // -0.098 + 0.001 = -0.097, so a polygon axis at -0.0975 keeps the edge and one at -0.09 takes
    // over. Unknown means that no polygon normal fell within the limits.
    if (polygonAxis.Type == EPAxisType::Unknown)
        primaryAxis = edgeAxis;
    else if (polygonAxis.Separation > DFloat(0.98f) * edgeAxis.Separation + DFloat(0.001f))
        primaryAxis = polygonAxis;
    else
        primaryAxis = edgeAxis;

    FixedArray2<ClipVertex> ie;
    ReferenceFace rf;
    if (primaryAxis.Type == EPAxisType::EdgeA) {
        manifold.Type = ManifoldType::FaceA;
        // The polygon face most anti-parallel to the edge normal.
        int bestIndex = 0;
        DFloat bestValue = DVector2::Dot(_normal, _polygonB.Normals[0]);
        for (int i = 1; i < _polygonB.Count; ++i) {
            DFloat value = DVector2::Dot(_normal, _polygonB.Normals[i]);
            if (value < bestValue) {
                bestValue = value;
                bestIndex = i;
            }
        }
        // The two ends of that face form the segment to be clipped; the last face wraps round to
        // vertex 0.
        int i1 = bestIndex;
        int i2 = i1 + 1 < _polygonB.Count ? i1 + 1 : 0;
        ie[0].V = _polygonB.Vertices[i1];
        ie[0].ID.Features = ContactFeature{0, static_cast<std::uint8_t>(i1), kFace, kVertex};
        ie[1].V = _polygonB.Vertices[i2];
        ie[1].ID.Features = ContactFeature{0, static_cast<std::uint8_t>(i2), kFace, kVertex};
        if (_front) {
            rf.i1 = 0;
            rf.i2 = 1;
            rf.v1 = _v1;
            rf.v2 = _v2;
            rf.normal = _normal1;
        } else {
            // From behind, the ends swap so that the normal again lies to the right of the
            // direction from v1 to v2, as the side planes below need.
            rf.i1 = 1;
            rf.i2 = 0;
            rf.v1 = _v2;
            rf.v2 = _v1;
            rf.normal = -_normal1;
        }
    } else {
        manifold.Type = ManifoldType::FaceB;
        ie[0].V = _v1;
        ie[0].ID.Features = ContactFeature{0, static_cast<std::uint8_t>(primaryAxis.Index), kVertex, kFace};
        ie[1].V = _v2;
        ie[1].ID.Features = ContactFeature{0, static_cast<std::uint8_t>(primaryAxis.Index), kVertex, kFace};
        rf.i1 = primaryAxis.Index;
        rf.i2 = rf.i1 + 1 < _polygonB.Count ? rf.i1 + 1 : 0;
        rf.v1 = _polygonB.Vertices[rf.i1];
        rf.v2 = _polygonB.Vertices[rf.i2];
        rf.normal = _polygonB.Normals[rf.i1];
    }

    // The side planes bound the strip over the reference face. For v1 (0, 0), v2 (2, 0) and normal
    // (0, -1) the side normals are (-1, 0) and (1, 0) with offsets 0 and 2, so x is held between 0
    // and 2.
    rf.sideNormal1 = DVector2(rf.normal.y, -rf.normal.x);
    rf.sideNormal2 = -rf.sideNormal1;
    rf.sideOffset1 = DVector2::Dot(rf.sideNormal1, rf.v1);
    rf.sideOffset2 = DVector2::Dot(rf.sideNormal2, rf.v2);

    FixedArray2<ClipVertex> clipPoints1;
    FixedArray2<ClipVertex> clipPoints2;
    // Fewer than two points left means there is no segment over the reference face. PointCount is
    // still 0 then, although Type is already written.
    if (ClipSegmentToLine(clipPoints1, ie, rf.sideNormal1, rf.sideOffset1, rf.i1) < Settings::MaxManifoldPoints)
        return;
    if (ClipSegmentToLine(clipPoints2, clipPoints1, rf.sideNormal2, rf.sideOffset2, rf.i2) <
        Settings::MaxManifoldPoints)
        return;

    if (primaryAxis.Type == EPAxisType::EdgeA) {
        manifold.LocalNormal = rf.normal;
        manifold.LocalPoint = rf.v1;
    } else {
        // Read from the untransformed polygon: LocalNormal and LocalPoint belong in the frame of
        // the shape that owns the reference face, while rf is in the edge's frame.
        manifold.LocalNormal = polygonB.Normals[rf.i1];
        manifold.LocalPoint = polygonB.Vertices[rf.i1];
    }

    int pointCount = 0;
    for (int i = 0; i < Settings::MaxManifoldPoints; ++i) {
        DFloat separation = DVector2::Dot(rf.normal, clipPoints2[i].V - rf.v1);
        if (separation <= _radius) {
            ManifoldPoint& cp = manifold.Points[pointCount];
            // Contact points are stored in the frame of the clipped shape, not of the one that
            // owns the reference face.
            if (primaryAxis.Type == EPAxisType::EdgeA) {
                cp.LocalPoint = MathUtils::MulT(_xf, clipPoints2[i].V);
                cp.Id = clipPoints2[i].ID;
            } else {
                cp.LocalPoint = clipPoints2[i].V;
                const ContactFeature& cf = clipPoints2[i].ID.Features;
                cp.Id.Features = ContactFeature{cf.IndexB, cf.IndexA, cf.TypeB, cf.TypeA};
            }
            ++pointCount;
        }
    }
    manifold.PointCount = pointCount;
}

EPAxis Collision::EPCollider::ComputeEdgeSeparation() const
{
    EPAxis axis;
    axis.Type = EPAxisType::EdgeA;
    axis.Index = _front ? 0 : 1;
    axis.Separation = DFloat(2147483647);
    for (int i = 0; i < _polygonB.Count; ++i) {
        // The vertex furthest against _normal sets the value: distances of 0.5 and 1.5 give 0.5, a
        // gap, and a negative result is an overlap.
        DFloat s = DVector2::Dot(_normal, _polygonB.Vertices[i] - _v1);
        if (s < axis.Separation)
            axis.Separation = s;
    }
    return axis;
}

EPAxis Collision::EPCollider::ComputePolygonSeparation() const
{
    EPAxis axis;
    axis.Type = EPAxisType::Unknown;
    axis.Index = -1;
    axis.Separation = DFloat(-2147483647);

    // Runs along the edge, from _v1 to _v2 in front and the other way behind; the side a normal
    // leans to picks the limit it is held against.
    DVector2 perp(-_normal.y, _normal.x);
    for (int i = 0; i < _polygonB.Count; ++i) {
        DVector2 n = -_polygonB.Normals[i];
        DFloat s1 = DVector2::Dot(n, _polygonB.Vertices[i] - _v1);
        DFloat s2 = DVector2::Dot(n, _polygonB.Vertices[i] - _v2);
        DFloat s = DFloat::Min(s1, s2);
        // Checked before the limits, because a separating axis rules out contact whatever the
        // neighbours are.
        if (s > _radius) {
            // No collision along this axis.
            axis.Type = EPAxisType::EdgeB;
            axis.Index = i;
            axis.Separation = s;
            return axis;
        }
        // Only normals within the limits of the edge's neighbourhood.
        if (DVector2::Dot(n, perp) >= DFloat(0)) {
            // Skips normals that lean away from _normal further than the limit does, with
            // AngularSlop as tolerance. A limit equal to _normal lets through only nearly parallel
            // ones.
            if (DVector2::Dot(n - _upperLimit, _normal) < -Settings::AngularSlop)
                continue;
        } else {
            if (DVector2::Dot(n - _lowerLimit, _normal) < -Settings::AngularSlop)
                continue;
        }
        if (s > axis.Separation) {
            axis.Type = EPAxisType::EdgeB;
            axis.Index = i;
            axis.Separation = s;
        }
    }
    return axis;
}

} // namespace KestrowPhysics::Collision
