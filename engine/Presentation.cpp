/*
 * Turns the current camera into a FrameView, lets the active renderers describe themselves as
 * WorldDraw items, works out where each lands on screen and sends those kept to the backend in
 * sorted order. UI and immediate-mode calls follow between the same BeginFrame and EndFrame, so
 * they come after the world items. The chosen backend and the built-in null one sit in one
 * process-wide state.
 */
#include "engine/Presentation.h"

#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/UiSystem.h"
#include "engine/backends/null/NullBackend.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
struct PresentationState {
    NullBackend null;
    // Not owned and not deleted here, so a backend has to outlive its use; null selects the member
    // above.
    Backend* backend = nullptr;
};
PresentationState& S()
{
    static PresentationState state;
    return state;
}

FrameView ViewOf(const Camera* camera)
{
    FrameView view;
    view.screenWidth = Screen::Width();
    view.screenHeight = Screen::Height();
    if (camera == nullptr)
        return view;
    view.hasCamera = true;
    view.cameraPosition = camera->Position();
    view.halfExtents = camera->HalfExtents();
    // The full view height fills the screen: 1080 pixels over a half extent of 5.4 give 1080 /
    // 10.8 = 100. A zero extent gives 0 rather than a division by zero.
    view.pixelsPerUnit =
        view.halfExtents.y > 0.0f ? static_cast<float>(view.screenHeight) / (2 * view.halfExtents.y) : 0.0f;
    return view;
}

Vector2 ToScreen(const FrameView& view, Vector3 world)
{
    // World y grows upwards and screen y downwards, hence the subtraction from the top. With the
    // camera at the origin, half extents 9.6 by 5.4 and 100 pixels per unit, (1, 2) lands at
    // (1060, 340).
    float left = view.cameraPosition.x - view.halfExtents.x;
    float top = view.cameraPosition.y + view.halfExtents.y;
    return {(world.x - left) * view.pixelsPerUnit, (top - world.y) * view.pixelsPerUnit};
}

// Fills the placement of a drawn item; false when it lies wholly outside the view.
bool Place(const FrameView& view, const Renderer& renderer, WorldDraw& item)
{
    const Transform* t = renderer.transform();
    item.objectName = renderer.Name();
    item.sortingOrder = renderer.SortingOrder();
    item.position = t->Position();
    item.rotation = t->EulerAngles().z;
    Vector3 scale = t->LossyScale();
    item.scale = {scale.x, scale.y};
    item.screenPoint = ToScreen(view, item.position);
    // Without a sprite there is no size to test against the view, so such items are kept unculled
    // and get no screen rectangle here.
    if (item.kind != WorldDraw::Kind::Sprite || !item.sprite)
        return true;
    const Sprite& sprite = *item.sprite;
    float w = sprite.size.x * std::abs(scale.x) * view.pixelsPerUnit;
    float h = sprite.size.y * std::abs(scale.y) * view.pixelsPerUnit;
    float px = item.flipX ? 1.0f - sprite.pivot.x : sprite.pivot.x;
    float py = item.flipY ? 1.0f - sprite.pivot.y : sprite.pivot.y;
    // The pivot counts from the sprite's bottom, the rectangle from its top: with pivot y 0,
    // height 200 and the point at y 340, the top is at 140.
    item.screenRect = Rect{item.screenPoint.x - px * w, item.screenPoint.y - (1.0f - py) * h, w, h};
    // Rotated sprites are kept: their turned corners may reach into view.
    if (std::fmod(std::abs(item.rotation), 360.0f) != 0.0f)
        return true;
    return item.screenRect.x < static_cast<float>(view.screenWidth) && item.screenRect.x + w > 0.0f &&
           item.screenRect.y < static_cast<float>(view.screenHeight) && item.screenRect.y + h > 0.0f;
}
} // namespace

Backend& Presentation::GetBackend() { return S().backend != nullptr ? *S().backend : S().null; }
void Presentation::SetBackend(Backend* backend) { S().backend = backend; }
NullBackend& Presentation::Null() { return S().null; }

void Presentation::Render()
{
    AudioSource::RunPending();
    Backend& backend = GetBackend();
    FrameView view = ViewOf(Camera::Current());
    backend.BeginFrame(view);
    if (view.hasCamera) {
        std::vector<WorldDraw> items;
        for (const Renderer* renderer : Renderer::All()) {
            if (!renderer->IsActiveAndEnabled())
                continue;
            WorldDraw item;
            // Describe has to run first: Place reads the kind, sprite and flips it filled in.
            if (renderer->Describe(item) && Place(view, *renderer, item))
                items.push_back(std::move(item));
        }
        std::stable_sort(items.begin(), items.end(),
                         [](const WorldDraw& a, const WorldDraw& b) { return a.sortingOrder < b.sortingOrder; });
        for (const WorldDraw& item : items)
            backend.Draw(item);
    }
    UiSystem::Render(backend);
    backend.DrawImmediate(Drawing::Calls());
    backend.EndFrame();
}

void Presentation::Reset()
{
    S().backend = nullptr;
    S().null.Clear();
}

} // namespace Engine
