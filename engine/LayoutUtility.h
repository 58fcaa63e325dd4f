#pragma once

namespace Engine {

class RectTransform;

// The sizes a rectangle asks of the layout group above it, along an axis
// (0 horizontal, 1 vertical): from an enabled layout element when it sets
// them, else the largest of what its layout group computed and its
// graphics prefer; flexible sizes only from a layout element.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    // Whether a layout group leaves the rectangle out.
    static bool IgnoresLayout(const RectTransform& rect);
};

} // namespace Engine
