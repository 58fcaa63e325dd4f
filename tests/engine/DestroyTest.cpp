/*
 * Checks when destroyed objects really go and what handles to them read before and after. Destroy
 * only schedules: the object stays readable until the end of the frame, where the OnDestroy hooks
 * run and handles turn empty. The tests therefore hold a Ref to whatever they inspect after Frame,
 * and read hook order from the shared trace.
 */
#include "EngineTestSupport.h"

namespace EngineTest {
namespace {

using Engine::Destroy;
using Engine::GameObject;
using Engine::Ref;

class DestroyTest : public EngineFixture {};

TEST_F(DestroyTest, HandlesReadNoneOnlyAfterTheEndOfTheFrame)
{
    // Taken before anything is made, so that an equal count at the end shows that the objects and
    // their components are all gone.
    std::size_t baseline = Engine::Object::LiveCount();
    Recorder* parentRec = Make("parent");
    Recorder* childRec = Make("child", parentRec->transform());
    Ref<GameObject> parent(parentRec->gameObject());
    Ref<Recorder> child(childRec);
    Ref<Engine::Transform> childTransform(childRec->transform());

    Destroy(parent.Get());
    EXPECT_TRUE(parent);
    EXPECT_TRUE(parent->IsDestroyScheduled());
    EXPECT_TRUE(child);
    Frame();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_FALSE(childTransform);
    // A dead handle equals null, and going through it throws instead of touching freed memory.
    EXPECT_EQ(parent, nullptr);
    EXPECT_THROW(parent->Name(), std::logic_error);
    EXPECT_EQ(Engine::Object::LiveCount(), baseline);
}

TEST_F(DestroyTest, ASlotReusedByANewObjectDoesNotReviveOldHandles)
{
    Ref<GameObject> old(GameObject::Create("old"));
    // Copied now, because the handle can no longer be followed once the object is gone.
    Engine::ObjectId id = old->InstanceId();
    Destroy(old.Get());
    Frame();
    GameObject* reused = nullptr;
    // The freed slot need not be the first one handed out, so up to four objects are made until
    // one receives the old index.
    for (int i = 0; i < 4 && reused == nullptr; ++i) {
        GameObject* made = GameObject::Create("new");
        if (made->InstanceId().index == id.index)
            reused = made;
    }
    ASSERT_NE(reused, nullptr);
    EXPECT_FALSE(old);
    // The new object has the same index, so the index alone cannot decide whether an id is alive.
    EXPECT_FALSE(Engine::Object::IsAlive(id));
}

TEST_F(DestroyTest, ASingleComponentGoesAndItsObjectStays)
{
    Recorder* first = Make("o");
    auto* second = first->gameObject()->AddComponent<Recorder>();
    Ref<Recorder> gone(first);
    Destroy(first);
    Frame();
    EXPECT_FALSE(gone);
    ASSERT_TRUE(second->IsAlive());
    EXPECT_EQ(second->gameObject()->GetComponent<Recorder>(), second);
    EXPECT_EQ(second->gameObject()->Components().size(), 2u); // Transform and the second
}

TEST_F(DestroyTest, TheTransformCannotBeDestroyedAlone)
{
    // Destroying the Transform is refused with one error and the object lives on; the object
    // itself has to be destroyed instead.
    GameObject* o = GameObject::Create("o");
    Destroy(o->transform());
    Frame();
    EXPECT_TRUE(o->IsAlive());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Transform"), std::string::npos);
}

// A behaviour that destroys another object from its OnDestroy, and reads a
// doomed neighbour there (it must still be readable).
class Chain : public Engine::Behaviour {
public:
    Ref<GameObject> next;
    Ref<GameObject> neighbour;

protected:
    void OnDestroy() override
    {
        Trace().push_back(Name() + ".OnDestroy" + (neighbour ? " saw " + neighbour->Name() : ""));
        // The last object of a chain has no next, so Destroy is also called with an empty handle.
        Destroy(next);
    }
};

TEST_F(DestroyTest, DestroysCausedByDestroyHooksFinishInTheSameFrame)
{
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    a->AddComponent<Chain>()->next = b;
    b->AddComponent<Chain>()->next = c;
    c->AddComponent<Chain>();
    Ref<GameObject> ra(a), rc(c);
    Destroy(a);
    // One frame must finish all three: a's hook schedules b and b's hook schedules c while
    // destruction is already under way.
    Frame();
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"a.OnDestroy", "b.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rc);
}

TEST_F(DestroyTest, ObjectsDestroyedTogetherCanStillReadEachOtherInTheirHooks)
{
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->AddComponent<Chain>()->neighbour = b;
    b->AddComponent<Chain>()->neighbour = a;
    Destroy(a);
    Destroy(b);
    // b's hook runs after a's and still reads a's name, so no object may be freed until the hooks
    // of the whole group have run.
    Frame();
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"a.OnDestroy saw b", "b.OnDestroy saw a"}));
}

TEST_F(DestroyTest, DelayedDestroyWaitsForScaledTime)
{
    Ref<GameObject> o(GameObject::Create("o"));
    Destroy(o.Get(), 0.1f);
    Frame(5); // 0.083 s
    EXPECT_TRUE(o);
    // Seven frames in all: 7 / 60 = 0.117 s, past the 0.1 s delay.
    Frame(2);
    EXPECT_FALSE(o);
}

TEST_F(DestroyTest, KeptObjectsSurviveSceneChangesAndTheRestIsDestroyed)
{
    Engine::SceneManager::LoadScene("Start");
    Ref<GameObject> app(GameObject::Find("App"));
    Ref<GameObject> world(GameObject::Find("World"));
    Engine::DontDestroyOnLoad(GameObject::Find("AppChild")); // keeps its root
    // No frame is stepped after this, so the old scene's objects must be gone by the time the call
    // returns.
    Engine::SceneManager::LoadScene("Main");
    EXPECT_TRUE(app);
    EXPECT_FALSE(world);
    EXPECT_EQ(app->GetScene().name, "DontDestroyOnLoad");
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Main");
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_NE(GameObject::Find("Lobby"), nullptr);
    ASSERT_EQ(errors.size(), 0u);
}

} // namespace
} // namespace EngineTest
