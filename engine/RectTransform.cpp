/*
 * Computes a UI rectangle's size and position from its parent and writes the position into the
 * object's transform. Setters first take in any move made directly on the transform, then change
 * their value and apply it, to the whole subtree where children may depend on it. The link between
 * the two sides is lastApplied_: a local position that differs from it is an outside move.
 */
#include "engine/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Engine {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
} // namespace

RectTransform* RectTransform::ParentRect() const
{
    Transform* parent = gameObject() != nullptr ? transform()->Parent() : nullptr;
    // Looks one level up only: a parent without a RectTransform makes this one a root.
    return parent != nullptr ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::Size() const
{
    const RectTransform* parent = ParentRect();
    Vector2 parentSize = parent != nullptr ? parent->Size() : Vector2{};
    // Worked out afresh up the parent chain on each call. Anchors 0 to 1 in a parent 200 wide with
    // a size delta of -20 give 180; without a parent rectangle the size delta is the size.
    return Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::GetRect() const
{
    Vector2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::TakeOutsideMove()
{
    // Before the first Apply the local position has no relation to the anchored one, so a
    // difference would mean nothing.
    if (!applied_ || gameObject() == nullptr)
        return;
    Vector3 local = transform()->LocalPosition();
    Vector2 now{local.x, local.y};
    if (now != lastApplied_) {
        anchoredPosition_ += now - lastApplied_;
        lastApplied_ = now;
    }
}

Vector2 RectTransform::AnchoredPosition() const
{
    // Adds a pending outside move without storing it, which keeps this const; TakeOutsideMove
    // later stores the same sum.
    if (applied_ && gameObject() != nullptr) {
        Vector3 local = transform()->LocalPosition();
        return anchoredPosition_ + (Vector2{local.x, local.y} - lastApplied_);
    }
    return anchoredPosition_;
}

void RectTransform::Apply()
{
    if (gameObject() == nullptr)
        return;
    // Has to come before the position is overwritten, or a move made on the transform would be
    // lost.
    TakeOutsideMove();
    const RectTransform* parent = ParentRect();
    Rect parentRect = parent != nullptr ? parent->GetRect() : Rect{};
    // The point between the anchors that the pivot is measured from. With both anchors at x 0, a
    // centred parent 200 wide and an anchored x of 10, local x is -100 + 0 + 10 = -90.
    Vector2 reference = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    Vector2 local{parentRect.x + parentRect.width * reference.x + anchoredPosition_.x,
                  parentRect.y + parentRect.height * reference.y + anchoredPosition_.y};
    Vector3 position = transform()->LocalPosition();
    transform()->SetLocalPosition({local.x, local.y, position.z});
    lastApplied_ = local;
    applied_ = true;
}

void RectTransform::ApplyTree()
{
    Apply();
    // A child without a RectTransform ends the walk there, as rectangles below it do not take
    // their size from this one.
    for (Transform* child : transform()->Children())
        if (auto* rect = child->gameObject()->GetComponent<RectTransform>())
            rect->ApplyTree();
}

void RectTransform::SetAnchorMin(Vector2 v)
{
    TakeOutsideMove();
    anchorMin_ = v;
    ApplyTree();
}
void RectTransform::SetAnchorMax(Vector2 v)
{
    TakeOutsideMove();
    anchorMax_ = v;
    ApplyTree();
}
void RectTransform::SetPivot(Vector2 v)
{
    TakeOutsideMove();
    pivot_ = v;
    ApplyTree();
}
void RectTransform::SetSizeDelta(Vector2 v)
{
    TakeOutsideMove();
    sizeDelta_ = v;
    ApplyTree();
}
void RectTransform::SetAnchoredPosition(Vector2 v)
{
    // Done first so that a pending move goes into the old value and is replaced with it, not added
    // to the new one.
    TakeOutsideMove();
    anchoredPosition_ = v;
    // Apply alone is enough: the size is unchanged, and children are placed relative to this
    // object.
    Apply();
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + Mul(sizeDelta_, Vector2{1.0f, 1.0f} - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v)
{
    // Moves the lower left corner and keeps the upper right. With size delta 100, pivot 0.5 and
    // position 10 the offsets are -40 and 60; setting -20 gives size delta 80 and position 20,
    // hence -20 and 60.
    Vector2 offset = v - OffsetMin();
    TakeOutsideMove();
    sizeDelta_ -= offset;
    anchoredPosition_ += Mul(offset, Vector2{1.0f, 1.0f} - pivot_);
    ApplyTree();
}

void RectTransform::SetOffsetMax(Vector2 v)
{
    Vector2 offset = v - OffsetMax();
    TakeOutsideMove();
    sizeDelta_ += offset;
    // The mirror case: the position shifts by the pivot's share of the growth, which leaves the
    // lower left corner in place.
    anchoredPosition_ += Mul(offset, pivot_);
    ApplyTree();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const RectTransform* parent = ParentRect();
    Vector2 parentSize = parent != nullptr ? parent->Size() : Vector2{};
    Vector2 delta = sizeDelta_;
    // Size() solved for the size delta: 150 wanted in a parent 200 wide with anchors 0 to 1 gives
    // -50. The other axis keeps its value.
    if (axis == Axis::Horizontal)
        delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    Rect r = GetRect();
    const Transform* t = transform();
    return {t->TransformPoint({r.x, r.y, 0}), t->TransformPoint({r.x, r.y + r.height, 0}),
            t->TransformPoint({r.x + r.width, r.y + r.height, 0}), t->TransformPoint({r.x + r.width, r.y, 0})};
}

} // namespace Engine
