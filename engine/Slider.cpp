/*
 * Keeps one value inside its range and mirrors it in the anchors of the fill and the handle.
 * Callers and pointer events both end in Set, which limits the value, drops it if unchanged,
 * redraws and then notifies. Range and direction are plain fields, so changing them redraws
 * nothing until UpdateVisuals runs.
 */
#include "engine/Slider.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Slider::NormalizedValue() const
{
    if (MaxValue == MinValue)
        return 0.0f;
    // Also holds for swapped limits: minimum 10, maximum 0 and value 4 give -6 / -10 = 0.6. The
    // clamp covers limits changed after the value was set.
    return std::clamp((value_ - MinValue) / (MaxValue - MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) { SetValue(MinValue + (MaxValue - MinValue) * value); }
void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify)
{
    // Sorted because std::clamp needs its lower bound first, while a slider may have its limits
    // swapped.
    float lo = std::min(MinValue, MaxValue);
    float hi = std::max(MinValue, MaxValue);
    value = std::clamp(value, lo, hi);
    if (WholeNumbers)
        value = std::round(value);
    // Compared after rounding, so a drag from 2.6 to 3.2 on a whole-number slider stays at 3
    // without notifying. It also ends the recursion when a listener sets the same value again.
    if (value == value_)
        return;
    value_ = value;
    UpdateVisuals();
    if (notify)
        onValueChanged_.Invoke(value_);
}

void Slider::UpdateVisuals()
{
    float v = NormalizedValue();
    bool vertical = SlideDirection == Direction::BottomToTop || SlideDirection == Direction::TopToBottom;
    bool reversed = SlideDirection == Direction::RightToLeft || SlideDirection == Direction::TopToBottom;
    // Works on a copy and replaces only the sliding axis, leaving the other anchor coordinate as
    // laid out.
    auto axisSet = [vertical](Vector2 p, float value) {
        (vertical ? p.y : p.x) = value;
        return p;
    };
    if (RectTransform* fill = FillRect.Get()) {
        // The fill grows from the start edge: at 0.25 it spans 0 to 0.25, or 0.75 to 1 when
        // reversed.
        Vector2 lo = axisSet(fill->AnchorMin(), reversed ? 1.0f - v : 0.0f);
        Vector2 hi = axisSet(fill->AnchorMax(), reversed ? 1.0f : v);
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = HandleRect.Get()) {
        float at = reversed ? 1.0f - v : v;
        handle->SetAnchorMin(axisSet(handle->AnchorMin(), at));
        handle->SetAnchorMax(axisSet(handle->AnchorMax(), at));
    }
}

void Slider::SetFromPointer(const PointerEventData& data)
{
    if (!IsInteractable())
        return;
    // The track is the fill's parent (else the slider itself).
    RectTransform* track = gameObject()->GetComponent<RectTransform>();
    if (RectTransform* fill = FillRect.Get(); fill != nullptr && fill->ParentRect() != nullptr)
        track = fill->ParentRect();
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    if (track == nullptr || canvas == nullptr)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, data.position, canvas, local))
        return;
    Rect r = track->GetRect();
    bool vertical = SlideDirection == Direction::BottomToTop || SlideDirection == Direction::TopToBottom;
    // Both are in the track's space: left edge -100, width 200 and pointer -50 give 0.25. A track
    // without size gives 0.
    float t =
        vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0) : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    if (SlideDirection == Direction::RightToLeft || SlideDirection == Direction::TopToBottom)
        t = 1.0f - t;
    // A drag can leave the track, so the fraction is limited to its ends.
    SetNormalizedValue(std::clamp(t, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEventData& data) { SetFromPointer(data); }
void Slider::OnDrag(const PointerEventData& data) { SetFromPointer(data); }

} // namespace Engine
