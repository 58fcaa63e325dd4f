/*
 * Scrolls by writing the content's anchored position, either from a drag or from a normalised
 * position per axis. All measuring happens in the view's local space, where the normalised
 * position is the share of the hidden length lying before the view's lower edge. A drag works from
 * the pointer and content positions stored at its start, then clamps through the same setter that
 * callers use. The setters do not call listeners: LateUpdate compares the position with the last
 * one it saw and raises the event.
 */
#include "engine/ScrollRect.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/RectTransformUtility.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Engine {

RectTransform* ScrollRect::ViewRect() const
{
    if (RectTransform* v = Viewport.Get())
        return v;
    return gameObject()->GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const
{
    RectTransform* view = ViewRect();
    return view != nullptr ? view->GetRect() : Rect{};
}

// Takes two opposite corners through world space into the view's space. The min and abs keep the
// size positive even when the content is mirrored relative to the view.
Rect ScrollRect::ContentBounds() const
{
    RectTransform* content = Content.Get();
    RectTransform* view = ViewRect();
    if (content == nullptr || view == nullptr)
        return {};
    auto corners = content->GetWorldCorners();
    Vector3 lo = view->transform()->InverseTransformPoint(corners[0]);
    Vector3 hi = view->transform()->InverseTransformPoint(corners[2]);
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
}

float ScrollRect::Normalized(int axis) const
{
    Rect c = ContentBounds();
    Rect v = ViewBounds();
    float cMin = axis == 0 ? c.x : c.y;
    float vMin = axis == 0 ? v.x : v.y;
    float hidden = (axis == 0 ? c.width - v.width : c.height - v.height);
    // With nothing hidden the division below would fail or change sign, so the answer is only 0 or
    // 1.
    if (hidden <= 0.0f)
        return vMin > cMin ? 1.0f : 0.0f;
    // Content from -150 with width 400 in a view from -50 with width 200 hides 200, giving (-50 +
    // 150) / 200 = 0.5.
    return (vMin - cMin) / hidden;
}

void ScrollRect::SetNormalized(float value, int axis)
{
    RectTransform* content = Content.Get();
    if (content == nullptr)
        return;
    Rect c = ContentBounds();
    Rect v = ViewBounds();
    float hidden = axis == 0 ? c.width - v.width : c.height - v.height;
    // The inverse of Normalized, solved for the content's lower edge: view edge -50, hidden 200
    // and value 0.5 give -150.
    float wantedMin = (axis == 0 ? v.x : v.y) - value * hidden;
    float delta = wantedMin - (axis == 0 ? c.x : c.y);
    // Tiny differences are dropped so that rounding noise does not move the content and raise a
    // change event.
    if (std::abs(delta) <= 0.001f)
        return;
    // The content's own units per viewport unit.
    float ratio = 1.0f;
    // The delta is in view units but the anchored position is in the parent's: a view scale of 2
    // under a parent scale of 1 doubles it. A zero parent scale keeps the ratio at 1.
    if (RectTransform* view = ViewRect(); view != nullptr && content->transform()->Parent() != nullptr) {
        float vs = axis == 0 ? view->transform()->LossyScale().x : view->transform()->LossyScale().y;
        float ps =
            axis == 0 ? content->transform()->Parent()->LossyScale().x : content->transform()->Parent()->LossyScale().y;
        if (ps != 0.0f)
            ratio = vs / ps;
    }
    Vector2 p = content->AnchoredPosition();
    (axis == 0 ? p.x : p.y) += delta * ratio;
    content->SetAnchoredPosition(p);
}

void ScrollRect::SetNormalizedPosition(Vector2 value)
{
    SetNormalized(value.x, 0);
    SetNormalized(value.y, 1);
}

void ScrollRect::Clamp()
{
    if (Movement == MovementType::Unrestricted)
        return;
    Rect c = ContentBounds();
    Rect v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = axis == 0 ? c.width - v.width : c.height - v.height;
        // Content that fits inside the view has no range to clamp to and stays where it is.
        if (hidden <= 0.0f)
            continue;
        float n = Normalized(axis);
        if (n < 0.0f || n > 1.0f)
            SetNormalized(std::clamp(n, 0.0f, 1.0f), axis);
    }
}

bool ScrollRect::LocalPointer(Vector2 screen, Vector2& local) const
{
    RectTransform* view = ViewRect();
    if (view == nullptr)
        return false;
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *view, screen, gameObject()->GetComponentInParent<Canvas>(), local);
}

void ScrollRect::OnBeginDrag(const PointerEventData& data)
{
    RectTransform* content = Content.Get();
    // LocalPointer fills pointerStart_ as part of this test, so dragging_ is set only once both
    // start values are valid.
    if (content == nullptr || !IsActiveAndEnabled() || !LocalPointer(data.position, pointerStart_))
        return;
    contentStart_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& data)
{
    RectTransform* content = Content.Get();
    Vector2 now;
    if (!dragging_ || content == nullptr || !LocalPointer(data.position, now))
        return;
    // Measured from the start of the drag, not from the last event, so movement lost to clamping
    // does not add up and the content meets the pointer again on the way back.
    Vector2 delta = now - pointerStart_;
    Rect c = ContentBounds();
    Rect v = ViewBounds();
    Vector2 p = content->AnchoredPosition();
    if (Horizontal && (Movement == MovementType::Unrestricted || c.width > v.width))
        p.x = contentStart_.x + delta.x;
    if (Vertical && (Movement == MovementType::Unrestricted || c.height > v.height))
        p.y = contentStart_.y + delta.y;
    // The position must be written before clamping, because Clamp measures the content afresh.
    content->SetAnchoredPosition(p);
    Clamp();
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnEnable()
{
    if (RectTransform* content = Content.Get()) {
        // Taken as the baseline, so a position set before enabling is not reported as a change.
        previous_ = content->AnchoredPosition();
        hasPrevious_ = true;
    }
}

void ScrollRect::LateUpdate()
{
    RectTransform* content = Content.Get();
    if (content == nullptr)
        return;
    Vector2 now = content->AnchoredPosition();
    // Content assigned after enabling has no baseline yet, so its first frame only records one.
    if (hasPrevious_ && now != previous_)
        onValueChanged_.Invoke(NormalizedPosition());
    // Stores the position read before the listeners ran, so a move made by a listener is reported
    // in the next frame.
    previous_ = now;
    hasPrevious_ = true;
}

} // namespace Engine
