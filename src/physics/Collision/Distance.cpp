/*
 * Finds the closest points of two convex shapes with the GJK algorithm and builds a yes/no overlap
 * test on it. DistanceProxy reduces a shape to a vertex list and a radius. ComputeDistance seeds a
 * Simplex from the cache, then alternates between solving it for the part nearest the origin and
 * adding a support vertex, until the origin is enclosed, a vertex repeats or the iteration cap is
 * reached. The simplex lives in the space of B's points minus A's, so its distance from the origin
 * is the distance between the shapes. Radii are applied only at the end, and the cache carries
 * vertex indices between calls.
 */
#include "physics/Collision/Distance.h"

#include "physics/Collision/AABB.h"
#include "physics/Collision/Shapes/ChainShape.h"
#include "physics/Collision/Shapes/CircleShape.h"
#include "physics/Collision/Shapes/EdgeShape.h"
#include "physics/Collision/Shapes/PolygonShape.h"
#include "physics/Common/MathUtils.h"

namespace KestrowPhysics::Collision {

using Common::MathUtils;
using Common::Transform;

namespace {
constexpr int kMaxGJKIterations = 20;
}

// Only a chain reads `index`, as the number of the segment to extract. Vertices stay in the
// shape's local frame; the transforms are applied during the query.
void DistanceProxy::Set(const Shapes::Shape& shape, int index)
{
    Vertices.clear();
    switch (shape.ShapeType) {
    case Shapes::ShapeType::Circle: {
        const auto& circle = static_cast<const Shapes::CircleShape&>(shape);
        Vertices.push_back(circle.Position());
        Radius = circle.Radius();
        break;
    }
    case Shapes::ShapeType::Polygon: {
        const auto& polygon = static_cast<const Shapes::PolygonShape&>(shape);
        for (const DVector2& v : polygon.Vertices)
            Vertices.push_back(v);
        Radius = polygon.Radius();
        break;
    }
    case Shapes::ShapeType::Chain: {
        const auto& chain = static_cast<const Shapes::ChainShape&>(shape);
        Vertices.push_back(chain.Vertices[index]);
        // The last vertex pairs with the first: in a chain of four, index 3 gives the segment from
        // vertex 3 to vertex 0.
        Vertices.push_back(index + 1 < chain.Vertices.Count() ? chain.Vertices[index + 1] : chain.Vertices[0]);
        Radius = chain.Radius();
        break;
    }
    case Shapes::ShapeType::Edge: {
        const auto& edge = static_cast<const Shapes::EdgeShape&>(shape);
        Vertices.push_back(edge.Vertex1());
        Vertices.push_back(edge.Vertex2());
        Radius = edge.Radius();
        break;
    }
    default: break;
    }
}

// The direction must be in the proxy's local frame and the list must hold at least one vertex.
// Equal values keep the lowest index, so the same direction gives the same vertex again.
int DistanceProxy::GetSupport(const DVector2& direction) const
{
    int bestIndex = 0;
    DFloat bestValue = DVector2::Dot(Vertices[0], direction);
    for (int i = 1; i < Vertices.Count(); ++i) {
        DFloat value = DVector2::Dot(Vertices[i], direction);
        if (value > bestValue) {
            bestIndex = i;
            bestValue = value;
        }
    }
    return bestIndex;
}

const DVector2& DistanceProxy::GetSupportVertex(const DVector2& direction) const
{
    return Vertices[GetSupport(direction)];
}

void Simplex::ReadCache(const SimplexCache& cache, const DistanceProxy& proxyA, const Transform& transformA,
                        const DistanceProxy& proxyB, const Transform& transformB)
{
    // Recompute the cached vertices at the new transforms.
    Count = cache.Count;
    for (int i = 0; i < Count; ++i) {
        SimplexVertex v = V[i];
        v.IndexA = cache.IndexA[i];
        v.IndexB = cache.IndexB[i];
        v.WA = MathUtils::Mul(transformA, proxyA.Vertices[v.IndexA]);
        v.WB = MathUtils::Mul(transformB, proxyB.Vertices[v.IndexB]);
        v.W = v.WB - v.WA;
        // A placeholder: Solve2 and Solve3 set the weights of larger simplices, and the one-vertex
        // cases never read theirs.
        v.A = DFloat(0);
        V[i] = v;
    }

    // Flush a simplex whose shape changed too much.
    if (Count > 1) {
        DFloat metric1 = cache.Metric;
        DFloat metric2 = GetMetric();
        // With a cached metric of 4, new values from 2 to 8 are kept, while 1.5 or 9 discards the
        // simplex. The last test also drops collapsed segments and triangles of zero or negative
        // signed area.
        if (metric2 < DFloat(0.5f) * metric1 || DFloat(2) * metric1 < metric2 || metric2 < RawDFloat(1))
            Count = 0;
    }

    // Reached for an empty cache as well as a flushed one. The main loop needs at least one vertex
    // to derive a search direction.
    if (Count == 0) {
        SimplexVertex v = V[0];
        v.IndexA = 0;
        v.IndexB = 0;
        v.WA = MathUtils::Mul(transformA, proxyA.Vertices[0]);
        v.WB = MathUtils::Mul(transformB, proxyB.Vertices[0]);
        v.W = v.WB - v.WA;
        v.A = DFloat(1);
        V[0] = v;
        Count = 1;
    }
}

// Indices rather than positions are stored, so ReadCache can place the same vertices under new
// transforms. They are narrowed to 8 bits, which limits a proxy to indices up to 255.
void Simplex::WriteCache(SimplexCache& cache) const
{
    cache.Metric = GetMetric();
    cache.Count = static_cast<std::uint16_t>(Count);
    for (int i = 0; i < Count; ++i) {
        cache.IndexA[i] = static_cast<std::uint8_t>(V[i].IndexA);
        cache.IndexB[i] = static_cast<std::uint8_t>(V[i].IndexB);
    }
}

DVector2 Simplex::GetSearchDirection() const
{
    switch (Count) {
    case 1: return -V[0].W;
    // The perpendicular of the segment on the origin's side. For W values (2,-1) and (2,1), e12 is
    // (0,2), the cross product is 4, and the result (-2,0) points at the origin.
    case 2: {
        DVector2 e12 = V[1].W - V[0].W;
        DFloat sgn = MathUtils::Cross(e12, -V[0].W);
        if (sgn > DFloat(0))
            return MathUtils::Cross(DFloat(1), e12); // origin left of e12
        return MathUtils::Cross(e12, DFloat(1));     // origin right of e12
    }
    default: return DVector2();
    }
}

DVector2 Simplex::GetClosestPoint() const
{
    switch (Count) {
    case 1: return V[0].W;
    case 2: return V[0].W * V[0].A + V[1].W * V[1].A;
    default: return DVector2();
    }
}

void Simplex::GetWitnessPoints(DVector2& pA, DVector2& pB) const
{
    switch (Count) {
    case 1:
        pA = V[0].WA;
        pB = V[0].WB;
        break;
    case 2:
        pA = V[0].WA * V[0].A + V[1].WA * V[1].A;
        pB = V[0].WB * V[0].A + V[1].WB * V[1].A;
        break;
    case 3:
        pA = V[0].WA * V[0].A + V[1].WA * V[1].A + V[2].WA * V[2].A;
        // The triangle holds the origin, so the shapes' cores overlap; copying the point makes the
        // distance exactly zero, without rounding differences.
        pB = pA;
        break;
    default:
        pA = DVector2();
        pB = DVector2();
        break;
    }
}

// Length for a segment, twice the signed area for a triangle. ReadCache compares it with the
// stored value to judge whether the simplex is still usable.
DFloat Simplex::GetMetric() const
{
    switch (Count) {
    case 2: return (V[0].W - V[1].W).SqrtMagnitude();
    case 3: return MathUtils::Cross(V[1].W - V[0].W, V[2].W - V[0].W);
    default: return DFloat(0);
    }
}

// The closest point of a segment to the origin, by barycentric regions.
void Simplex::Solve2()
{
    DVector2 w1 = V[0].W;
    DVector2 w2 = V[1].W;
    DVector2 e12 = w2 - w1;

    // The unnormalised weight of w2; at or below zero the origin lies before w1. For w1 (-1,2) and
    // w2 (3,2) it is 4 and d12_1 is 12, giving weights 0.25 and 0.75 and the closest point (0,2).
    DFloat d12_2 = -DVector2::Dot(w1, e12);
    if (d12_2 <= DFloat(0)) {
        V[0].A = DFloat(1);
        Count = 1;
        return;
    }
    DFloat d12_1 = DVector2::Dot(w2, e12);
    if (d12_1 <= DFloat(0)) {
        V[1].A = DFloat(1);
        Count = 1;
        // Survivors must fill the slots below Count, since readers look only there.
        V[0] = V[1];
        return;
    }
    DFloat invD12 = DFloat(1) / (d12_1 + d12_2);
    V[0].A = d12_1 * invD12;
    V[1].A = d12_2 * invD12;
    Count = 2;
}

// The closest point of a triangle to the origin, by barycentric regions.
void Simplex::Solve3()
{
    DVector2 w1 = V[0].W;
    DVector2 w2 = V[1].W;
    DVector2 w3 = V[2].W;

    DVector2 e12 = w2 - w1;
    DFloat d12_1 = DVector2::Dot(w2, e12);
    DFloat d12_2 = -DVector2::Dot(w1, e12);

    DVector2 e13 = w3 - w1;
    DFloat d13_1 = DVector2::Dot(w3, e13);
    DFloat d13_2 = -DVector2::Dot(w1, e13);

    DVector2 e23 = w3 - w2;
    DFloat d23_1 = DVector2::Dot(w3, e23);
    DFloat d23_2 = -DVector2::Dot(w2, e23);

    // Multiplying by the triangle's own signed area makes the three weights independent of
    // winding. For (-1,-1), (1,-1), (0,1) they are 4, 4 and 8, which normalise to 0.25, 0.25 and
    // 0.5.
    DFloat n123 = MathUtils::Cross(e12, e13);
    DFloat d123_1 = n123 * MathUtils::Cross(w2, w3);
    DFloat d123_2 = n123 * MathUtils::Cross(w3, w1);
    DFloat d123_3 = n123 * MathUtils::Cross(w1, w2);

    DFloat zero(0);
    DFloat one(1);
    if (d12_2 <= zero && d13_2 <= zero) {
        V[0].A = one;
        Count = 1;
        return;
    }
    // An edge region: the origin projects between w1 and w2 and lies on the line or on the side
    // away from w3.
    if (d12_1 > zero && d12_2 > zero && d123_3 <= zero) {
        DFloat inv = one / (d12_1 + d12_2);
        V[0].A = d12_1 * inv;
        V[1].A = d12_2 * inv;
        Count = 2;
        return;
    }
    if (d13_1 > zero && d13_2 > zero && d123_2 <= zero) {
        DFloat inv = one / (d13_1 + d13_2);
        V[0].A = d13_1 * inv;
        V[2].A = d13_2 * inv;
        Count = 2;
        V[1] = V[2];
        return;
    }
    if (d12_1 <= zero && d23_2 <= zero) {
        V[1].A = one;
        Count = 1;
        V[0] = V[1];
        return;
    }
    if (d13_1 <= zero && d23_1 <= zero) {
        V[2].A = one;
        Count = 1;
        V[0] = V[2];
        return;
    }
    if (d23_1 > zero && d23_2 > zero && d123_1 <= zero) {
        DFloat inv = one / (d23_1 + d23_2);
        V[1].A = d23_1 * inv;
        V[2].A = d23_2 * inv;
        Count = 2;
        // The surviving pair is now in the order w3, w2; each weight moves with its vertex, so the
        // order does not matter.
        V[0] = V[2];
        return;
    }
    DFloat inv = one / (d123_1 + d123_2 + d123_3);
    V[0].A = d123_1 * inv;
    V[1].A = d123_2 * inv;
    V[2].A = d123_3 * inv;
    Count = 3;
}

void Distance::ComputeDistance(DistanceOutput& output, SimplexCache& cache, const DistanceInput& input)
{
    ++GJKCalls;

    Simplex simplex;
    simplex.ReadCache(cache, input.ProxyA, input.TransformA, input.ProxyB, input.TransformB);

    Common::FixedArray3<int> saveA;
    Common::FixedArray3<int> saveB;

    int iter = 0;
    while (iter < kMaxGJKIterations) {
        // Remember the vertices to detect a repeated support point.
        int saveCount = simplex.Count;
        // Saved before solving, because the solvers drop and move vertices.
        for (int i = 0; i < saveCount; ++i) {
            saveA[i] = simplex.V[i].IndexA;
            saveB[i] = simplex.V[i].IndexB;
        }

        switch (simplex.Count) {
        case 2: simplex.Solve2(); break;
        case 3: simplex.Solve3(); break;
        default: break;
        }

        // Three vertices: the origin lies in the triangle.
        if (simplex.Count == 3)
            break;

        DVector2 d = simplex.GetSearchDirection();

        SimplexVertex vertex = simplex.V[simplex.Count];
        // W is B minus A, so the farthest W along d takes A's support along -d and B's along d,
        // each rotated into its proxy's local frame.
        vertex.IndexA = input.ProxyA.GetSupport(MathUtils::MulT(input.TransformA.q, -d));
        vertex.WA = MathUtils::Mul(input.TransformA, input.ProxyA.Vertices[vertex.IndexA]);
        vertex.IndexB = input.ProxyB.GetSupport(MathUtils::MulT(input.TransformB.q, d));
        vertex.WB = MathUtils::Mul(input.TransformB, input.ProxyB.Vertices[vertex.IndexB]);
        vertex.W = vertex.WB - vertex.WA;
        simplex.V[simplex.Count] = vertex;

        ++iter;
        ++GJKIters;

        // A repeated pair means no vertex lies closer to the origin. Count is not raised, so the
        // repeat is left out of the result. Two circles stop here after one iteration, having one
        // vertex each.
        bool duplicate = false;
        for (int i = 0; i < saveCount; ++i) {
            if (vertex.IndexA == saveA[i] && vertex.IndexB == saveB[i]) {
                duplicate = true;
                break;
            }
        }
        if (duplicate)
            break;

        ++simplex.Count;
    }

    if (iter > GJKMaxIters)
        GJKMaxIters = iter;

    simplex.GetWitnessPoints(output.PointA, output.PointB);
    output.Distance = (output.PointB - output.PointA).SqrtMagnitude();
    output.Iterations = iter;
    // Written before the radii are applied; the cache describes only the simplex of the core
    // vertices.
    simplex.WriteCache(cache);

    if (input.UseRadii) {
        DFloat rA = input.ProxyA.Radius;
        DFloat rB = input.ProxyB.Radius;
        // For cores 5 apart with radii 1 and 2 the distance becomes 2, and the points move 1 and 2
        // towards each other. The second condition keeps a near-zero vector from being normalised.
        if (output.Distance > rA + rB && output.Distance > RawDFloat(1)) {
            // Still apart: move the witness points to the surfaces.
            output.Distance = output.Distance - (rA + rB);
            // Taken before either point moves, so both shift along the same line.
            DVector2 normal = output.PointB - output.PointA;
            normal.Normalize();
            output.PointA = output.PointA + normal * rA;
            output.PointB = output.PointB - normal * rB;
        } else {
            // Overlapping skins: both points at their midpoint.
            DVector2 p = (output.PointA + output.PointB) * DFloat(0.5f);
            output.PointA = p;
            output.PointB = p;
            output.Distance = DFloat(0);
        }
    }
}

bool AABB::TestOverlap(const Shapes::Shape& shapeA, int indexA, const Shapes::Shape& shapeB, int indexB,
                       const Transform& xfA, const Transform& xfB)
{
    // Reused, so that the proxies' vertex lists keep their storage: the
    // sensor contacts run this test in every step. Set refills every field
    // read below.
    thread_local DistanceInput input;
    input.ProxyA.Set(shapeA, indexA);
    input.ProxyB.Set(shapeB, indexB);
    input.TransformA = xfA;
    input.TransformB = xfB;
    input.UseRadii = true;

    SimplexCache cache;
    DistanceOutput output;
    Distance::ComputeDistance(output, cache, input);
    // Radii are included, so overlapping skins give 0; a gap smaller than this small tolerance
    // also counts as overlap.
    return output.Distance < RawDFloat(10);
}

} // namespace KestrowPhysics::Collision
