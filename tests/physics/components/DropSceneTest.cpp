#include "../PhysicsTestUtil.h"
#include "PhysicsSceneSupport.h"

#include <cstdint>

namespace PhysicsSceneTest {
namespace {

ContactProbe* Probe(const std::string& name) { return Engine::GameObject::Find(name)->GetComponent<ContactProbe>(); }

Body* BodyOf(const std::string& name) { return Engine::GameObject::Find(name)->GetComponent<KRBodyComponent>()->body; }

TEST_F(PhysicsSceneFixture, FallingCrateTouchesStaysAndLeavesTheGround)
{
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Drop"));
    Frame(60);
    EXPECT_TRUE(errors.empty());

    const std::vector<std::string>& events = Probe("Crate")->Events;
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front(), "begin:Ground");
    EXPECT_EQ(events.back(), "end:Ground");
    for (std::size_t i = 1; i + 1 < events.size(); ++i)
        EXPECT_EQ(events[i], "stay:Ground") << "event " << i;
    // The crate's fixture carries its shape object's tag, the body its own.
    EXPECT_EQ(BodyOf("Crate")->FixtureList[0]->UserTag, "Hull");
    EXPECT_EQ(BodyOf("Crate")->UserTag, "Crate");

    // The ghost's layer ignores the ground's in the project's table.
    EXPECT_TRUE(Probe("Ghost")->Events.empty());
    EXPECT_LT(BodyOf("Ghost")->Position().y, DFloat(-3));
}

TEST_F(PhysicsSceneFixture, RenderedCrateFollowsItsBody)
{
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Drop"));
    Frame(20);
    float shown = Engine::GameObject::Find("Crate")->transform()->Position().y;
    float simulated = static_cast<float>(BodyOf("Crate")->Position().y);
    EXPECT_LT(shown, 2.0f);
    // One simulation step per frame, so the object is never more than one
    // step (two physics steps of 0.1) away.
    EXPECT_NEAR(shown, simulated, 0.2f);
}

// The simulation depends only on the simulation steps, not on how fast the
// frames are rendered: the per-step state traces are identical.
std::vector<std::uint64_t> DropTrace(double frameSeconds)
{
    EXPECT_TRUE(Engine::SceneManager::LoadScene("Drop"));
    std::vector<std::uint64_t> trace;
    PhysicsTest::StateHash hash;
    for (int frame = 0; frame < 60; ++frame) {
        Engine::FrameLoop::Step(frameSeconds);
        for (const char* name : {"Ground", "Crate", "Ghost"}) {
            Body* body = BodyOf(name);
            hash.Add(body->Position());
            hash.Add(body->LinearVelocity().y);
        }
        hash.Add(static_cast<std::uint64_t>(Probe("Crate")->Events.size()));
        trace.push_back(hash.Value());
    }
    return trace;
}

TEST_F(PhysicsSceneFixture, StepTraceDoesNotDependOnTheRenderedFrameRate)
{
    std::vector<std::uint64_t> fast = DropTrace(1.0 / 120.0);
    std::vector<std::uint64_t> slow = DropTrace(1.0 / 24.0);
    EXPECT_EQ(fast, slow);
}

} // namespace
} // namespace PhysicsSceneTest
