/*
 * Checks that template files become live objects with their fields, references and nested copies
 * set, and that malformed files fail with a clear error and leave nothing behind. Typed resource
 * loading, adding components by class name and scene loading are tested as well. The tests share
 * the fixture's errors list, which holds what the engine reported, so many assert on both the
 * result and that list. Expected names and numbers come from the data files loaded by path, so
 * changing such a file means changing the matching test.
 */
#include "EngineTestSupport.h"

#include "engine/LayerMask.h"
#include "engine/TextAsset.h"

namespace EngineTest {
namespace {

using Engine::GameObject;

class TemplateTest : public EngineFixture {};

TEST_F(TemplateTest, FieldsAndReferencesWithinTheFileAreSet)
{
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetPosition({10, 0, 0});
    // The path is written in lower case here and as "Templates/Panel" in the next test; both load,
    // so lookup ignores case.
    GameObject* panel = Engine::Instantiate("templates/panel", holder->transform());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->Parent(), holder->transform());
    EXPECT_EQ(panel->transform()->LocalPosition(), Engine::Vector3(1, 2, 0));
    // The holder is only moved, not turned or scaled, so the world position is a plain sum: 10 + 1
    // = 11 in x.
    EXPECT_EQ(panel->transform()->Position(), Engine::Vector3(11, 2, 0));
    EXPECT_EQ(panel->transform()->LocalEulerAngles().z, 270.0f);

