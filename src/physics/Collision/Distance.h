#pragma once

#include <cstdint>

#include "physics/Common/FixedArray.h"
#include "physics/Common/Transform.h"
#include "physics/Common/Vertices.h"

namespace KestrowPhysics::Collision {

namespace Shapes {
class Shape;
}

// A convex point set with a skin radius, for the closest-point search.
class DistanceProxy {
public:
    DFloat Radius;
    Common::Vertices Vertices;

    // Fills the proxy from one child of a shape.
    void Set(const Shapes::Shape& shape, int index);
    // The index of the vertex furthest along direction (the first on ties).
    int GetSupport(const DVector2& direction) const;
    const DVector2& GetSupportVertex(const DVector2& direction) const;
};

// The vertices of the last simplex, to warm-start the next search.
struct SimplexCache {
    std::uint16_t Count = 0;
    Common::FixedArray3<std::uint8_t> IndexA;
    Common::FixedArray3<std::uint8_t> IndexB;
    DFloat Metric;
};

class DistanceInput {
public:
    DistanceProxy ProxyA;
    DistanceProxy ProxyB;
    Common::Transform TransformA;
    Common::Transform TransformB;
    bool UseRadii = false;
};

struct DistanceOutput {
    DFloat Distance;
    int Iterations = 0;
    DVector2 PointA;
    DVector2 PointB;
};

struct SimplexVertex {
    DFloat A; // barycentric weight
    int IndexA = 0;
    int IndexB = 0;
    DVector2 W;  // WB - WA
    DVector2 WA; // support point of proxy A
    DVector2 WB; // support point of proxy B
};

struct Simplex {
    int Count = 0;
    Common::FixedArray3<SimplexVertex> V;

    void ReadCache(const SimplexCache& cache, const DistanceProxy& proxyA, const Common::Transform& transformA,
                   const DistanceProxy& proxyB, const Common::Transform& transformB);
    void WriteCache(SimplexCache& cache) const;
    DVector2 GetSearchDirection() const;
    DVector2 GetClosestPoint() const;
    void GetWitnessPoints(DVector2& pA, DVector2& pB) const;
    DFloat GetMetric() const;
    void Solve2();
    void Solve3();
};

// Closest points of two convex proxies (an iterative simplex search).
class Distance {
public:
    static inline int GJKCalls = 0;
    static inline int GJKIters = 0;
    static inline int GJKMaxIters = 0;

    // Reads the simplex from cache and writes the final one back.
    static void ComputeDistance(DistanceOutput& output, SimplexCache& cache, const DistanceInput& input);
};

} // namespace KestrowPhysics::Collision
