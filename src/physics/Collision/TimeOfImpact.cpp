/*
 * Finds how far two moving proxies can travel before they come within a target distance.
 * CalculateTimeOfImpact measures the distance at t1, lets SeparationFunction::Set fix an axis from
 * the resulting simplex cache, then uses FindMinSeparation and Evaluate to search that axis for a
 * later time to advance t1 to. SeparationFunction keeps its axis, proxies and sweeps in static
 * members, so Set must run before the other two, and each Set replaces the previous setup.
 */
#include "physics/Collision/TimeOfImpact.h"

#include "physics/Common/MathUtils.h"
#include "physics/Settings.h"

namespace KestrowPhysics::Collision {

using Common::MathUtils;
using Common::Sweep;
using Common::Transform;

// Only the addresses of the proxies are stored, so both must outlive the later calls, while the
// sweeps are copied. The cache must describe the closest features at t1, because its indices
// select the vertices that define the axis.
void SeparationFunction::Set(const SimplexCache& cache, const DistanceProxy& proxyA, const Sweep& sweepA,
                             const DistanceProxy& proxyB, const Sweep& sweepB, DFloat t1)
{
    _localPoint = DVector2();
    _proxyA = &proxyA;
    _proxyB = &proxyB;
    int count = cache.Count;
    _sweepA = sweepA;
    _sweepB = sweepB;

    Transform xfA, xfB;
    _sweepA.GetTransform(xfA, t1);
    _sweepB.GetTransform(xfB, t1);

    // With one closest point on each proxy, the axis is the world-space direction from A to B and
    // stays fixed while the bodies turn.
    if (count == 1) {
        _type = SeparationFunctionType::Points;
        DVector2 pointA = MathUtils::Mul(xfA, proxyA.Vertices[cache.IndexA[0]]);
        DVector2 pointB = MathUtils::Mul(xfB, proxyB.Vertices[cache.IndexB[0]]);
        _axis = pointB - pointA;
        _axis.Normalize();
    } else if (cache.IndexA[0] == cache.IndexA[1]) {
        // Two points on B and one on A.
        _type = SeparationFunctionType::FaceB;
        DVector2 localPointB1 = proxyB.Vertices[cache.IndexB[0]];
        DVector2 localPointB2 = proxyB.Vertices[cache.IndexB[1]];
        DVector2 a = localPointB2 - localPointB1;
        // Perpendicular to the edge in B's local frame, so it turns with B: an edge of (2, 0)
        // gives (0, -2), normalized to (0, -1).
        _axis = DVector2(a.y, -a.x);
        _axis.Normalize();
        DVector2 normal = MathUtils::Mul(xfB.q, _axis);
        _localPoint = (localPointB1 + localPointB2) * DFloat(0.5f);
        DVector2 pointB = MathUtils::Mul(xfB, _localPoint);
        DVector2 pointA = MathUtils::Mul(xfA, proxyA.Vertices[cache.IndexA[0]]);
        DFloat s = DVector2::Dot(pointA - pointB, normal);
        // The perpendicular may point either way; flipping it when A's point lies behind the face
        // makes the separation at t1 non-negative.
        if (s < DFloat(0))
            _axis = -_axis;
    } else {
        // Two points on A and one or two points on B.
        _type = SeparationFunctionType::FaceA;
        DVector2 localPointA1 = proxyA.Vertices[cache.IndexA[0]];
        DVector2 localPointA2 = proxyA.Vertices[cache.IndexA[1]];
        DVector2 a = localPointA2 - localPointA1;
        _axis = DVector2(a.y, -a.x);
        _axis.Normalize();
        DVector2 normal = MathUtils::Mul(xfA.q, _axis);
        _localPoint = (localPointA1 + localPointA2) * DFloat(0.5f);
        DVector2 pointA = MathUtils::Mul(xfA, _localPoint);
        DVector2 pointB = MathUtils::Mul(xfB, proxyB.Vertices[cache.IndexB[0]]);
        // B's point is measured against A's face here, so the axis ends up pointing from A towards
        // B.
        DFloat s = DVector2::Dot(pointB - pointA, normal);
        if (s < DFloat(0))
            _axis = -_axis;
    }
}

// Picks the vertices that reach furthest towards the other proxy at t and hands their indices
// back, so the caller can follow the same pair at other times. In a face case the index on the
// face's own side stays -1, and Evaluate uses _localPoint there.
DFloat SeparationFunction::FindMinSeparation(int& indexA, int& indexB, DFloat t)
{
    Transform xfA, xfB;
    _sweepA.GetTransform(xfA, t);
    _sweepB.GetTransform(xfB, t);

    // The deepest points along the axis at t, then their separation.
    indexA = -1;
    indexB = -1;
    switch (_type) {
    case SeparationFunctionType::Points:
        indexA = _proxyA->GetSupport(MathUtils::MulT(xfA.q, _axis));
        indexB = _proxyB->GetSupport(MathUtils::MulT(xfB.q, -_axis));
        break;
    case SeparationFunctionType::FaceA:
        // The axis is local to A, so it is turned to world space, negated to point back at A, then
        // rotated into B's frame for the support lookup.
        indexB = _proxyB->GetSupport(MathUtils::MulT(xfB.q, -MathUtils::Mul(xfA.q, _axis)));
        break;
    case SeparationFunctionType::FaceB:
        indexA = _proxyA->GetSupport(MathUtils::MulT(xfA.q, -MathUtils::Mul(xfB.q, _axis)));
        break;
    }
    return Evaluate(indexA, indexB, t);
}

// Signed distance along the axis for one fixed pair of vertices, negative once they have passed
// each other. The indices must come from FindMinSeparation under the current Set.
DFloat SeparationFunction::Evaluate(int indexA, int indexB, DFloat t)
{
    Transform xfA, xfB;
    _sweepA.GetTransform(xfA, t);
    _sweepB.GetTransform(xfB, t);

    switch (_type) {
    case SeparationFunctionType::Points: {
        DVector2 pointA = MathUtils::Mul(xfA, _proxyA->Vertices[indexA]);
        DVector2 pointB = MathUtils::Mul(xfB, _proxyB->Vertices[indexB]);
        return DVector2::Dot(pointB - pointA, _axis);
    }
    case SeparationFunctionType::FaceA: {
        DVector2 normal = MathUtils::Mul(xfA.q, _axis);
        DVector2 pointA = MathUtils::Mul(xfA, _localPoint);
        DVector2 pointB = MathUtils::Mul(xfB, _proxyB->Vertices[indexB]);
        return DVector2::Dot(pointB - pointA, normal);
    }
    case SeparationFunctionType::FaceB: {
        DVector2 normal = MathUtils::Mul(xfB.q, _axis);
        DVector2 pointB = MathUtils::Mul(xfB, _localPoint);
        DVector2 pointA = MathUtils::Mul(xfA, _proxyA->Vertices[indexA]);
        return DVector2::Dot(pointA - pointB, normal);
    }
    }
    return DFloat(0);
}

void TimeOfImpact::CalculateTimeOfImpact(TOIOutput& output, const TOIInput& input)
{
    ++TOICalls;
    output.State = TOIOutputState::Unknown;
    output.T = input.TMax;

    Sweep sweepA = input.SweepA;
    Sweep sweepB = input.SweepB;
    // Large rotations can make the root finder fail.
    sweepA.Normalize();
    sweepB.Normalize();

    DFloat tMax = input.TMax;
    DFloat totalRadius = input.ProxyA.Radius + input.ProxyB.Radius;
    // The target lies a little inside the summed radii but never below one slop: a total radius of
    // 10 slops gives 7, while 2 slops would give -1 and is raised to 1.
    DFloat target = DFloat::Max(Settings::LinearSlop, totalRadius - DFloat(3) * Settings::LinearSlop);
    DFloat tolerance = DFloat(0.25f) * Settings::LinearSlop;
    DFloat t1(0);
    const int maxIterations = 20;
    int iter = 0;

    DistanceInput distanceInput;
    distanceInput.ProxyA = input.ProxyA;
    distanceInput.ProxyB = input.ProxyB;
    // Radii stay out of the distance query because target already accounts for them.
    distanceInput.UseRadii = false;

    // Each outer pass finds a new separating axis.
    for (;;) {
        Transform xfA, xfB;
        sweepA.GetTransform(xfA, t1);
        sweepB.GetTransform(xfB, t1);

        distanceInput.TransformA = xfA;
        distanceInput.TransformB = xfB;
        DistanceOutput distanceOutput;
        SimplexCache cache;
        Distance::ComputeDistance(distanceOutput, cache, distanceInput);

        if (distanceOutput.Distance <= DFloat(0)) {
            output.State = TOIOutputState::Overlapped;
            output.T = DFloat(0);
            break;
        }
        if (distanceOutput.Distance < target + tolerance) {
            output.State = TOIOutputState::Touching;
            output.T = t1;
            break;
        }

        SeparationFunction::Set(cache, input.ProxyA, sweepA, input.ProxyB, sweepB, t1);

        bool done = false;
        // Each new axis is first tried over the whole remaining interval; t2 then moves earlier as
        // roots are found.
        DFloat t2 = tMax;
        int pushBackIter = 0;
        for (;;) {
            int indexA = 0, indexB = 0;
            DFloat s2 = SeparationFunction::FindMinSeparation(indexA, indexB, t2);

            if (s2 > target + tolerance) {
                // Separated at the end of the interval.
                output.State = TOIOutputState::Seperated;
                output.T = tMax;
                done = true;
                break;
            }
            // Even the deepest pair is only at the target here, so t1 can jump to t2 and the outer
            // loop picks a new axis.
            if (s2 > target - tolerance) {
                // Close enough: advance the sweeps.
                t1 = t2;
                break;
            }

            // The same pair is measured at t1, since the root search needs s1 above the target and
            // s2 below it.
            DFloat s1 = SeparationFunction::Evaluate(indexA, indexB, t1);
            if (s1 < target - tolerance) {
                output.State = TOIOutputState::Failed;
                output.T = t1;
                done = true;
                break;
            }
            if (s1 <= target + tolerance) {
                output.State = TOIOutputState::Touching;
                output.T = t1;
                done = true;
                break;
            }

            // Root of s(t) - target by alternating bisection and secant steps.
            int rootIterCount = 0;
            DFloat a1 = t1, a2 = t2;
            for (;;) {
                DFloat t;
                // Bisection goes first, then secant on odd counts. With a1 = 0, a2 = 1, s1 = 5, s2
                // = 1 and target = 2, the secant gives 0 + (-3) * 1 / (-4) = 0.75.
                if ((rootIterCount & 1) != 0)
                    t = a1 + (target - s1) * (a2 - a1) / (s2 - s1);
                else
                    t = DFloat(0.5f) * (a1 + a2);
                ++rootIterCount;
                ++TOIRootIters;

                DFloat s = SeparationFunction::Evaluate(indexA, indexB, t);
                if (DFloat::Abs(s - target) < tolerance) {
                    t2 = t;
                    break;
                }
                // a1 stays on the side above the target and a2 on the other, which keeps the root
                // bracketed.
                if (s > target) {
                    a1 = t;
                    s1 = s;
                } else {
                    a2 = t;
                    s2 = s;
                }
                if (rootIterCount == 50)
                    break;
            }
            if (rootIterCount > TOIMaxRootIters)
                TOIMaxRootIters = rootIterCount;

            // Another vertex may be deepest at the new t2, so the search repeats, at most
            // MaxPolygonVertices times per axis.
            ++pushBackIter;
            if (pushBackIter == Settings::MaxPolygonVertices)
                break;
        }

        // Passes that end in the overlap or touch checks above leave before being counted.
        ++iter;
        ++TOIIters;
        if (done)
            break;
        if (iter == maxIterations) {
            // The root finder got stuck.
            output.State = TOIOutputState::Failed;
            output.T = t1;
            break;
        }
    }

    if (iter > TOIMaxIters)
        TOIMaxIters = iter;
}

} // namespace KestrowPhysics::Collision
