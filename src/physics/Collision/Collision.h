#pragma once

#include "physics/Collision/Manifold.h"
#include "physics/Common/Transform.h"

namespace KestrowPhysics::Collision {

namespace Shapes {
class CircleShape;
class PolygonShape;
class EdgeShape;
} // namespace Shapes

// The manifold routines of the narrow phase. Each leaves PointCount 0 when
// the shapes do not touch. Only the point ids and local points and the
// manifold's own fields are written: a point's impulses keep whatever the
// slot held before.
class Collision {
public:
    class EPCollider;

    static void CollideCircles(Manifold& manifold, const Shapes::CircleShape& circleA, const Common::Transform& xfA,
                               const Shapes::CircleShape& circleB, const Common::Transform& xfB);

    // The polygon is always A.
    static void CollidePolygonAndCircle(Manifold& manifold, const Shapes::PolygonShape& polygonA,
                                        const Common::Transform& xfA, const Shapes::CircleShape& circleB,
                                        const Common::Transform& xfB);

    static void CollidePolygons(Manifold& manifold, const Shapes::PolygonShape& polyA, const Common::Transform& xfA,
                                const Shapes::PolygonShape& polyB, const Common::Transform& xfB);

    // The edge is always A.
    static void CollideEdgeAndCircle(Manifold& manifold, const Shapes::EdgeShape& edgeA, const Common::Transform& xfA,
                                     const Shapes::CircleShape& circleB, const Common::Transform& xfB);
    static void CollideEdgeAndPolygon(Manifold& manifold, const Shapes::EdgeShape& edgeA, const Common::Transform& xfA,
                                      const Shapes::PolygonShape& polygonB, const Common::Transform& xfB);

    // The largest separation of poly2 from an edge of poly1, and that edge.
    static DFloat FindMaxSeparation(int& edgeIndex, const Shapes::PolygonShape& poly1, const Common::Transform& xf1,
                                    const Shapes::PolygonShape& poly2, const Common::Transform& xf2);

    // The edge of poly2 most anti-parallel to poly1's reference edge.
    static void FindIncidentEdge(Common::FixedArray2<ClipVertex>& c, const Shapes::PolygonShape& poly1,
                                 const Common::Transform& xf1, int edge1, const Shapes::PolygonShape& poly2,
                                 const Common::Transform& xf2);

    // Sutherland-Hodgman clipping of a segment against the half-plane
    // normal . x <= offset; returns the number of output points.
    static int ClipSegmentToLine(Common::FixedArray2<ClipVertex>& vOut, const Common::FixedArray2<ClipVertex>& vIn,
                                 const DVector2& normal, DFloat offset, int vertexIndexA);

    // The states of the points of manifold1 (Remove or Persist) and of
    // manifold2 (Add or Persist), by point id.
    static void GetPointStates(Common::FixedArray2<PointState>& state1, Common::FixedArray2<PointState>& state2,
                               const Manifold& manifold1, const Manifold& manifold2);
};

} // namespace KestrowPhysics::Collision
