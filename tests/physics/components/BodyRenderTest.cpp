#include "PhysicsSceneSupport.h"

namespace PhysicsSceneTest {
namespace {

TEST_F(PhysicsSceneFixture, WeightRisesWithFramesSlowsDownAndIsCappedUntilTheNextStep)
{
    ASSERT_TRUE(BodyRender::Prepare(true, 0.02f));
    std::vector<float> weights;
    while (BodyRender::Prepare(false, 1.0f / 60.0f)) {
        weights.push_back(BodyRender::W);
        ASSERT_LT(weights.size(), 10000u) << "the weight never reached its cap";
    }
    ASSERT_GE(weights.size(), 3u);
    // 1/60 s of 0.02 s per frame while a <= 1.25, then ever smaller steps.
    EXPECT_NEAR(weights[0], 0.8333f, 1e-4f);
    EXPECT_NEAR(weights[1], 1.6667f, 1e-4f);
    EXPECT_LT(weights[2] - weights[1], 0.5f);
    for (std::size_t i = 2; i < weights.size(); ++i)
        EXPECT_LE(weights[i] - weights[i - 1], weights[i - 1] - weights[i - 2] + 1e-5f) << "frame " << i;
    EXPECT_FLOAT_EQ(BodyRender::W, 5.0f);
    EXPECT_TRUE(BodyRender::WaitForLogic);
    EXPECT_FALSE(BodyRender::Prepare(false, 1.0f / 60.0f));

    // The next step releases the bodies again and restarts the weight.
    EXPECT_TRUE(BodyRender::Prepare(true, 0.05f));
    EXPECT_FALSE(BodyRender::WaitForLogic);
    EXPECT_FLOAT_EQ(BodyRender::StepTime, 0.05f);
    EXPECT_FLOAT_EQ(BodyRender::Accumulator, 0.0f);
}

// A dynamic body with a circle, set up, whose rendered object starts at
// (0, 0) with rotation 0, then a simulated step to (4, 2) at a quarter turn.
class RenderedBodyTest : public PhysicsSceneFixture {
protected:
    void SetUp() override
    {
        PhysicsSceneFixture::SetUp();
        world = MakeWorld();
        component = MakeBody("Runner", BodyType::Dynamic);
        component->gameObject()->transform()->SetEulerAngles(Engine::Vector3(10, 20, 0));
        AddShape<KRCircleComponent>(component->gameObject(), 1);
        body = component->PhysicsBody();
        body->SetPosition(DVector2(4, 2));
        body->SetRotation(DFloat::PiOver2);
        world->UpdateRender(true, 0.02f); // the step: new target
    }
    Engine::Vector3 Shown() const { return component->transform()->Position(); }

    KRWorldComponent* world = nullptr;
    KRBodyComponent* component = nullptr;
    Body* body = nullptr;
};

TEST_F(RenderedBodyTest, MovesByTheFrameWeightAndKeepsItsOtherAngles)
{
    world->UpdateRender(false, 0.005f); // a quarter of the step time
    EXPECT_NEAR(Shown().x, 1.0f, 1e-5f);
    EXPECT_NEAR(Shown().y, 0.5f, 1e-5f);
    Engine::Vector3 euler = component->transform()->EulerAngles();
    EXPECT_NEAR(euler.z, 22.5f, 0.01f);
    EXPECT_NEAR(euler.x, 10.0f, 0.01f);
    EXPECT_NEAR(euler.y, 20.0f, 0.01f);

    // Past the step time the object runs on along the same line.
    world->UpdateRender(false, 0.025f);
    EXPECT_NEAR(Shown().x, 6.0f, 1e-5f);
    EXPECT_NEAR(Shown().y, 3.0f, 1e-5f);
}

TEST_F(RenderedBodyTest, SleepingBodyStandsAtItsSimulatedPosition)
{
    body->SetAwake(false);
    world->UpdateRender(false, 0.005f);
    EXPECT_FLOAT_EQ(Shown().x, 4.0f);
    EXPECT_FLOAT_EQ(Shown().y, 2.0f);
}

TEST_F(RenderedBodyTest, SilentOrInvisibleBodiesStayWhereTheyAre)
{
    KestrowPhysics::Settings::Silent = true;
    world->UpdateRender(false, 0.01f);
    EXPECT_FLOAT_EQ(Shown().x, 0.0f);
    KestrowPhysics::Settings::Silent = false;

    component->Visible = false;
    world->UpdateRender(false, 0.01f);
    EXPECT_FLOAT_EQ(Shown().x, 0.0f);
}

TEST_F(RenderedBodyTest, SyncRenderImmediatelyJumpsToTheBody)
{
    component->SyncRenderImmediately();
    EXPECT_FLOAT_EQ(Shown().x, 4.0f);
    EXPECT_FLOAT_EQ(Shown().y, 2.0f);
    EXPECT_NEAR(component->transform()->EulerAngles().z, 90.0f, 0.01f);
}

} // namespace
} // namespace PhysicsSceneTest
