#pragma once

#include "physics/Collision/Collision.h"
#include "physics/Settings.h"

namespace KestrowPhysics::Collision {

enum class EPAxisType : int {
    Unknown = 0,
    EdgeA = 1,
    EdgeB = 2,
};

// A candidate separating axis of the edge-against-polygon routine.
struct EPAxis {
    int Index = 0;
    DFloat Separation;
    EPAxisType Type = EPAxisType::Unknown;
};

// The reference face and its side planes.
struct ReferenceFace {
    int i1 = 0;
    int i2 = 0;
    DVector2 v1;
    DVector2 v2;
    DVector2 normal;
    DVector2 sideNormal1;
    DFloat sideOffset1;
    DVector2 sideNormal2;
    DFloat sideOffset2;
};

// A polygon taken into the edge's frame.
class TempPolygon {
public:
    int Count = 0;
    DVector2 Normals[8];
    DVector2 Vertices[8];
};

// Edge against polygon with the edge's neighbours, so that polygons slide
// smoothly over chains: the polygon is taken into the edge's frame, the edge
// ends are classified as convex or concave, and the better of the edge axis
// and the polygon's axes gives the reference face.
class Collision::EPCollider {
public:
    enum class VertexType : int {
        e_isolated = 0,
        e_concave = 1,
        e_convex = 2,
    };

    void Collide(Manifold& manifold, const Shapes::EdgeShape& edgeA, const Common::Transform& xfA,
                 const Shapes::PolygonShape& polygonB, const Common::Transform& xfB);

private:
    EPAxis ComputeEdgeSeparation() const;
    EPAxis ComputePolygonSeparation() const;

    TempPolygon _polygonB;
    Common::Transform _xf;
    DVector2 _centroidB;
    DVector2 _v0, _v1, _v2, _v3;
    DVector2 _normal0, _normal1, _normal2;
    DVector2 _normal;
    VertexType _type1 = VertexType::e_isolated;
    VertexType _type2 = VertexType::e_isolated;
    DVector2 _lowerLimit, _upperLimit;
    DFloat _radius;
    bool _front = false;
};

} // namespace KestrowPhysics::Collision
