/*
 * Checks how playing and stopping a particle system spreads through its hierarchy and when an
 * effect ends on its own. The fixture builds a chain of three systems, the last on an inactive
 * object, and the tests read their playing states as one list from the top down.
 */
#include "PresentationFixture.h"

#include "engine/ParticleSystem.h"

#include <functional>

namespace EngineTest {
namespace {

using Engine::GameObject;
using Engine::ParticleSystem;

class ParticleSystemTest : public PresentationFixture {
public: // the case tables reach the helpers through a reference
    void SetUp() override
    {
        // The base fixture has to be set up before objects are created.
        PresentationFixture::SetUp();
        root = GameObject::Create("Boom")->AddComponent<ParticleSystem>();
        child = GameObject::Create("Smoke", root->transform())->AddComponent<ParticleSystem>();
        GameObject* off = GameObject::Create("Sparks", child->transform());
        // Inactive on purpose: Play and Stop still reach it, but frames do not advance it.
        off->SetActive(false);
        grandchild = off->AddComponent<ParticleSystem>();
    }
    std::vector<bool> Playing() const { return {root->IsPlaying(), child->IsPlaying(), grandchild->IsPlaying()}; }

    ParticleSystem* root = nullptr;
    ParticleSystem* child = nullptr;
    ParticleSystem* grandchild = nullptr;
};

TEST_F(ParticleSystemTest, PlayAndStopReachTheChildrenUnlessTold)
{
    struct Case {
        const char* name;
        std::function<void(ParticleSystemTest&)> act;
        std::vector<bool> playing;
    };
    // Play and Stop act downwards unless given false. Playing the child leaves the root stopped,
    // and stopping the root alone leaves the two below it playing.
    const Case cases[] = {
        {"nothing", [](ParticleSystemTest&) {}, {false, false, false}},
        {"play", [](ParticleSystemTest& t) { t.root->Play(); }, {true, true, true}},
        {"play alone", [](ParticleSystemTest& t) { t.root->Play(false); }, {true, false, false}},
        {"play a child", [](ParticleSystemTest& t) { t.child->Play(); }, {false, true, true}},
        {"play, stop",
         [](ParticleSystemTest& t) {
             t.root->Play();
             t.root->Stop();
         },
         {false, false, false}},
        {"play, stop alone",
         [](ParticleSystemTest& t) {
             t.root->Play();
             t.root->Stop(false);
         },
         {false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The systems are shared by all cases, so this stops the whole chain first; a case would
        // otherwise start from the state the last one left.
        root->Stop();
        c.act(*this);
        EXPECT_EQ(Playing(), c.playing);
    }
}

TEST_F(ParticleSystemTest, AnEffectThatDoesNotLoopEndsAfterItsDuration)
{
    root->Loop = false;
    root->Duration = 0.5f;
    root->Play();
    // Four steps make 0.4 s, short of the 0.5 s duration, and two more make 0.6 s. The exact end
    // is stepped over, so float rounding cannot decide the result.
    Engine::FrameLoop::Step(0.1, 4);
    EXPECT_TRUE(root->IsPlaying());
    Engine::FrameLoop::Step(0.1, 2);
    EXPECT_FALSE(root->IsPlaying());
    EXPECT_TRUE(child->IsPlaying()); // loops
    // The inactive one keeps its state but is neither run nor drawn.
    EXPECT_TRUE(grandchild->IsPlaying());
    // Play marked it as playing, yet its clock has not moved.
    EXPECT_EQ(grandchild->ElapsedTime(), 0.0f);
}

} // namespace
} // namespace EngineTest
