/*
 * Checks the static helpers of GUI_Tools on small object trees, on a lobby window opened through
 * the window manager, and on plain strings. The object, layer and raycast helpers are judged by
 * the state they leave on the objects, the lookup helpers by what they return for paths that exist
 * and paths that don't. Several calls pass null on purpose, because the helpers are expected to do
 * nothing or return null then. The rich text helpers are pure functions and are checked from a
 * table of finished strings.
 */
#include "WindowTestSupport.h"

#include "engine/Image.h"
#include "engine/Slider.h"
#include "ui/GUI_Tools.h"

namespace Outer::Inner {
// Sits two namespaces deep so that the name test has more than one qualifier to remove.
struct Nested {};
} // namespace Outer::Inner
struct PlainType {};

namespace uitest {
namespace {

using Engine::GameObject;
using Tools = GUI_Tools;

class GUI_ToolsTest : public WindowFixture {};

// The requested state is compared with ActiveInHierarchy, not with ActiveSelf. A child hidden by
// its parent therefore keeps its own flag when asked to hide, and reappears with the parent.
TEST_F(GUI_ToolsTest, ActiveObjectChangesTheOwnFlagOnlyWhenTheHierarchyStateDiffers)
{
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    parent->SetActive(false);

    Tools::ObjectTool::ActiveObject(child, false); // already inactive in the hierarchy
    EXPECT_TRUE(child->ActiveSelf());
    parent->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());

