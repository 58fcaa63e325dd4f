/*
 * Checks the UI root and the draw order of what hangs below it. The root tests cover its single
 * instance, lookup by path, the camera's layer mask and the back key, which goes to the topmost
 * window. The UIDepth tests cover the two ways an order is applied: through a canvas of the
 * object's own, or directly to its renderers.
 */
#include "WindowTestSupport.h"

#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/LayerMask.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "ui/UIDepth.h"

namespace uitest {
namespace {

class GUI_RootTest : public WindowFixture {};

TEST_F(GUI_RootTest, ASecondRootDestroysItsOwnObject)
{
    EXPECT_EQ(GUI_Root::Instance(), root);
    auto* other = Engine::GameObject::Create("OtherRoot");
    // Tells after the frame whether the object is gone, when the raw pointer may no longer be
    // read.
    Engine::Ref<Engine::GameObject> otherRef(other);
    other->AddComponent<GUI_Root>();
    Frame();
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(GUI_Root::Instance(), root);
    // The surplus root must not have taken over the root object before it went.
    EXPECT_EQ(root->GUIRootObject(), uiRoot);
}

TEST_F(GUI_RootTest, TheRootIsNoneOnceItsObjectIsDestroyed)
{
    Engine::Destroy(uiRoot);
    Frame();
    EXPECT_EQ(GUI_Root::Instance(), nullptr);
}

TEST_F(GUI_RootTest, FindReachesChildrenByNameOrPathInactiveOnesIncluded)
{
    Manager().ShowWindowWithName("Lobby");
    EXPECT_NE(root->Find("WindowLobby"), nullptr);
    // Found although it is inactive, so a result from Find doesn't mean the object is visible.
    Engine::GameObject* dot = root->Find("WindowLobby/Bar/SeasonDot");
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(dot->ActiveSelf());
    EXPECT_EQ(root->Find("Bar"), nullptr); // not a direct child
    EXPECT_EQ(root->Find(""), nullptr);
}

TEST_F(GUI_RootTest, LayersAreShownAndHiddenByName)
{
    const int ui = Engine::LayerMask::NameToLayer("UI");
    // A name without a layer would give a negative number, and shifting by that below is
    // undefined.
    ASSERT_GE(ui, 0);
    root->HideLayer("UI");
    EXPECT_EQ(root->CullingMask() & (1u << ui), 0u);
    // The bit of layer 0 is still set, so hiding one layer leaves the others in the mask.
    EXPECT_NE(root->CullingMask() & 1u, 0u);
    root->ShowLayer("UI");
    EXPECT_NE(root->CullingMask() & (1u << ui), 0u);

    const std::uint32_t before = root->CullingMask();
    root->HideLayer("NoSuchLayer");
    EXPECT_EQ(root->CullingMask(), before);
    EXPECT_TRUE(ErrorMentions({"NoSuchLayer"}));
}

TEST_F(GUI_RootTest, TheRootSurvivesASceneChange)
{
    Manager().ShowWindowWithName("Kept");
    ASSERT_TRUE(Engine::SceneManager::LoadScene(0));
    Frame();
    EXPECT_EQ(GUI_Root::Instance(), root);
    EXPECT_NE(root->Find("WindowKept"), nullptr);
}

TEST_F(GUI_RootTest, TheBackKeyClosesTheWindowDrawnOnTop)
{
    // "Low" (Order -5) shown last, "B" (Order 10) drawn above "A" (0).
    GUI_Window* b = Manager().ShowWindowWithName("B");
    GUI_Window* a = Manager().ShowWindowWithName("A");
    GUI_Window* low = Manager().ShowWindowWithName("Low");
    ASSERT_TRUE(a && b && low);
    Frame();
    // Press and release get a frame each, so every call counts as a new key press instead of a key
    // held down.
    auto backKey = [this] {
        Engine::Input::QueueKey(Engine::KeyCode::Escape, true);
        Frame();
        Engine::Input::QueueKey(Engine::KeyCode::Escape, false);
        Frame();
    };
    // B goes first because of its order of 10, although Low was shown last.
    backKey();
    EXPECT_FALSE(Manager().DisplayedWindows().HasWindow("B"));
    EXPECT_TRUE(Manager().DisplayedWindows().HasWindow("A"));

    // A top window that does not close on Escape keeps the key.
    a->CloseOnEscape = false;
    // A is now on top, at 0 above Low's -5. It stays open and also stops the key from reaching
    // Low, which would otherwise close in its place.
    backKey();
    EXPECT_TRUE(Manager().DisplayedWindows().HasWindow("A"));
    EXPECT_TRUE(Manager().DisplayedWindows().HasWindow("Low"));

    // Typing in the top window's field: the key ends the typing only.
    a->CloseOnEscape = true;
    auto* fieldObject = Engine::GameObject::Create("Field", a->transform());
    fieldObject->AddComponent<Engine::RectTransform>();
    auto* field = fieldObject->AddComponent<Engine::InputField>();
    // The frame that follows lets the field take the focus before the key arrives.
    field->ActivateInputField();
    Frame();
    backKey();
    EXPECT_TRUE(Manager().DisplayedWindows().HasWindow("A"));
    EXPECT_FALSE(field->IsFocused());
    // With the focus gone, the same key now closes the window.
    backKey();
    EXPECT_FALSE(Manager().DisplayedWindows().HasWindow("A"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

class UIDepthTest : public WindowFixture {};

TEST_F(UIDepthTest, AUIObjectGetsACanvasOfItsOwnSwitchedWithIt)
{
    auto* object = Engine::GameObject::Create("Tip", uiRoot->transform());
    // Kept inactive while the component is set up, so that it sees the order of 7 when it first
    // becomes active.
    object->SetActive(false);
    auto* depth = object->AddComponent<UIDepth>();
    depth->order = 7;
    object->SetActive(true);
    Engine::Canvas* canvas = object->GetComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(depth->TargetCanvas(), canvas);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 7);

    // Switching the component switches the canvas with it, which hides or shows what is drawn
    // there.
    depth->SetEnabled(false);
    EXPECT_FALSE(canvas->Enabled());
    depth->SetEnabled(true);
    EXPECT_TRUE(canvas->Enabled());
}

TEST_F(UIDepthTest, AnObjectOutsideTheUIOrdersItsActiveRenderers)
{
    auto* object = Engine::GameObject::Create("Effect");
    object->SetActive(false);
    auto* own = object->AddComponent<Engine::SpriteRenderer>();
    auto* shown = Engine::GameObject::Create("Shown", object->transform())->AddComponent<Engine::SpriteRenderer>();
    auto* hiddenObject = Engine::GameObject::Create("Hidden", object->transform());
    auto* hidden = hiddenObject->AddComponent<Engine::SpriteRenderer>();
    hiddenObject->SetActive(false);
    auto* depth = object->AddComponent<UIDepth>();
    depth->order = 4;
    // Has to be set before activation: with isUI off, the order goes to the renderers and no
    // canvas is added.
    depth->isUI = false;
    object->SetActive(true);
    EXPECT_EQ(own->SortingOrder(), 4);
    EXPECT_EQ(shown->SortingOrder(), 4);
    // The inactive child was passed over and keeps its own order of 0.
    EXPECT_EQ(hidden->SortingOrder(), 0);
    EXPECT_EQ(object->GetComponent<Engine::Canvas>(), nullptr);
}

} // namespace
} // namespace uitest
