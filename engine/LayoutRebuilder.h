#pragma once

namespace Engine {

class RectTransform;

// Lays out at once every enabled layout group on active objects at and
// below a rectangle: widths (sizes deepest first, then positions outermost
// first), then heights the same way. Canvases do it every frame before
// drawing; call it to read the positions in the same frame.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

} // namespace Engine