    parent->SetActive(false);
    // The child is inactive in the hierarchy, so the request for true differs and the own flag is
    // written; being shown still depends on the parent.
    Tools::ObjectTool::ActiveObject(child, true); // sets the own flag, stays hidden with its parent
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_FALSE(Tools::ObjectTool::ObjectActive(child));
    EXPECT_FALSE(Tools::ObjectTool::ObjectActive(nullptr));
    // Nothing to check afterwards: the call just has to return on a null object.
    Tools::ObjectTool::ActiveObject(nullptr, true);
}

TEST_F(GUI_ToolsTest, AddUIChildPlacesTheChildAtTheParentsOriginWithItsLayer)
{
    GameObject* parent = GameObject::Create("Parent");
    parent->SetLayer(5);
    parent->transform()->SetPosition({100, 50, 0});
    GameObject* go = GameObject::Create("Go");
    go->transform()->SetPosition({7, 8, 3});
    go->transform()->SetLocalEulerAngles({0, 0, 45});
    go->transform()->SetLocalScale({2, 2, 2});

    // Position x and y, rotation and scale are reset relative to the parent, but z stays 3, so the
    // child keeps its depth. The layer is taken from the parent.
    EXPECT_EQ(Tools::ObjectTool::AddUIChild(parent, go, false), go);
    EXPECT_EQ(go->transform()->Parent(), parent->transform());
    EXPECT_EQ(go->transform()->LocalPosition(), Engine::Vector3(0, 0, 3));
    EXPECT_EQ(go->transform()->LocalEulerAngles(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(go->transform()->LocalScale(), Engine::Vector3(1, 1, 1));
    EXPECT_EQ(go->Layer(), 5);

    GameObject* effect = GameObject::Create("Effect");
    effect->transform()->SetLocalScale({3, 3, 3});
    // The effect variant also goes to the parent's origin and layer but leaves the scale at 3.
    Tools::ObjectTool::AddUIEffectChild(parent, effect);
    EXPECT_EQ(effect->transform()->LocalPosition(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(effect->transform()->LocalScale(), Engine::Vector3(3, 3, 3));
    EXPECT_EQ(effect->Layer(), 5);

    GameObject* kept = GameObject::Create("Kept");
    kept->transform()->SetPosition({110, 50, 0});
    // The plain variant keeps the world position: 110 under a parent at 100 becomes a local x of
    // 10.
    Tools::ObjectTool::AddChild(parent, kept);
    EXPECT_EQ(kept->transform()->LocalPosition(), Engine::Vector3(10, 0, 0));
}

TEST_F(GUI_ToolsTest, FindingByPathBelowAnObject)
{
    GUI_Window* lobby = Manager().ShowWindowWithName("Lobby");
    GameObject* window = lobby->WindowObject();
    EXPECT_EQ(Tools::CommonTool::FindObject("Bar/FriendDot", window)->Name(), "FriendDot");
    EXPECT_EQ(Tools::CommonTool::FindObject("Bar/Nothing", window), nullptr);
    // The lobby's Bar lies below the window, so the bare name without a root finds nothing.
    EXPECT_EQ(Tools::CommonTool::FindTransform("Bar", nullptr), nullptr);
    EXPECT_NE(Tools::CommonTool::GetComponent<Engine::Image>("Bar/SeasonDot", window), nullptr);
    // The object exists but has no Text, and a missing component gives null just as a missing
    // object does.
    EXPECT_EQ(Tools::CommonTool::GetComponent<Engine::Text>("Bar/SeasonDot", window), nullptr);
    // Without a root argument the path has to name the window from GameUI down.
    EXPECT_EQ(Tools::CommonTool::GetComponent<GUI_Window>("GameUI/WindowLobby"), lobby);
}

TEST(GUI_ToolsNameTest, ClassNamesLoseTheirNamespaces)
{
    EXPECT_EQ(GUI_Tools::CommonTool::GetClassNameWithoutNameSpace<PlainType>(), "PlainType");
    EXPECT_EQ(GUI_Tools::CommonTool::GetClassNameWithoutNameSpace<Outer::Inner::Nested>(), "Nested");
    EXPECT_EQ(GUI_Tools::CommonTool::GetClassNameWithoutNameSpace<GUI_Window>(), "GUI_Window");
    // Dots are treated as separators too, and what follows the last one is kept.
    EXPECT_EQ(GUI_Tools::CommonTool::StripNameSpace("KestrowPhysics.Dynamics.Body"), "Body");
}

TEST_F(GUI_ToolsTest, SetLayerRecursiveReachesEveryDescendant)
{
    GameObject* top = GameObject::Create("Top");
    GameObject* mid = GameObject::Create("Mid", top->transform());
    GameObject* leaf = GameObject::Create("Leaf", mid->transform());
    // An inactive descendant must get the layer as well, or it would show up on the old one when
    // activated.
    leaf->SetActive(false);
    Tools::LayerTool::SetLayerRecursive(top, 9);
    for (GameObject* o : {top, mid, leaf})
        EXPECT_EQ(o->Layer(), 9) << o->Name();
    // The non-recursive call changes mid alone, so leaf stays on 9.
    Tools::LayerTool::SetLayer(mid->transform(), 3);
    EXPECT_EQ(mid->Layer(), 3);
    EXPECT_EQ(leaf->Layer(), 9);
}

TEST_F(GUI_ToolsTest, DisableRaycastReachesInactiveGraphicsToo)
{
    GUI_Window* lobby = Manager().ShowWindowWithName("Lobby");
    Tools::LirnBehaviourTool::DisableRaycast(lobby->WindowObject());
    // The argument true includes inactive graphics, so one that was skipped because it was hidden
    // would be caught here.
    for (Engine::Graphic* g : lobby->WindowObject()->GetComponentsInChildren<Engine::Graphic>(true))
        EXPECT_FALSE(g->RaycastTarget) << g->Name();
}

TEST_F(GUI_ToolsTest, WidgetSettersIgnoreNone)
{
    GameObject* o = GameObject::Create("Widgets");
    auto* text = o->AddComponent<Engine::Text>();
    Tools::TextTool::SetText(text, "hello");
    EXPECT_EQ(text->GetText(), "hello");
    Tools::TextTool::SetText(nullptr, "x");
    Tools::SliderTool::SetValue(nullptr, 1.0f);
    Tools::IconTool::SetIcon(nullptr, nullptr);
}

TEST_F(GUI_ToolsTest, AnIconThatDoesNotLoadLeavesTheImagesSprite)
{
    GameObject* o = GameObject::Create("Icon");
    auto* image = o->AddComponent<Engine::Image>();
    auto sprite = std::make_shared<Engine::Sprite>();
    Tools::IconTool::SetIcon(image, sprite);
    // A failed load must not blank the image: the sprite set before stays. An explicit null, as
    // below, does clear it.
    Tools::IconTool::SetIconByAtlasName(image, "Atlas_Missing", "icon");
    EXPECT_EQ(image->GetSprite(), sprite);
    Tools::IconTool::SetIcon(image, nullptr);
    EXPECT_EQ(image->GetSprite(), nullptr);
}

// The tool has already run when a case is built, so the test body merely compares two strings.
struct MarkupCase {
    std::string made;
    std::string expected;
};

// GoogleTest finds this overload by argument type and prints the expected markup for the parameter
// instead of its raw bytes.
void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.expected; }

class RichTextToolTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(RichTextToolTest, WritesTheTextWidgetsMarkup) { EXPECT_EQ(GetParam().made, GetParam().expected); }

using RT = GUI_Tools::RichTextTool;
// Colour channels are clamped to 0..1 and written as two upper-case hex digits each: 0.5 gives
// 127.5, rounded to 128 or 80, while 2 becomes FF and -1 becomes 00. A colour passed as a string
// goes into the tag unchanged, lower case included.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextToolTest,
    ::testing::Values(MarkupCase{RT::IntProgressString(3, 10), "3/10"},
                      MarkupCase{RT::Color(Engine::Color(1, 0.5f, 0, 1), "hi"), "<color=\"#FF8000FF\">hi</color>"},
                      MarkupCase{RT::Color(Engine::Color(2, -1, 0, 0), "x"), "<color=\"#FF000000\">x</color>"},
                      MarkupCase{RT::Color("#00ff00", "go"), "<color=\"#00ff00\">go</color>"},
                      MarkupCase{RT::Size(24, "big"), "<size=\"24\">big</size>"},
                      MarkupCase{RT::Italic("i"), "<i>i</i>"}, MarkupCase{RT::Bold("b"), "<b>b</b>"}));

} // namespace
} // namespace uitest
