/*
 * Tracks the live canvases and fits each active root to the screen. UpdateAll gathers the roots,
 * then for each one PlaceRoot sets the rectangle, position and scale, the layout is rebuilt, and
 * the rectangles are applied. The point conversions and the scale factor go through the root
 * canvas, so a nested canvas shares its root's camera and scaler.
 */
#include "engine/Canvas.h"

#include "engine/Camera.h"
#include "engine/CanvasScaler.h"
#include "engine/Drawing.h"
#include "engine/GameObject.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Engine {

std::vector<Canvas*>& Canvas::List()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}

Canvas::Canvas() { List().push_back(this); }
Canvas::~Canvas() { std::erase(List(), this); }

bool Canvas::IsRootCanvas() const
{
    const Transform* parent = transform()->Parent();
    return parent == nullptr || parent->gameObject()->GetComponentInParent<Canvas>() == nullptr;
}

Canvas* Canvas::RootCanvas()
{
    // Walks to the very top without stopping, so the last canvas found, the highest one, wins.
    Canvas* root = this;
    for (Transform* t = transform()->Parent(); t != nullptr; t = t->Parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>())
            root = c;
    return root;
}

int Canvas::EffectiveSortingOrder()
{
    if (overrideSorting_ || IsRootCanvas())
        return sortingOrder_;
    // Not being a root guarantees both a parent and a canvas above, so neither pointer is null;
    // the recursion ends at an overriding canvas or the root.
    return transform()->Parent()->gameObject()->GetComponentInParent<Canvas>()->EffectiveSortingOrder();
}

float Canvas::ScaleFactor()
{
    Canvas* root = RootCanvas();
    const auto* scaler = root->gameObject()->GetComponent<CanvasScaler>();
    if (scaler == nullptr || !scaler->Enabled())
        return 1.0f;
    return scaler->ScaleFactor({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
}

Vector2 Canvas::WorldToScreen(Vector3 world)
{
    Camera* camera = RootCanvas()->WorldCamera.Get();
    if (camera != nullptr)
        return camera->WorldToScreenPoint(world);
    return {world.x, static_cast<float>(Screen::Height()) - world.y};
}

Vector3 Canvas::ScreenToWorld(Vector2 screen)
{
    Camera* camera = RootCanvas()->WorldCamera.Get();
    if (camera != nullptr)
        return camera->ScreenToWorldPoint(screen);
    return {screen.x, static_cast<float>(Screen::Height()) - screen.y, 0.0f};
}

void Canvas::PlaceRoot()
{
    auto* rect = gameObject()->GetComponent<RectTransform>();
    if (rect == nullptr)
        rect = gameObject()->AddComponent<RectTransform>();
    float scale = ScaleFactor();
    Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // Without a camera one world unit is one pixel, so the centre is half the screen's size; z is
    // kept in either case.
    Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, transform()->Position().z};
    float worldPerPixel = 1.0f;
    if (Camera* camera = WorldCamera.Get(); camera != nullptr && screen.y > 0.0f) {
        // World units per pixel: a half height of 5 on a 720 pixel high screen gives 10 / 720,
        // about 0.0139.
        worldPerPixel = 2.0f * camera->HalfExtents().y / screen.y;
        Vector3 eye = camera->Position();
        centre = {eye.x, eye.y, centre.z};
    }
    // With both anchors at one point, the size delta set below is the rectangle's full size.
    if (rect->AnchorMin() != Vector2{} || rect->AnchorMax() != Vector2{})
        rect->SetAnchorMin({}), rect->SetAnchorMax({});
    if (rect->Pivot() != Vector2{0.5f, 0.5f})
        rect->SetPivot({0.5f, 0.5f});
    // A 1920 x 1080 screen at scale 1.5 gives a 1280 x 720 rectangle, which the local scale below
    // enlarges to cover the screen again.
    Vector2 size = scale > 0.0f ? screen / scale : screen;
    if (rect->SizeDelta() != size)
        rect->SetSizeDelta(size);
    transform()->SetPosition(centre);
    Vector3 parentScale = transform()->Parent() != nullptr ? transform()->Parent()->LossyScale() : Vector3::One();
    float s = scale * worldPerPixel;
    // Dividing by the parent's world scale cancels it, leaving a world scale of s; a zero parent
    // scale is not divided by.
    transform()->SetLocalScale(
        {parentScale.x != 0 ? s / parentScale.x : s, parentScale.y != 0 ? s / parentScale.y : s, 1.0f});
}

void Canvas::UpdateAll()
{
    // Collected first, so that a canvas added during placement or layout cannot invalidate the
    // loop over the live list.
    std::vector<Canvas*> roots;
    for (Canvas* canvas : List())
        if (canvas->gameObject() != nullptr && canvas->gameObject()->ActiveInHierarchy() && canvas->IsRootCanvas())
            roots.push_back(canvas);
    for (Canvas* canvas : roots) {
        canvas->PlaceRoot();
        auto* rect = canvas->gameObject()->GetComponent<RectTransform>();
        // Layout needs the size PlaceRoot has just set, and rect is not null because PlaceRoot
        // adds a missing one.
        LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        rect->ApplyTree();
    }
}

} // namespace Engine
