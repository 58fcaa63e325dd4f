/*
 * Pins down the small geometry and value types the physics rests on, mostly by comparing raw
 * fixed-point integers in which 65536 stands for 1, so that even a one-unit change in rounding or
 * order of operations can fail a test. Polygon and circle shapes come from the helpers in
 * PhysicsTestUtil.h and are asked for normals, bounds and clones, while boxes, sweeps, arrays and
 * vertex lists are built directly. Each test makes its own objects and none relies on another
 * having run. Only the centroid is compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsTestUtil.h"
#include "physics/Collision/AABB.h"
#include "physics/Common/FixedArray.h"
#include "physics/Common/Sweep.h"
#include "physics/Common/Vertices.h"
#include "physics/Dynamics/Island.h"
#include "physics/Settings.h"

namespace PhysicsTest {
namespace {

using Collision::AABB;

TEST(PolygonShape, BoxHasUnitOutwardNormalsAndSkinnedBox)
{
    PolygonShape box = Box(DFloat(1), DFloat(1));
    ASSERT_EQ(box.Normals.Count(), 4);
    EXPECT_EQ(box.Normals[0], DVector2(0, -1));
    EXPECT_EQ(box.Normals[1], DVector2(1, 0));
    EXPECT_EQ(box.Normals[2], DVector2(0, 1));
    EXPECT_EQ(box.Normals[3], DVector2(-1, 0));
    // Although Box passes only a density, the polygon gets a skin of PolygonRadius, twice
    // LinearSlop: 2 * 1962 = 3924 raw.
    EXPECT_EQ(box.Radius().GetRaw(), 3924);

    AABB aabb;
    Common::Transform identity;
    identity.SetIdentity();
    box.ComputeAABB(aabb, identity, 0);
    // The bounds include the skin on every side, so a half-width of 65536 becomes 69460 raw.
    EXPECT_EQ(aabb.LowerBound, RawDVector2(-65536 - 3924, -65536 - 3924));
    EXPECT_EQ(aabb.UpperBound, RawDVector2(65536 + 3924, 65536 + 3924));
}

TEST(PolygonShape, ClockwiseOutlineIsTakenAsGivenWithInwardNormals)
{
    Common::Vertices v;
    v.push_back(V(-1, -1));
    v.push_back(V(-1, 1));
    v.push_back(V(1, 1));
    v.push_back(V(1, -1));
    PolygonShape shape(v, DFloat(0));
    EXPECT_EQ(shape.Vertices[0], V(-1, -1));
    // The first edge runs from (-1, -1) to (-1, 1), direction (0, 2). Turning an edge (x, y) into
    // the normal (y, -x) gives (1, 0) here, which is outward only for a counter-clockwise outline.
    EXPECT_EQ(shape.Normals[0], DVector2(1, 0)); // points into the box
}

TEST(AABB, TouchingBoxesOverlapAndSeparatedOnesDoNot)
{
    AABB a(V(0, 0), V(1, 1));
    EXPECT_TRUE(AABB::TestOverlap(a, AABB(V(1, 0), V(2, 1)))); // shared edge
    EXPECT_TRUE(AABB::TestOverlap(a, AABB(V(1, 1), V(2, 2)))); // shared corner
    // One raw unit of gap on a single axis is enough to separate: 65537 against the upper bound
    // 65536 here, and -1 against the lower bound 0 in the next check.
    EXPECT_FALSE(AABB::TestOverlap(a, AABB(RawDVector2(65537, 0), V(2, 1))));
    EXPECT_FALSE(AABB::TestOverlap(a, AABB(V(0, -2), RawDVector2(65536, -1))));
}

TEST(AABB, ContainsIsInclusiveAndPerimeterIsTwiceTheSides)
{
    AABB a(V(0, 0), V(2, 1));
    EXPECT_TRUE(a.Contains(AABB(V(0, 0), V(2, 1))));
    EXPECT_FALSE(a.Contains(AABB(V(0, 0), RawDVector2(2 * 65536 + 1, 65536))));
    EXPECT_EQ(a.Perimeter(), DFloat(6));
    EXPECT_EQ(a.Center(), V(1, 0.5));
}

TEST(Shape, CloneTakesANewIdAndComparesEqual)
{
    PolygonShape box = Box(DFloat(1), Raw(40000));
    auto clone = box.Clone();
    // The exact step of one holds only while nothing else takes a shape id between building the
    // box and cloning it.
    EXPECT_EQ(clone->ShapeId, box.ShapeId + 1);
    EXPECT_TRUE(clone->CompareTo(box));

    CircleShape circle = Circle(Raw(30000), V(1, 2));
    auto circleClone = circle.Clone();
    EXPECT_GT(circleClone->ShapeId, circle.ShapeId);
    EXPECT_TRUE(circleClone->CompareTo(circle));
    // Shapes of different kinds must compare unequal rather than fail.
    EXPECT_FALSE(circleClone->CompareTo(box));
}

TEST(Sweep, NormalizeSubtractsOneFullTurnFromBothAngles)
{
    Common::Sweep sweep;
    sweep.A0 = DFloat(7);
    sweep.A = DFloat(8);
    sweep.Normalize();
    // One turn is 411774 raw. A0 goes from 458752 to 46978 and A from 524288 to 112514, so the
    // rotation between them stays exactly 65536. Reducing each angle by its own number of turns
    // could change that difference.
    EXPECT_EQ(sweep.A0.GetRaw(), 7 * 65536 - 411774);
    EXPECT_EQ(sweep.A.GetRaw(), 8 * 65536 - 411774);
}

TEST(FixedArray, IndexOutsideTheArrayThrows)
{
    Common::FixedArray2<int> two;
    two[1] = 5;
    // The indexer and the named member must reach the same storage, so a write through one is read
    // back through the other.
    EXPECT_EQ(two._value1, 5);
    EXPECT_THROW(two[2], std::out_of_range);
    Common::FixedArray3<int> three;
    EXPECT_THROW(three[-1], std::out_of_range);
}

TEST(Settings, RawValuesFollowTheirDefinitions)
{
    const DFloat unit = Settings::UnitScale;
    // The raw column is written out by hand because the order of truncation matters. For
    // AABBExtension, 0.1f becomes 6553 raw and times 6 gives 39318, whereas converting 0.6
    // directly would give 39321.
    struct Case {
        const char* name;
        DFloat value;
        DFloat definition;
        std::int64_t raw;
    };
    const std::vector<Case> cases = {
        {"UnitScale", Settings::UnitScale, DFloat(6), 393216},
        {"AABBExtension", Settings::AABBExtension, unit * DFloat(0.1f), 39318},
        {"AABBMultiplier", Settings::AABBMultiplier, DFloat(2.0f), 131072},
        {"LinearSlop", Settings::LinearSlop, unit * DFloat(0.005f), 1962},
        {"AngularSlop", Settings::AngularSlop, DFloat::TwoPi / DFloat(180), 2287},
        {"PolygonRadius", Settings::PolygonRadius, DFloat(2) * Settings::LinearSlop, 3924},
        {"VelocityThreshold", Settings::VelocityThreshold, unit * DFloat(1), 393216},
        {"MaxLinearCorrection", Settings::MaxLinearCorrection, unit * DFloat(0.2f), 78642},
        {"MaxAngularCorrection", Settings::MaxAngularCorrection, DFloat::Pi * DFloat(8) / DFloat(180), 9150},
        {"Baumgarte", Settings::Baumgarte, DFloat(0.2f), 13107},
        {"TOIBaumgarte", Settings::TOIBaumgarte, DFloat(0.75f), 49152},
        {"TimeToSleep", Settings::TimeToSleep, DFloat(0.5f), 32768},
        {"LinearSleepTolerance", Settings::LinearSleepTolerance, unit * DFloat(0.01f), 3930},
        {"AngularSleepTolerance", Settings::AngularSleepTolerance, DFloat::TwoPi / DFloat(180), 2287},
        {"MaxTranslation", Settings::MaxTranslation, unit * DFloat(2), 786432},
        {"MaxTranslationSquared", Settings::MaxTranslationSquared, Settings::MaxTranslation * Settings::MaxTranslation,
         9437184},
        {"MaxRotation", Settings::MaxRotation, DFloat(0.5f) * DFloat::Pi, 102943},
        {"MaxRotationSquared", Settings::MaxRotationSquared, Settings::MaxRotation * Settings::MaxRotation, 161701},
    };
    for (const Case& c : cases) {
        // Checking the constant and its formula separately against the same number shows which of
        // the two has moved when a row fails.
        EXPECT_EQ(c.value.GetRaw(), c.raw) << c.name;
        EXPECT_EQ(c.definition.GetRaw(), c.raw) << c.name;
    }
    EXPECT_EQ(Settings::MaxPolygonVertices, 8);
    EXPECT_EQ(Settings::MaxManifoldPoints, 2);
    EXPECT_FALSE(Settings::ContinuousPhysics);
    EXPECT_TRUE(Settings::AllowSleep);

    // The island's sleep tolerances: the linear one squared, the angular one not.
    Dynamics::Island island;
    // 3930 * 3930 / 65536 truncates to 235, while 2287 is AngularSleepTolerance unchanged. Code
    // that compares speeds with these fields has to square the linear speed to match.
    EXPECT_EQ(island.LinTolSqr.GetRaw(), 235);
    EXPECT_EQ(island.AngTolSqr.GetRaw(), 2287);
}

TEST(Vertices, CheckPolygonReportsTheFirstFailure)
{
    struct Case {
        std::vector<DVector2> points;
        int error;
        std::string message;
    };
    // The first outline has too few points. The second has a notch at (1, 0.2), which makes it
    // concave. The last is a proper square, for which -1 and an empty message mean that no error
    // was found.
    const std::vector<Case> cases = {
        {{V(0, 0), V(1, 0)}, 0, "Polygon error: must have between 3 and 8 vertices."},
        {{V(0, 0), V(2, 0), V(1, 0.2), V(2, 2), V(0, 2)}, 1, "Polygon error: must be convex."},
        {{V(-1, -1), V(1, -1), V(1, 1), V(-1, 1)}, -1, ""},
    };
    for (const Case& c : cases) {
        Common::Vertices v(c.points);
        // Values that no case expects are put in first, so the test also proves that both outputs
        // are written when the polygon is valid.
        int error = 99;
        std::string message = "unset";
        // The return value is true when an error was found, not when the polygon is good.
        EXPECT_EQ(v.CheckPolygon(error, message), c.error != -1);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(message, c.message);
    }
}

TEST(Vertices, AreaCentroidWindingAndPointTests)
{
    Common::Vertices square({V(0, 0), V(2, 0), V(2, 2), V(0, 2)});
    EXPECT_EQ(square.GetSignedArea(), DFloat(4));
    EXPECT_TRUE(square.IsCounterClockWise());
    EXPECT_TRUE(square.IsConvex());
    EXPECT_TRUE(square.IsSimple());
    // The result has three values: 1 inside, -1 outside and 0 on the outline, so it can't be used
    // as a plain boolean.
    EXPECT_EQ(square.PointInPolygon(V(1, 1)), 1);
    EXPECT_EQ(square.PointInPolygon(V(3, 1)), -1);
    EXPECT_EQ(square.PointInPolygon(V(2, 1)), 0);
    DVector2 c = square.GetCentroid();
    EXPECT_NEAR(static_cast<double>(c.x), 1.0, 0.001);
    EXPECT_NEAR(static_cast<double>(c.y), 1.0, 0.001);

    Common::Vertices reversed({V(0, 2), V(2, 2), V(2, 0), V(0, 0)});
    EXPECT_LT(reversed.GetSignedArea(), DFloat(0));
    reversed.ForceCounterClockWise();
    // The clockwise list is reversed in place, which brings its last point, (0, 0), to the front.
    // Indices kept from before the call no longer name the same corners.
    EXPECT_EQ(reversed[0], V(0, 0));

    // The first edge, (0, 0) to (2, 2), and the third, (2, 0) to (0, 2), cross at (1, 1).
    Common::Vertices bowTie({V(0, 0), V(2, 2), V(2, 0), V(0, 2)});
    EXPECT_FALSE(bowTie.IsSimple());
    EXPECT_EQ(square.ToString(), "(0, 0) (2, 0) (2, 2) (0, 2)");
}

} // namespace
} // namespace PhysicsTest
