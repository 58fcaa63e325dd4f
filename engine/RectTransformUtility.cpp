/*
 * Converts points between screen, world and a rectangle's local space, and builds the hit test on
 * that. A null camera stands for a canvas laid out directly in screen pixels, and the two
 * world/screen functions undo each other in that case.
 */
#include "engine/RectTransformUtility.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Drawing.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

namespace Engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world)
{
    if (camera != nullptr)
        return camera->WorldToScreenPoint(world);
    // Only y is flipped, as world y grows upwards: on a screen 1080 high, world y 80 becomes
    // screen y 1000.
    return {world.x, static_cast<float>(Screen::Height()) - world.y};
}

Vector3 RectTransformUtility::ScreenToWorldPoint(const Camera* camera, Vector2 screen)
{
    if (camera != nullptr)
        return camera->ScreenToWorldPoint(screen);
    return {screen.x, static_cast<float>(Screen::Height()) - screen.y, 0.0f};
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local)
{
    Vector3 world = ScreenToWorldPoint(camera, screen);
    // The rectangle's own z replaces the one from the conversion, so the point is taken at the
    // depth of its pivot.
    Vector3 p = rect.transform()->InverseTransformPoint({world.x, world.y, rect.transform()->Position().z});
    local = {p.x, p.y};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, Canvas* canvas,
                                                              Vector2& local)
{
    // The root canvas decides the camera for everything nested in it; no canvas, or none set
    // there, means the pixel mapping.
    const Camera* camera = canvas != nullptr ? canvas->RootCanvas()->WorldCamera.Get() : nullptr;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera)
{
    Vector2 local;
    ScreenPointToLocalPointInRectangle(rect, screen, camera, local);
    Rect r = rect.GetRect();
    // Both rectangle and point are relative to the pivot with y up. All four edges count as
    // inside, unlike Rect::Contains, so a point on an edge shared by two rectangles hits both.
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

} // namespace Engine
