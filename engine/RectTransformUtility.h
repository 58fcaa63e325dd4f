#pragma once

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Engine {

class Camera;
class Canvas;
class RectTransform;

// Conversions between UI world points and the screen (pixels from the top
// left). A camera converts through its view; none means a canvas without a
// world camera, whose world units are screen pixels with y up.
class RectTransformUtility {
public:
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    static Vector3 ScreenToWorldPoint(const Camera* camera, Vector2 screen);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                                   Vector2& local);
    // The same through the camera of the canvas the rectangle is drawn on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, Canvas* canvas,
                                                   Vector2& local);
};

} // namespace Engine
