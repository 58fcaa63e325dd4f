#pragma once

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <array>

namespace Engine {

// The rectangle of a UI object, placed in its parent's rectangle: anchors
// (fractions of the parent's size, from its lower left), a pivot (fraction of
// its own size), the size beyond the anchors' span and the position of the
// pivot relative to the anchors' reference point. It drives the object's
// local position (x and y; z is the object's own); moving the object's
// transform moves the anchored position by as much.
//
// Local rectangles (`GetRect`) are in the object's own space with y up:
// x, y are the lower left corner relative to the pivot.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    // The lower left and upper right corners relative to the anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // Width and height from the parent's size and the anchors.
    Vector2 Size() const;
    Rect GetRect() const;
    // Makes the size along an axis `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // World corners: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetWorldCorners() const;

    // The parent's rectangle transform, none at a UI root.
    RectTransform* ParentRect() const;
    // Writes the position into the object's transform (engine side; every
    // setter does it, and the canvas pass does it for the whole tree).
    void Apply();
    // Apply on this one and everything below it.
    void ApplyTree();

private:
    void TakeOutsideMove();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_;
    bool applied_ = false;
    Vector2 lastApplied_;
};

} // namespace Engine
