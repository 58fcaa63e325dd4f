/*
 * Covers the world component's three jobs: cutting elapsed time into fixed steps, serving as the
 * current instance, and moving rendered objects after their bodies. Time is compared as raw DFloat
 * integers, so the step counts and remainders are exact. The instance is static state shared by
 * the tests, which is why its clearing on destruction is checked as well.
 */
#include "PhysicsSceneSupport.h"

#include <stdexcept>

namespace PhysicsSceneTest {
namespace {

struct AccumulatorCase {
    const char* name;
    // Must be as long as stepsAfterEach, since both are read with one index. The step counts are
    // running totals, not steps per call.
    std::vector<std::int64_t> deltas; // raw
    std::vector<int> stepsAfterEach;  // world steps counted after each call
    std::int64_t left;                // raw
};

void PrintTo(const AccumulatorCase& c, std::ostream* os) { *os << c.name; }

class AccumulatorTest : public PhysicsSceneFixture, public ::testing::WithParamInterface<AccumulatorCase> {};

TEST_P(AccumulatorTest, StepsInFixedStepsAndKeepsTheRest)
{
    const AccumulatorCase& c = GetParam();
    KRWorldComponent* world = MakeWorld();
    int steps = 0;
    // Raised once per world step, so it serves as the step counter.
    world->World()->OnCollisionFinished.Add([&steps] { ++steps; });
    for (std::size_t i = 0; i < c.deltas.size(); ++i) {
        world->UpdatePhysics(DFloat::FromRaw(c.deltas[i]));
        EXPECT_EQ(steps, c.stepsAfterEach[i]) << "after call " << i;
    }
    EXPECT_EQ(world->Accumulator().GetRaw(), c.left);
}

// One step costs 2184 raw. Three deltas of 1000 reach 3000, which pays for one step and leaves
// 816; 5000 pays for two and leaves 5000 - 4368 = 632. A delta of exactly 2184 must already step.
INSTANTIATE_TEST_SUITE_P(
    Deltas, AccumulatorTest,
    ::testing::Values(AccumulatorCase{"ThreeSmallDeltasStepOnceOnTheThird", {1000, 1000, 1000}, {0, 0, 1}, 816},
                      AccumulatorCase{"OneLargeDeltaStepsTwice", {5000}, {2}, 632},
                      AccumulatorCase{"ExactlyOneStep", {2184}, {1}, 0},
                      AccumulatorCase{"ZeroDeltaNeverSteps", {0, 0}, {0, 0}, 0}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(PhysicsSceneFixture, FixedStepIsTheConvertedThirtiethOfASecond)
{
    // With 65536 raw units to one, a thirtieth is 2184.53, cut to 2184.
    EXPECT_EQ(KRWorldComponent::FixedDelta.GetRaw(), 2184);
}

TEST_F(PhysicsSceneFixture, InstanceIsTheLastWokenAndClearedWhenItIsDestroyed)
{
    EXPECT_THROW(KRWorldComponent::PhysicsWorld(), std::logic_error);
    KRWorldComponent* first = MakeWorld("First");
    KRWorldComponent* second = MakeWorld("Second");
    EXPECT_EQ(KRWorldComponent::Instance(), second);
    EXPECT_EQ(&KRWorldComponent::PhysicsWorld(), second->World());

    // Destroying an older world component leaves the instance alone.
    Engine::Destroy(first->gameObject());
    Frame();
    EXPECT_EQ(KRWorldComponent::Instance(), second);

    Engine::Destroy(second->gameObject());
    Frame();
    EXPECT_EQ(KRWorldComponent::Instance(), nullptr);
    EXPECT_THROW(KRWorldComponent::PhysicsWorld(), std::logic_error);
}

TEST_F(PhysicsSceneFixture, RenderFollowsOnlyEnabledDynamicBodiesOfTheList)
{
    KRWorldComponent* world = MakeWorld();
    KRBodyComponent* moving = MakeBody("Moving", BodyType::Dynamic);
    KRBodyComponent* fixed = MakeBody("Fixed", BodyType::Static);
    KRBodyComponent* off = MakeBody("Off", BodyType::Dynamic);
    for (KRBodyComponent* b : {moving, fixed, off}) {
        AddShape<KRCircleComponent>(b->gameObject(), 1);
        // PhysicsBody forces the set-up now; the simulated body then moves to x = 3 while its
        // object stays at 0.
        b->PhysicsBody()->SetPosition(DVector2(3, 0));
    }
    off->SetEnabled(false);
    // Disabling a component does not take it off the list, so UpdateRender itself has to skip it.
    ASSERT_EQ(world->BodyComponents().size(), 3u);

    // A step ran: every listed body takes its new target; the next frame
    // places the rendered objects (full weight after one step time).
    world->UpdateRender(true, 0.02f);
    // The 0.02 equals the StepTime given in the fixture's SetUp, so the weight is 0.02 / 0.02 = 1
    // and the moving object lands on 3 rather than between 0 and 3.
    world->UpdateRender(false, 0.02f);
    EXPECT_FLOAT_EQ(moving->transform()->Position().x, 3.0f);
    EXPECT_FLOAT_EQ(fixed->transform()->Position().x, 0.0f);
    EXPECT_FLOAT_EQ(off->transform()->Position().x, 0.0f);
}

} // namespace
} // namespace PhysicsSceneTest
