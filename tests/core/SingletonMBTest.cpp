/*
 * Follows the registration of a SingletonMB component through the life of its game object. Waking
 * registers the component as the instance of its class, and destruction clears that registration
 * at the end of a frame, so the tests step the frame loop after each Destroy before they expect it
 * gone.
 */
#include "core/SingletonMB.h"

#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

namespace {

class Manager : public SingletonMB<Manager> {};

// A subclass with its own wake and destroy hooks, which call the base ones.
class AudioLike : public SingletonMB<AudioLike> {
public:
    int woke = 0;
    // Static because the component no longer exists when the test reads the count; woke can be a
    // plain member, as it is read while the component lives.
    static inline int destroyed = 0;

protected:
    void Awake() override
    {
        // The base hook does the registering, so an override that left this call out would never
        // become the instance.
        SingletonMB::Awake();
        ++woke;
    }
    void OnDestroy() override
    {
        ++destroyed;
        SingletonMB::OnDestroy();
    }
};

class SingletonMBTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::FrameLoop::Reset(&clock_); }
    void TearDown() override { Engine::FrameLoop::Reset(); }
    Engine::TestClock clock_;
};

TEST_F(SingletonMBTest, RegisteredFromWakeUntilDestroy)
{
    EXPECT_FALSE(Manager::Valid());
    EXPECT_EQ(Manager::Instance(), nullptr);

    auto* object = Engine::GameObject::Create("Manager");
    auto* manager = object->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_TRUE(Manager::Valid());

    Engine::Destroy(object);
    EXPECT_TRUE(Manager::Valid()); // destruction happens at the end of the frame
    Engine::FrameLoop::Step(1.0 / 60);
    EXPECT_FALSE(Manager::Valid());
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SingletonMBTest, NotRegisteredBeforeItsObjectWakes)
{
    auto* object = Engine::GameObject::Create("Asleep");
    // The object is inactive before the component is added, so its wake waits for SetActive(true).
    object->SetActive(false);
    auto* manager = object->AddComponent<Manager>();
    EXPECT_FALSE(Manager::Valid());
    object->SetActive(true);
    EXPECT_EQ(Manager::Instance(), manager);
}

TEST_F(SingletonMBTest, LaterComponentReplacesAndAnyDestroyClears)
{
    auto* first = Engine::GameObject::Create("First");
    first->AddComponent<Manager>();
    auto* second = Engine::GameObject::Create("Second");
    auto* later = second->AddComponent<Manager>();
    // The component that woke last is the instance, although the first one is still alive.
    EXPECT_EQ(Manager::Instance(), later);

    // The destroy hook clears the registration whichever component holds it.
    Engine::Destroy(first);
    // Only the first object goes. The later manager still exists, but it is no longer registered.
    Engine::FrameLoop::Step(1.0 / 60);
    EXPECT_FALSE(Manager::Valid());
}

TEST_F(SingletonMBTest, SubclassHooksKeepTheRegistration)
{
    auto* object = Engine::GameObject::Create("Audio");
    auto* audio = object->AddComponent<AudioLike>();
    EXPECT_EQ(audio->woke, 1);
    EXPECT_EQ(AudioLike::Instance(), audio);
    EXPECT_FALSE(Manager::Valid()); // one registration per class

    // The static count outlives a single test, so it starts from 0 just before the destroy it
    // measures.
    AudioLike::destroyed = 0;
    Engine::Destroy(audio);
    Engine::FrameLoop::Step(1.0 / 60);
    EXPECT_EQ(AudioLike::destroyed, 1);
    EXPECT_FALSE(AudioLike::Valid());
}

} // namespace