    auto* link = panel->GetComponent<Linker>();
    ASSERT_NE(link, nullptr);
    GameObject* button = panel->transform()->Find("Button")->gameObject();
    EXPECT_EQ(link->Target.Get(), button);
    // Target holds the button object itself, while Other holds a component on that object, so both
    // kinds of reference are covered.
    EXPECT_EQ(link->Other.Get(), button->GetComponent<Recorder>());
    EXPECT_EQ(link->Speed, 2.5f);
    EXPECT_EQ(link->Count, -3);
    EXPECT_TRUE(link->Flag);
    EXPECT_EQ(link->Label, "hello");
    EXPECT_EQ(link->Tint, Engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(link->Offset, Engine::Vector2(3, 4));
    EXPECT_EQ(link->Points, (std::vector<Engine::Vector3>{{1, 2, 0}, {3, 4, 5}}));
    // ASSERT, not EXPECT, because the lines below index the list and must not run on a shorter
    // one.
    ASSERT_EQ(link->Parts.size(), 3u);
    EXPECT_EQ(link->Parts[0].Get(), panel->transform());
    EXPECT_EQ(link->Parts[1].Get(), button->transform());
    // An empty reference keeps its slot in the list, which is why the size is 3 and not 2.
    EXPECT_FALSE(link->Parts[2]);
    EXPECT_EQ(link->Icon, (Engine::ResourceRef{"GUI/UIAtlas/Atlas_Player_Icon", "icon_3"}));
    ASSERT_NE(link->Item, nullptr);
    EXPECT_EQ(link->Item->Object()["name"], "Item");
    EXPECT_EQ(button->Layer(), 5);
    EXPECT_EQ(Engine::LayerMask::LayerToName(button->Layer()), "UI");

    // The binding was read from the template, not added in code; invoking it must raise the
    // button's Recorder from 0 to 1 ping.
    EXPECT_TRUE(link->OnClick.Invoke());
    EXPECT_EQ(button->GetComponent<Recorder>()->pings, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TemplateTest, EachInstanceHasItsOwnObjects)
{
    GameObject* a = Engine::Instantiate("Templates/Panel");
    GameObject* b = Engine::Instantiate("Templates/Panel");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Comparing the target's parent with the instance's own root would catch a reference that
    // still pointed into the other instance or into shared data.
    EXPECT_EQ(a->GetComponent<Linker>()->Target->transform()->Parent(), a->transform());
    EXPECT_EQ(b->GetComponent<Linker>()->Target->transform()->Parent(), b->transform());
    // With no parent given, the new root goes into the active scene.
    EXPECT_EQ(a->GetScene(), Engine::SceneManager::GetActiveScene());
}

// The frame holds two nested copies, Left and Right. Each node supplies the name and may supply
// placement and active state, while references inside a copy must resolve within it, even though
// both copies carry the same ids.
TEST_F(TemplateTest, ACopiedTemplateKeepsItsOwnIdsAndTakesTheNodesNameAndPlacement)
{
    GameObject* frame = Engine::Instantiate("Templates/Frame");
    ASSERT_NE(frame, nullptr);
    Engine::Transform* left = frame->transform()->Find("Left");
    ASSERT_NE(left, nullptr);
    GameObject* right = nullptr; // inactive, so found among the children
    for (Engine::Transform* child : frame->transform()->Children())
        if (child->gameObject()->Name() == "Right")
            right = child->gameObject();
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(left->gameObject()->ActiveSelf());
    EXPECT_FALSE(right->ActiveSelf());
    EXPECT_EQ(left->LocalPosition(), Engine::Vector3(1, 2, 0));
    EXPECT_EQ(right->transform()->LocalPosition(), Engine::Vector3(7, 8, 0));

    // Each copy's references point into that copy.
    for (GameObject* copy : {left->gameObject(), right}) {
        auto* link = copy->GetComponent<Linker>();
        ASSERT_NE(link, nullptr);
        ASSERT_TRUE(link->Target);
        EXPECT_EQ(link->Target->transform()->Parent(), copy->transform());
        // at() throws on an empty list, which GoogleTest reports as a failure, where operator[]
        // would read out of bounds.
        EXPECT_EQ(link->Parts.at(0).Get(), copy->transform());
    }
    // The frame's own references name the copies' roots.
    auto* outer = frame->GetComponent<Linker>();
    ASSERT_NE(outer, nullptr);
    // References also work from the outer file inwards: Target names the root object of one copy,
    // Parts the root transform of the other.
    EXPECT_EQ(outer->Target.Get(), left->gameObject());
    EXPECT_EQ(outer->Parts.at(0).Get(), right->transform());
    EXPECT_TRUE(errors.empty());
}

// One row of the table below: a template that cannot be loaded and the words its error has to
// contain.
struct BrokenCase {
    std::string path;
    std::vector<std::string> mentions; // all must appear in the one error
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase. Failures then show the path instead of raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.path; }

// WithParamInterface is used instead of TestWithParam because EngineFixture already brings in
// testing::Test, and a second copy of that base would be ambiguous.
class BrokenTemplateTest : public EngineFixture, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTemplateTest, IsAClearErrorAndLeavesNothingBehind)
{
    // Counted before the call and compared straight after it, with no frame between, so objects
    // built before the failure must be gone by the time Instantiate returns.
    std::size_t before = Engine::Object::LiveCount();
    EXPECT_EQ(Engine::Instantiate(GetParam().path), nullptr);
    EXPECT_EQ(Engine::Object::LiveCount(), before);
    // Later errors are tolerated, but the first one must hold all the words; the assertion also
    // guards errors[0].
    ASSERT_GE(errors.size(), 1u);
    for (const std::string& word : GetParam().mentions)
        EXPECT_NE(errors[0].find(word), std::string::npos) << errors[0] << " lacks " << word;
}

// The words make an error traceable: the file, then the node, field or class at fault. For
// BadField the quotes around Root are part of the match, so a longer node path such as "Root/Leaf"
// would not satisfy it.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenTemplateTest,
    ::testing::Values(BrokenCase{"Templates/BadClass", {"Templates/BadClass", "Root/Leaf", "Missing"}},
                      BrokenCase{"Templates/BadField", {"Templates/BadField", "\"Root\"", "Sped", "Linker"}},
                      BrokenCase{"Templates/BadRef", {"Templates/BadRef", "Target", "nobody"}},
                      BrokenCase{"Templates/BadValue", {"Templates/BadValue", "Count", "whole number"}},
                      BrokenCase{"Templates/Self", {"Templates/Self", "itself"}},
                      BrokenCase{"Templates/Future", {"Templates/Future", "format 2"}},
                      BrokenCase{"Templates/Nothing", {"no template", "Templates/Nothing"}},
                      BrokenCase{"Templates/BadCopy", {"Templates/BadCopy", "Root/Copy", "Templates/Nowhere"}},
                      BrokenCase{"Templates/CopyWithParts", {"Templates/CopyWithParts", "Root/Copy", "components"}}),
    [](const auto& testInfo) {
        // GoogleTest test names allow no slash, so "Templates/BadClass" becomes "BadClass". A path
        // without a slash would stay whole, since npos + 1 wraps to 0. The names must remain
        // unique within the suite.
        std::string n = testInfo.param.path.substr(testInfo.param.path.find('/') + 1);
        return n;
    });

TEST_F(TemplateTest, ResourcesAreTypedCachedAndReleasedWhenUnused)
{
    auto text = Engine::Resources::Load<Engine::TextAsset>("Configs/Csv/B_csv/b_room_template");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "Id,Name\n1,room\n");
    // Asking for the wrong type gives null without reporting an error, as the empty errors list at
    // the end confirms.
    EXPECT_EQ(Engine::Resources::Load<Engine::Template>("Configs/Csv/B_csv/b_room_template"), nullptr);
    // Without a type argument the loader picks the class itself, so the cast checks which one it
    // chose.
    EXPECT_NE(std::dynamic_pointer_cast<Engine::Template>(Engine::Resources::Load("Templates/Item")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Engine::TextAsset>(Engine::Resources::Load("Configs/Csv/B_csv/Notes")),
              nullptr);
    // Another spelling of the path must return the very same object, not a second copy with equal
    // text.
    EXPECT_EQ(Engine::Resources::Load<Engine::TextAsset>("configs/csv/b_csv/B_ROOM_TEMPLATE"), text);
    // The other results were temporaries and are no longer referenced, so only the asset that text
    // still points to survives.
    Engine::Resources::UnloadUnusedAssets();
    EXPECT_EQ(Engine::Resources::CachedCount(), 1u); // only the text held here
    EXPECT_TRUE(errors.empty());
}

TEST_F(TemplateTest, AsyncResourceLoadCompletesOnTheNextFrame)
{
    auto request = Engine::Resources::LoadAsync<Engine::Template>("Templates/Item");
    // The request must not complete inside LoadAsync, even for a small file; callers can rely on
    // at least one frame passing.
    EXPECT_FALSE(request->IsDone());
    Frame();
    ASSERT_TRUE(request->IsDone());
    EXPECT_NE(request->GetAs<Engine::Template>(), nullptr);
    auto missing = Engine::Resources::LoadAsync("Templates/Nothing");
    Frame();
    // Done does not mean found: a missing resource also finishes, with a null asset, so callers
    // have to check the asset.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->GetAsset(), nullptr);
}

TEST_F(TemplateTest, ComponentsByRegisteredClassName)
{
    GameObject* o = GameObject::Create("o");
    EXPECT_NE(dynamic_cast<Recorder*>(o->AddComponent("Recorder")), nullptr);
    EXPECT_EQ(o->GetComponent<Recorder>()->ClassName(), "Recorder");
    // An unregistered name yields null and one error that names the class, rather than an
    // exception.
    EXPECT_EQ(o->AddComponent("Unknown"), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Unknown"), std::string::npos);
}

TEST_F(TemplateTest, ABrokenSceneLeavesTheCurrentSceneInPlace)
{
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Main"));
    EXPECT_FALSE(Engine::SceneManager::LoadScene("Broken"));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Main");
    EXPECT_NE(GameObject::Find("Lobby"), nullptr);
    // No object called "Fine" may turn up after the failed load, so a scene that fails partway
    // adds nothing to the current one.
    EXPECT_EQ(GameObject::Find("Fine"), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Scenes/Broken"), std::string::npos);
    EXPECT_NE(errors[0].find("Bad/Deeper"), std::string::npos);
    EXPECT_NE(errors[0].find("NoSuchClass"), std::string::npos);
    // The error count was checked above, so whatever these last two calls report does not affect
    // it.
    EXPECT_FALSE(Engine::SceneManager::LoadScene("Nowhere"));
    // A refused scene load returns no operation at all, unlike LoadAsync for a missing resource,
    // which returns a request that finishes empty.
    EXPECT_EQ(Engine::SceneManager::LoadSceneAsync(17), nullptr);
}

} // namespace
} // namespace EngineTest
