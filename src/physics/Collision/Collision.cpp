#include "physics/Collision/Collision.h"

#include "physics/Collision/Shapes/CircleShape.h"
#include "physics/Collision/Shapes/PolygonShape.h"
#include "physics/Common/MathUtils.h"
#include "physics/Settings.h"

namespace KestrowPhysics::Collision {

using Common::FixedArray2;
using Common::MathUtils;
using Common::Transform;
using Shapes::CircleShape;
using Shapes::PolygonShape;

namespace {

constexpr std::uint8_t kVertex = static_cast<std::uint8_t>(ContactFeatureType::Vertex);
constexpr std::uint8_t kFace = static_cast<std::uint8_t>(ContactFeatureType::Face);

// A one-point manifold on a face of polygon A, the point at circle B's centre.
void SetCircleOnFace(Manifold& manifold, const DVector2& localNormal, const DVector2& localPoint,
                     const CircleShape& circle)
{
    manifold.PointCount = 1;
    manifold.Type = ManifoldType::FaceA;
    manifold.LocalNormal = localNormal;
    manifold.LocalPoint = localPoint;
    manifold.Points[0].LocalPoint = circle.Position();
    manifold.Points[0].Id.SetKey(0);
}

// The greatest separation of poly2 from any of poly1's normals (the first
// normal of equal values in edgeIndex), for a caller that gives up above
// `limit`: once one normal separates the polygons by more than `limit`, that
// separation is returned at once (edgeIndex then means nothing). A normal's walk over poly2's vertices
// ends as soon as its separation, which only falls from vertex to vertex,
// can neither pass the greatest one so far nor the limit.
DFloat MaxSeparationUpTo(int& edgeIndex, const PolygonShape& poly1, const Transform& xf1, const PolygonShape& poly2,
                         const Transform& xf2, DFloat limit)
{
    int count1 = poly1.Vertices.Count();
    int count2 = poly2.Vertices.Count();
    const auto& n1s = poly1.Normals;
    const auto& v1s = poly1.Vertices;
    const auto& v2s = poly2.Vertices;
    Transform xf = MathUtils::MulT(xf2, xf1);

    int bestIndex = 0;
    DFloat maxSeparation(-2147483647);
    for (int i = 0; i < count1; ++i) {
        DVector2 n = MathUtils::Mul(xf.q, n1s[i]);
        DVector2 v1 = MathUtils::Mul(xf, v1s[i]);

        DFloat si(2147483647);
        for (int j = 0; j < count2; ++j) {
            DFloat sij = DVector2::Dot(n, v2s[j] - v1);
            if (sij < si)
                si = sij;
            if (si <= maxSeparation)
                break;
        }
        if (si > limit)
            return si;
        if (si > maxSeparation) {
            maxSeparation = si;
            bestIndex = i;
        }
    }
    edgeIndex = bestIndex;
    return maxSeparation;
}

} // namespace

void Collision::CollideCircles(Manifold& manifold, const CircleShape& circleA, const Transform& xfA,
                               const CircleShape& circleB, const Transform& xfB)
{
    manifold.PointCount = 0;
    DVector2 pA = MathUtils::Mul(xfA, circleA.Position());
    DVector2 pB = MathUtils::Mul(xfB, circleB.Position());
    DVector2 d = pB - pA;
    DFloat distSqr = DVector2::Dot(d, d);
    DFloat radius = circleA.Radius() + circleB.Radius();
    if (distSqr > radius * radius)
        return;

    manifold.Type = ManifoldType::Circles;
    manifold.LocalPoint = circleA.Position();
    manifold.LocalNormal = DVector2();
    manifold.PointCount = 1;
    manifold.Points[0].LocalPoint = circleB.Position();
    manifold.Points[0].Id.SetKey(0);
}

void Collision::CollidePolygonAndCircle(Manifold& manifold, const PolygonShape& polygonA, const Transform& xfA,
                                        const CircleShape& circleB, const Transform& xfB)
{
    manifold.PointCount = 0;

    // The circle's centre in the polygon's body coordinates.
    DVector2 c = MathUtils::Mul(xfB, circleB.Position());
    DVector2 cLocal = MathUtils::MulT(xfA, c);

    // The edge of greatest separation (the first of equal values).
    int normalIndex = 0;
    DFloat separation(-2147483647);
    DFloat radius = polygonA.Radius() + circleB.Radius();
    int vertexCount = polygonA.Vertices.Count();
    for (int i = 0; i < vertexCount; ++i) {
        const DVector2& n = polygonA.Normals[i];
        const DVector2& v = polygonA.Vertices[i];
        DFloat s = n.x * (cLocal.x - v.x) + n.y * (cLocal.y - v.y);
        if (s > radius)
            return; // early out
        if (s > separation) {
            separation = s;
            normalIndex = i;
        }
    }

    int vertIndex1 = normalIndex;
    int vertIndex2 = vertIndex1 + 1 < vertexCount ? vertIndex1 + 1 : 0;
    DVector2 v1 = polygonA.Vertices[vertIndex1];
    DVector2 v2 = polygonA.Vertices[vertIndex2];

    // The centre is on or inside the outline.
    if (separation < RawDFloat(1)) {
        SetCircleOnFace(manifold, polygonA.Normals[normalIndex], (v1 + v2) * DFloat(0.5f), circleB);
        return;
    }

    // Which Voronoi region of the face the centre lies in.
    DFloat u1 = (cLocal.x - v1.x) * (v2.x - v1.x) + (cLocal.y - v1.y) * (v2.y - v1.y);
    DFloat u2 = (cLocal.x - v2.x) * (v1.x - v2.x) + (cLocal.y - v2.y) * (v1.y - v2.y);

    auto vertexRegion = [&](const DVector2& corner) {
        DFloat dx = cLocal.x - corner.x;
        DFloat dy = cLocal.y - corner.y;
        DFloat distSqr = dx * dx + dy * dy;
        if (distSqr > radius * radius)
            return;
        // A centre within 1/256 unit of the corner (but outside the
        // outline) has no direction left: its squared distance truncates to
        // 0. The reference face's normal stands in for it, as for a centre
        // inside the outline, so that the step goes on.
        DFloat length = DFloat::Sqrt(distSqr);
        if (length == DFloat(0)) {
            SetCircleOnFace(manifold, polygonA.Normals[normalIndex], corner, circleB);
            return;
        }
        DFloat factor = DFloat(1) / length;
        SetCircleOnFace(manifold, DVector2(dx * factor, dy * factor), corner, circleB);
    };

    if (u1 <= DFloat(0)) {
        vertexRegion(v1);
    } else if (u2 <= DFloat(0)) {
        vertexRegion(v2);
    } else {
        DVector2 faceCenter = (v1 + v2) * DFloat(0.5f);
        const DVector2& n = polygonA.Normals[vertIndex1];
        DFloat s = (cLocal.x - faceCenter.x) * n.x + (cLocal.y - faceCenter.y) * n.y;
        if (s > radius)
            return;
        SetCircleOnFace(manifold, n, faceCenter, circleB);
    }
}

DFloat Collision::FindMaxSeparation(int& edgeIndex, const PolygonShape& poly1, const Transform& xf1,
                                    const PolygonShape& poly2, const Transform& xf2)
{
    // No limit: every normal is weighed.
    return MaxSeparationUpTo(edgeIndex, poly1, xf1, poly2, xf2, DFloat::MaxValue);
}

void Collision::FindIncidentEdge(FixedArray2<ClipVertex>& c, const PolygonShape& poly1, const Transform& xf1, int edge1,
                                 const PolygonShape& poly2, const Transform& xf2)
{
    const auto& normals1 = poly1.Normals;
    int count2 = poly2.Vertices.Count();
    const auto& vertices2 = poly2.Vertices;
    const auto& normals2 = poly2.Normals;

    // The reference normal in poly2's frame.
    DVector2 normal1 = MathUtils::MulT(xf2.q, MathUtils::Mul(xf1.q, normals1[edge1]));

    int index = 0;
    DFloat minDot(2147483647);
    for (int i = 0; i < count2; ++i) {
        DFloat dot = DVector2::Dot(normal1, normals2[i]);
        if (dot < minDot) {
            minDot = dot;
            index = i;
        }
    }

    int i1 = index;
    int i2 = i1 + 1 < count2 ? i1 + 1 : 0;

    // Each incident vertex: poly1's reference face against poly2's vertex.
    auto incident = [&](int vertex) {
        ClipVertex cv;
        cv.V = MathUtils::Mul(xf2, vertices2[vertex]);
        cv.ID.Features.IndexA = static_cast<std::uint8_t>(edge1);
        cv.ID.Features.IndexB = static_cast<std::uint8_t>(vertex);
        cv.ID.Features.TypeA = kFace;
        cv.ID.Features.TypeB = kVertex;
        return cv;
    };
    c[0] = incident(i1);
    c[1] = incident(i2);
}

int Collision::ClipSegmentToLine(FixedArray2<ClipVertex>& vOut, const FixedArray2<ClipVertex>& vIn,
                                 const DVector2& normal, DFloat offset, int vertexIndexA)
{
    int numOut = 0;
    DVector2 vIn0 = vIn[0].V;
    DVector2 vIn1 = vIn[1].V;

    // Distances of the end points from the line.
    DFloat distance0 = normal.x * vIn0.x + normal.y * vIn0.y - offset;
    DFloat distance1 = normal.x * vIn1.x + normal.y * vIn1.y - offset;

    // Keep the points behind the line.
    if (distance0 <= DFloat(0))
        vOut[numOut++] = vIn[0];
    if (distance1 <= DFloat(0))
        vOut[numOut++] = vIn[1];

    // The points are on strictly opposite sides: add the crossing.
    if (DFloat::Sign(distance0) * DFloat::Sign(distance1) == -1) {
        DFloat interp = distance0 / (distance0 - distance1);
        ClipVertex cv;
        cv.V.x = vIn0.x + interp * (vIn1.x - vIn0.x);
        cv.V.y = vIn0.y + interp * (vIn1.y - vIn0.y);
        cv.ID.Features.IndexA = static_cast<std::uint8_t>(vertexIndexA);
        cv.ID.Features.IndexB = vIn[0].ID.Features.IndexB;
        cv.ID.Features.TypeA = kVertex;
        cv.ID.Features.TypeB = kFace;
        vOut[numOut] = cv;
        ++numOut;
    }
    return numOut;
}

void Collision::CollidePolygons(Manifold& manifold, const PolygonShape& polyA, const Transform& xfA,
                                const PolygonShape& polyB, const Transform& xfB)
{
    manifold.PointCount = 0;
    DFloat totalRadius = polyA.Radius() + polyB.Radius();

    int edgeA = 0;
    DFloat separationA = MaxSeparationUpTo(edgeA, polyA, xfA, polyB, xfB, totalRadius);
    if (separationA > totalRadius)
        return;

    int edgeB = 0;
    DFloat separationB = MaxSeparationUpTo(edgeB, polyB, xfB, polyA, xfA, totalRadius);
    if (separationB > totalRadius)
        return;

    const PolygonShape* poly1;
    const PolygonShape* poly2;
    Transform xf1, xf2;
    int edge1;
    std::uint8_t flip;
    // B's face is the reference face only when B's separation exceeds a
    // fixed tolerance; A's separation takes no part in the choice.
    const DFloat tol = DFloat(0.1f) * Settings::LinearSlop;
    if (separationB > tol) {
        poly1 = &polyB;
        poly2 = &polyA;
        xf1 = xfB;
        xf2 = xfA;
        edge1 = edgeB;
        manifold.Type = ManifoldType::FaceB;
        flip = 1;
    } else {
        poly1 = &polyA;
        poly2 = &polyB;
        xf1 = xfA;
        xf2 = xfB;
        edge1 = edgeA;
        manifold.Type = ManifoldType::FaceA;
        flip = 0;
    }

    FixedArray2<ClipVertex> incidentEdge;
    FindIncidentEdge(incidentEdge, *poly1, xf1, edge1, *poly2, xf2);

    int count1 = poly1->Vertices.Count();
    int iv1 = edge1;
    int iv2 = edge1 + 1 < count1 ? edge1 + 1 : 0;
    DVector2 v11 = poly1->Vertices[iv1];
    DVector2 v12 = poly1->Vertices[iv2];

    DVector2 localTangent = v12 - v11;
    localTangent.Normalize();
    DVector2 localNormal(localTangent.y, -localTangent.x);
    DVector2 planePoint = (v11 + v12) * DFloat(0.5f);

    DVector2 tangent = MathUtils::Mul(xf1.q, localTangent);
    DVector2 normal(tangent.y, -tangent.x);

    v11 = MathUtils::Mul(xf1, v11);
    v12 = MathUtils::Mul(xf1, v12);

    // Face offset and side offsets, extended by the skins.
    DFloat frontOffset = normal.x * v11.x + normal.y * v11.y;
    DFloat sideOffset1 = -(tangent.x * v11.x + tangent.y * v11.y) + totalRadius;
    DFloat sideOffset2 = tangent.x * v12.x + tangent.y * v12.y + totalRadius;

    // Clip the incident edge against the reference face's side planes.
    FixedArray2<ClipVertex> clipPoints1;
    int np = ClipSegmentToLine(clipPoints1, incidentEdge, -tangent, sideOffset1, iv1);
    if (np < 2)
        return;
    FixedArray2<ClipVertex> clipPoints2;
    np = ClipSegmentToLine(clipPoints2, clipPoints1, tangent, sideOffset2, iv2);
    if (np < 2)
        return;

    manifold.LocalNormal = localNormal;
    manifold.LocalPoint = planePoint;

    int pointCount = 0;
    for (int i = 0; i < Settings::MaxManifoldPoints; ++i) {
        const ClipVertex& cv = clipPoints2[i];
        DFloat separation = normal.x * cv.V.x + normal.y * cv.V.y - frontOffset;
        if (separation <= totalRadius) {
            ManifoldPoint& cp = manifold.Points[pointCount];
            cp.LocalPoint = MathUtils::MulT(xf2, cv.V);
            cp.Id = cv.ID;
            if (flip != 0) {
                // Swap the features.
                ContactFeature cf = cp.Id.Features;
                cp.Id.Features.IndexA = cf.IndexB;
                cp.Id.Features.IndexB = cf.IndexA;
                cp.Id.Features.TypeA = cf.TypeB;
                cp.Id.Features.TypeB = cf.TypeA;
            }
            ++pointCount;
        }
    }
    manifold.PointCount = pointCount;
}

void Collision::GetPointStates(FixedArray2<PointState>& state1, FixedArray2<PointState>& state2,
                               const Manifold& manifold1, const Manifold& manifold2)
{
    for (int i = 0; i < Settings::MaxManifoldPoints; ++i) {
        state1[i] = PointState::Null;
        state2[i] = PointState::Null;
    }
    for (int i = 0; i < manifold1.PointCount; ++i) {
        std::uint32_t key = manifold1.Points[i].Id.Key();
        state1[i] = PointState::Remove;
        for (int j = 0; j < manifold2.PointCount; ++j) {
            if (manifold2.Points[j].Id.Key() == key) {
                state1[i] = PointState::Persist;
                break;
            }
        }
    }
    for (int i = 0; i < manifold2.PointCount; ++i) {
        std::uint32_t key = manifold2.Points[i].Id.Key();
        state2[i] = PointState::Add;
        for (int j = 0; j < manifold1.PointCount; ++j) {
            if (manifold1.Points[j].Id.Key() == key) {
                state2[i] = PointState::Persist;
                break;
            }
        }
    }
}

} // namespace KestrowPhysics::Collision
