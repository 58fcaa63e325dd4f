/*
 * Checks the transform hierarchy: how rotation, position and scale combine between parent and
 * child, what reparenting preserves, and how siblings, paths and components are found when some
 * objects are inactive. Angles about z in flat hierarchies are mostly compared exactly, while
 * results that pass through sines and cosines go through ExpectNear. Expected values can be worked
 * out by hand from the numbers set in each test, except in the last one, which reads them from a
 * scene.
 */
#include "EngineTestSupport.h"

namespace EngineTest {
namespace {

using Engine::GameObject;
using Engine::Vector3;

class TransformTest : public EngineFixture {};

// Compares component by component with a tolerance of 1e-4, since rotating by 90 or 45 degrees in
// float leaves small remainders.
void ExpectNear(Vector3 a, Vector3 b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, EulerZIsNormalisedAndExactThroughAFlatHierarchy)
{
    struct Case {
        float set;
        float read;
    };
    // Angles read back in the range from 0 up to but not including 360: -90 + 360 = 270, 725 - 720
    // = 5, and 360 itself becomes 0.
    for (Case c : {Case{0, 0}, Case{-90, 270}, Case{360, 0}, Case{725, 5}, Case{-0.5f, 359.5f}}) {
        GameObject* o = GameObject::Create("o");
        o->transform()->SetLocalEulerAngles({0, 0, c.set});
        // EXPECT_EQ is deliberate: z must come back without rounding error.
        EXPECT_EQ(o->transform()->LocalEulerAngles().z, c.read) << c.set;
        EXPECT_EQ(o->transform()->EulerAngles().z, c.read) << c.set;
    }
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    parent->transform()->SetEulerAngles({0, 0, 300});
    child->transform()->SetLocalEulerAngles({0, 0, 90});
    // World z is the sum of both angles, wrapped: 300 + 90 = 390, read as 30.
    EXPECT_EQ(child->transform()->EulerAngles().z, 30.0f);
    child->transform()->SetEulerAngles({0, 0, 10});
    // Setting the world angle solves for the local one: 10 - 300 = -290, read as 70.
    EXPECT_EQ(child->transform()->LocalEulerAngles().z, 70.0f);
}

TEST_F(TransformTest, WorldPlacementComposesPositionRotationAndScale)
{
    GameObject* parent = GameObject::Create("p");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("c", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns
    // to (0, 2, 0) and moves to (10, 2, 0).
    ExpectNear(child->transform()->Position(), {10, 2, 0});
    child->transform()->SetPosition({10, 4, 0});
    // The same steps undone in reverse: (10, 4, 0) less the parent's position is (0, 4, 0), turned
    // back it is (4, 0, 0), and halved (2, 0, 0).
    ExpectNear(child->transform()->LocalPosition(), {2, 0, 0});
    ExpectNear(child->transform()->LossyScale(), {2, 2, 1});
    // Uses all three axes, so it depends on Euler and EulerAngles agreeing on the rotation order.
    ExpectNear(Engine::Quaternion::Euler(30, 40, 50).EulerAngles(), {30, 40, 50});
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOrLocalValues)
{
    GameObject* a = GameObject::Create("a");
    a->transform()->SetPosition({5, 5, 0});
    a->transform()->SetEulerAngles({0, 0, 45});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition({1, 2, 0});
    b->transform()->SetEulerAngles({0, 0, 10});

    // By default the world placement is kept and the local values are recomputed: 10 - 45 = -35,
    // read as 325.
    b->transform()->SetParent(a->transform());
    ExpectNear(b->transform()->Position(), {1, 2, 0});
    EXPECT_NEAR(b->transform()->EulerAngles().z, 10.0f, 1e-4f);
    EXPECT_NEAR(b->transform()->LocalEulerAngles().z, 325.0f, 1e-4f);

    GameObject* c = GameObject::Create("c");
    c->transform()->SetLocalPosition({1, 0, 0});
    // Passing false keeps the local values instead, so the object moves in the world: (1, 0, 0)
    // turned by 45 degrees, plus (5, 5, 0).
    c->transform()->SetParent(a->transform(), false);
    ExpectNear(c->transform()->LocalPosition(), {1, 0, 0});
    ExpectNear(c->transform()->Position(), {5 + 0.70710678f, 5 + 0.70710678f, 0});

    // b is already a child of a, so this call must change nothing and report one error.
    a->transform()->SetParent(b->transform()); // a cycle: refused
    EXPECT_EQ(a->transform()->Parent(), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TransformTest, ChildrenKeepOrderSiblingIndexAndPaths)
{
    GameObject* root = GameObject::Create("root");
    for (const char* n : {"a", "b", "c"})
        GameObject::Create(n, root->transform());
    GameObject::Create("deep", root->transform()->Find("b"));
    Engine::Transform* c = root->transform()->Find("c");
    // The order becomes c, a, b, which puts a at index 1; moving c last afterwards gives a, b, c.
    c->SetSiblingIndex(0);
    EXPECT_EQ(c->GetSiblingIndex(), 0);
    EXPECT_EQ(root->transform()->GetChild(1)->gameObject()->Name(), "a");
    c->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(2), c);
    // An index equal to the child count throws, whereas a path that is not found gives null.
    EXPECT_THROW(root->transform()->GetChild(3), std::out_of_range);
    EXPECT_EQ(root->transform()->Find("b/deep")->gameObject()->Name(), "deep");
    EXPECT_EQ(root->transform()->Find("b/none"), nullptr);

    root->transform()->Find("b")->gameObject()->SetActive(false);
    EXPECT_EQ(GameObject::Find("deep"), nullptr); // inactive in the hierarchy
    EXPECT_EQ(GameObject::Find("root/c"), c->gameObject());
    EXPECT_EQ(GameObject::Find("/root/c"), c->gameObject());
    // A leading slash ties the path to a scene root, and c is not a root.
    EXPECT_EQ(GameObject::Find("/c"), nullptr);
    EXPECT_NE(root->transform()->Find("b/deep"), nullptr); // path search sees inactive
}

TEST_F(TransformTest, ComponentSearchInChildrenIsDepthFirstAndCanIncludeInactive)
{
    Recorder* top = Make("top");
    Recorder* a = Make("a", top->transform());
    Recorder* a1 = Make("a1", a->transform());
    Recorder* b = Make("b", top->transform());
    // This also hides a1, which is active itself but sits below an inactive object.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(top->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{top, b}));
    // Depth first means a1 comes before b, although b is nearer to the top.
    EXPECT_EQ(top->GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{top, a, a1, b}));
    // The search starts at the object itself, so a1 finds its own component before looking at any
    // parent.
    EXPECT_EQ(a1->gameObject()->GetComponentInParent<Recorder>(), a1);
    EXPECT_EQ(top->gameObject()->GetComponentInChildren<Engine::Transform>(), top->transform());
    // Even the component on the starting object is skipped while that object is inactive, unless
    // inactive ones are asked for.
    EXPECT_EQ(a->gameObject()->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(a->gameObject()->GetComponentInChildren<Recorder>(true), a);
}

TEST_F(TransformTest, LayersAndTags)
{
    Engine::SceneManager::LoadScene("Start");
    GameObject* world = GameObject::Find("World");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->Layer(), 9);
    EXPECT_TRUE(world->CompareTag("Respawn"));
    EXPECT_EQ(GameObject::FindWithTag("Respawn"), world);
    EXPECT_EQ(GameObject::Find("App")->Tag(), "Untagged");
    // A bad layer throws instead of adding to errors, unlike the refused cycle above.
    EXPECT_THROW(world->SetLayer(32), std::out_of_range);
}

} // namespace
} // namespace EngineTest
