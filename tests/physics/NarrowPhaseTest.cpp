/*
 * Exercises the routines that turn two shapes and their transforms into contact manifolds,
 * distances or times of impact. The larger manifold tests are tables: each row pairs its inputs
 * with a ManifoldCase, and the loop runs the routine and hands the result to ExpectManifold. In
 * the calls that fill a manifold, shape A sits unrotated at the origin, so its local coordinates
 * equal world coordinates and the expected numbers can be worked out by hand. The distance and
 * impact tests instead wrap shapes in proxies inside an input structure and read a separate
 * output.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PhysicsTestUtil.h"
#include "core/Errors.h"
#include "physics/Collision/AABB.h"
#include "physics/Collision/Collision.h"
#include "physics/Collision/Distance.h"
#include "physics/Collision/Shapes/EdgeShape.h"
#include "physics/Collision/TimeOfImpact.h"

namespace PhysicsTest {
namespace {

using Collision::Manifold;
using Collision::ManifoldType;
using CollisionRoutines = Collision::Collision;
using Common::Transform;

Transform At(DVector2 p, DFloat angle = DFloat(0))
{
    Transform xf;
    xf.Set(p, angle);
    return xf;
}

// Coordinates are raw, and local to the shape that does not own the reference face. The key
// identifies the contact feature.
struct ExpectedPoint {
    std::int64_t x, y;
    std::uint32_t key;
};

// The points list must hold at least pointCount entries, since ExpectManifold indexes it by that
// count. When the count is zero, type, normal and point are placeholders that are not compared.
struct ManifoldCase {
    std::string name;
    int pointCount;
    ManifoldType type;
    std::int64_t normalX, normalY, pointX, pointY;
    std::vector<ExpectedPoint> points;
};

void ExpectManifold(const Manifold& m, const ManifoldCase& c)
{
    SCOPED_TRACE(c.name);
    // A wrong count leaves this function at once, before the loop could index past the expected
    // points. The caller carries on with its next case.
    ASSERT_EQ(m.PointCount, c.pointCount);
    if (c.pointCount == 0)
        return;
    EXPECT_EQ(m.Type, c.type);
    EXPECT_EQ(m.LocalNormal, RawDVector2(c.normalX, c.normalY));
    EXPECT_EQ(m.LocalPoint, RawDVector2(c.pointX, c.pointY));
    for (int i = 0; i < c.pointCount; ++i) {
        EXPECT_EQ(m.Points[i].LocalPoint, RawDVector2(c.points[i].x, c.points[i].y)) << "point " << i;
        EXPECT_EQ(m.Points[i].Id.Key(), c.points[i].key) << "point " << i;
    }
}

constexpr std::int64_t kOne = 65536;

TEST(Manifold, CircleScenarios)
{
    CircleShape unit = Circle(DFloat(1));
    PolygonShape box = Box(DFloat(1), DFloat(1));
    struct Case {
        ManifoldCase expected;
        bool polygon;
        DVector2 circleAt;
    };
    // With the centre at (0.5, 0.2) the right face has separation -0.5 and the top face -0.8, so
    // the right face wins with midpoint (1, 0). From corner (1, 1) to (1.5, 1.5) the direction is
    // (0.5, 0.5), which normalizes to 46341 raw on each axis.
    const std::vector<Case> cases = {
        // Exactly touching circles collide.
        {{"circles 2 apart", 1, ManifoldType::Circles, 0, 0, 0, 0, {{0, 0, 0}}}, false, V(2, 0)},
        {{"circles apart", 0, ManifoldType::Circles, 0, 0, 0, 0, {}}, false, RawDVector2(2 * kOne + 1, 0)},
        // Centre inside the box: the edge of greatest separation, at its midpoint.
        {{"centre inside", 1, ManifoldType::FaceA, kOne, 0, kOne, 0, {{0, 0, 0}}}, true, V(0.5, 0.2)},
        // Beyond the corner: normal from the corner to the centre, point at the corner.
        {{"beyond corner", 1, ManifoldType::FaceA, 46341, 46341, kOne, kOne, {{0, 0, 0}}}, true, V(1.5, 1.5)},
        {{"face region", 1, ManifoldType::FaceA, 0, kOne, 0, kOne, {{0, 0, 0}}}, true, V(0.25, 1.8)},
        {{"too far", 0, ManifoldType::Circles, 0, 0, 0, 0, {}}, true, V(0, 3)},
    };
    for (const Case& c : cases) {
        Manifold m;
        if (c.polygon)
            CollisionRoutines::CollidePolygonAndCircle(m, box, At(V(0, 0)), unit, At(c.circleAt));
        else
            CollisionRoutines::CollideCircles(m, unit, At(V(0, 0)), unit, At(c.circleAt));
        ExpectManifold(m, c.expected);
    }
}

TEST(Manifold, PolygonScenarios)
{
    PolygonShape box = Box(DFloat(1), DFloat(1));
    // Long and only 0.3 high, so that a slightly turned copy can overlap it while clipping still
    // removes one of the two contact points.
    Common::Vertices triangle({V(0, 0), V(4, 0), V(0, 0.3)});
    PolygonShape thin(triangle, DFloat(0));
    struct Case {
        ManifoldCase expected;
        const PolygonShape* shape;
        Transform xfB;
    };
    // Clipping keeps points up to both skins, 2 * 3924 = 7848 raw, past the side of the reference
    // face. In the first case A's top at 65536 plus 7848, less B's offset of 32768, gives 40616 in
    // B's coordinates. In the second, B's bottom at -49152 less 7848 gives -57000 in A's. A gap of
    // 7849 is therefore the first that yields no contact.
    const std::vector<Case> cases = {
        // Side by side, overlapping: A's face is the reference (separationB < 0).
        {{"side by side", 2, ManifoldType::FaceA, kOne, 0, kOne, 0, {{-kOne, -kOne, 65537}, {-kOne, 40616, 16777986}}},
         &box,
         At(V(1.5, 0.5))},
        // Apart along B's face normal by 1000 raw (> 196, < 7848): B's face,
        // point ids byte-swapped.
        {{"B reference face",
          2,
          ManifoldType::FaceB,
          -kOne,
          0,
          -kOne,
          0,
          {{kOne, kOne, 16777986}, {kOne, -57000, 65537}}},
         &box,
         At(RawDVector2(2 * kOne + 1000, 16384))},
        {{"apart beyond the skins", 0, ManifoldType::FaceA, 0, 0, 0, 0, {}}, &box, At(RawDVector2(2 * kOne + 7849, 0))},
        // Overlapping thin triangles whose incident edge is clipped to one point.
        {{"clipped away", 0, ManifoldType::FaceA, 0, 0, 0, 0, {}}, &thin, At(V(-1.3, -1.05), DFloat(0.8))},
    };
    for (const Case& c : cases) {
        Manifold m;
        CollisionRoutines::CollidePolygons(m, *c.shape, At(V(0, 0)), *c.shape, c.xfB);
        ExpectManifold(m, c.expected);
    }

    // The clipped case does overlap by the separating-axis test.
    int edge = 0;
    DFloat r = thin.Radius() + thin.Radius();
    // Neither polygon's normals separate the pair by more than the combined radius, so the empty
    // manifold above comes from clipping and not from an early exit. The index 3 ties these checks
    // to the order of the case table.
    EXPECT_LE(CollisionRoutines::FindMaxSeparation(edge, thin, At(V(0, 0)), thin, cases[3].xfB), r);
    EXPECT_LE(CollisionRoutines::FindMaxSeparation(edge, thin, cases[3].xfB, thin, At(V(0, 0))), r);
}

// B's face becomes the reference only when B's separation exceeds raw 196
// (0.1 x LinearSlop), whatever A's separation.
TEST(Manifold, ReferenceFaceThreshold)
{
    PolygonShape box = Box(DFloat(1), DFloat(1));
    struct Case {
        std::int64_t gap;
        ManifoldType type;
    };
    // The boxes are aligned, so both facing sides have the same separation, equal to the gap, and
    // only the threshold decides between them. 196 is not yet enough for B, and 197 is.
    for (Case c : {Case{196, ManifoldType::FaceA}, Case{197, ManifoldType::FaceB}, Case{-500, ManifoldType::FaceA}}) {
        Manifold m;
        // The vertical offset of a quarter unit leaves a long shared stretch of face, so both
        // contact points survive.
        CollisionRoutines::CollidePolygons(m, box, At(V(0, 0)), box, At(RawDVector2(2 * kOne + c.gap, 16384)));
        ASSERT_EQ(m.PointCount, 2) << c.gap;
        EXPECT_EQ(m.Type, c.type) << c.gap;
    }
}

TEST(Manifold, ManifoldRoutinesKeepImpulsesOfTheSlots)
{
    PolygonShape box = Box(DFloat(1), DFloat(1));
    Manifold m;
    // The routine fills both slots for this placement but writes only geometry and ids. Impulses
    // left from an earlier call stay in their slot even if the contact there is a new one, so
    // whoever carries them over has to match the ids.
    m.Points[0].NormalImpulse = DFloat(3);
    m.Points[1].TangentImpulse = DFloat(4);
    CollisionRoutines::CollidePolygons(m, box, At(V(0, 0)), box, At(V(1.5, 0.5)));
    EXPECT_EQ(m.Points[0].NormalImpulse, DFloat(3));
    EXPECT_EQ(m.Points[1].TangentImpulse, DFloat(4));
}

TEST(Manifold, CircleCentreAtACornerUsesTheReferenceFaceNormal)
{
    // Within 1/256 unit of the corner (outside the outline) the squared
    // distance truncates to 0 and the corner-to-centre direction has no
    // length: the normal of the reference face stands in for it.
    PolygonShape box = Box(DFloat(1), DFloat(1));
    CircleShape circle = Circle(Raw(20000));
    struct Case {
        const char* name;
        std::int64_t dx, dy; // raw offset of the centre from corner (1, 1)
        int normalIndex;     // the face of greatest separation (first of equals)
    };
    // The products 128 * 128 and 200 * 200 stay below 65536, so each squared term truncates to
    // zero. On the diagonal the right and top faces are equally far, and the right face, index 1,
    // wins because it is met first.
    for (const Case& c : {Case{"diagonal", 128, 128, 1}, Case{"beside the right face", 200, 3, 1},
                          Case{"above the top face", 3, 200, 2}}) {
        SCOPED_TRACE(c.name);
        Manifold m;
        // A stale count must be replaced by the routine, not added to.
        m.PointCount = 2;
        EXPECT_NO_THROW(CollisionRoutines::CollidePolygonAndCircle(m, box, At(V(0, 0)), circle,
                                                                   At(RawDVector2(kOne + c.dx, kOne + c.dy))));
        ASSERT_EQ(m.PointCount, 1);
        EXPECT_EQ(m.Type, ManifoldType::FaceA);
        EXPECT_EQ(m.LocalNormal, box.Normals[c.normalIndex]);
        EXPECT_EQ(m.LocalPoint, V(1, 1));
        EXPECT_EQ(m.Points[0].LocalPoint, DVector2());
    }
    // Exactly on the corner is inside the outline: a face manifold at the
    // face's centre.
    Manifold m;
    CollisionRoutines::CollidePolygonAndCircle(m, box, At(V(0, 0)), circle, At(V(1, 1)));
    EXPECT_EQ(m.PointCount, 1);
    EXPECT_EQ(m.Type, ManifoldType::FaceA);
}

TEST(Manifold, PointStatesMatchByKey)
{
    Manifold m1, m2;
    m1.PointCount = 2;
    m1.Points[0].Id.SetKey(5);
    m1.Points[1].Id.SetKey(7);
    m2.PointCount = 2;
    m2.Points[0].Id.SetKey(7);
    m2.Points[1].Id.SetKey(9);
    Common::FixedArray2<Collision::PointState> s1, s2;
    // Key 5 exists only in the old manifold, 9 only in the new one, and 7 moves from slot 1 to
    // slot 0 yet still persists. s1 describes the old points and s2 the new.
    CollisionRoutines::GetPointStates(s1, s2, m1, m2);
    EXPECT_EQ(s1[0], Collision::PointState::Remove);
    EXPECT_EQ(s1[1], Collision::PointState::Persist);
    EXPECT_EQ(s2[0], Collision::PointState::Persist);
    EXPECT_EQ(s2[1], Collision::PointState::Add);
}

TEST(ShapeOverlap, DistanceBelowTenRawUnitsOverlaps)
{
    CircleShape a = Circle(DFloat(1));
    PolygonShape box = Box(DFloat(1), DFloat(1));
    // The box's left face is at 0.5, inside the circle's reach of 1. In the next check it is at 2,
    // a full unit away.
    EXPECT_TRUE(Collision::AABB::TestOverlap(a, 0, box, 0, At(V(0, 0)), At(V(1.5, 0))));
    EXPECT_FALSE(Collision::AABB::TestOverlap(a, 0, box, 0, At(V(0, 0)), At(V(3, 0))));

    Collision::DistanceInput input;
    input.ProxyA.Set(a, 0);
    input.ProxyB.Set(box, 0);
    input.TransformA = At(V(0, 0));
    input.TransformB = At(V(4, 0));
    input.UseRadii = true;
    Collision::SimplexCache cache;
    Collision::DistanceOutput output;
    Collision::Distance::ComputeDistance(output, cache, input);
    // Centre to face 3, less the circle's radius and the polygon's skin.
    EXPECT_NEAR(static_cast<double>(output.Distance), 2.0 - 3924.0 / 65536.0, 0.001);
    // With radii in use, the witness point moves from the circle's centre, where its core lies,
    // out to its surface.
    EXPECT_NEAR(static_cast<double>(output.PointA.x), 1.0, 0.001);
}

TEST(EdgeCollision, CircleAndPolygonAgainstAnEdge)
{
    Collision::Shapes::EdgeShape edge(V(-2, 0), V(2, 0));
    Manifold m;
    CollisionRoutines::CollideEdgeAndCircle(m, edge, At(V(0, 0)), Circle(Raw(32768)), At(V(0.5, 0.4)));
    ASSERT_EQ(m.PointCount, 1);
    EXPECT_EQ(m.Type, ManifoldType::FaceA);
    EXPECT_EQ(m.LocalNormal, V(0, 1));
    // The centre lies past the end of the edge, about 0.32 from (2, 0) and so within the radius of
    // 0.5. The contact is then against the end point and has no face normal.
    CollisionRoutines::CollideEdgeAndCircle(m, edge, At(V(0, 0)), Circle(Raw(32768)), At(V(2.3, 0.1)));
    ASSERT_EQ(m.PointCount, 1);
    EXPECT_EQ(m.Type, ManifoldType::Circles);
    EXPECT_EQ(m.LocalPoint, V(2, 0));
    CollisionRoutines::CollideEdgeAndCircle(m, edge, At(V(0, 0)), Circle(Raw(32768)), At(V(0, 1)));
    // The manifold still held a point from the previous call, so this also shows that a miss
    // resets the count.
    EXPECT_EQ(m.PointCount, 0);

    // The box's lower side is at -0.05, just through the edge, and both its lower corners lie
    // within the edge's length.
    CollisionRoutines::CollideEdgeAndPolygon(m, edge, At(V(0, 0)), Box(Raw(32768), Raw(32768)), At(V(0, 0.45)));
    ASSERT_EQ(m.PointCount, 2);
    EXPECT_EQ(m.Type, ManifoldType::FaceA);
    CollisionRoutines::CollideEdgeAndPolygon(m, edge, At(V(0, 0)), Box(Raw(32768), Raw(32768)), At(V(0, 2)));
    EXPECT_EQ(m.PointCount, 0);
}

TEST(TimeOfImpact, ApproachingBoxesTouchWithinTheStep)
{
    PolygonShape box = Box(Raw(32768), Raw(32768));
    Collision::TOIInput input;
    input.ProxyA.Set(box, 0);
    input.ProxyB.Set(box, 0);
    input.SweepA.C0 = V(0, 0);
    input.SweepA.C = V(0, 0);
    input.SweepB.C0 = V(4, 0);
    input.SweepB.C = V(0, 0);
    input.TMax = DFloat(1);
    Collision::TOIOutput output;
    Collision::TimeOfImpact::CalculateTimeOfImpact(output, input);
    EXPECT_EQ(output.State, Collision::TOIOutputState::Touching);
    // The faces meet when B has covered about 3 of its 4 units.
    EXPECT_NEAR(static_cast<double>(output.T), 0.75, 0.01);

    // B now stops with its left side at 2.5, still two units from A, so no time within the step
    // brings them together.
    input.SweepB.C = V(3, 0);
    Collision::TimeOfImpact::CalculateTimeOfImpact(output, input);
    EXPECT_EQ(output.State, Collision::TOIOutputState::Seperated);
}

} // namespace
} // namespace PhysicsTest
