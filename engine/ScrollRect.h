#pragma once

#include "engine/Behaviour.h"
#include "engine/CallbackList.h"
#include "engine/PointerEvents.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace Engine {

class RectTransform;

// A scroll view: a content rectangle moved inside a viewport (its own
// rectangle when none is set) by dragging or by normalised positions (0
// left / bottom, 1 right / top). Clamped and elastic movement keep the
// content over the viewport (no spring-back animation: it stops at the
// edge). After every frame in which the content moved, the value-changed
// event gets the normalised position.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    Ref<RectTransform> Content;
    Ref<RectTransform> Viewport;
    bool Horizontal = true;
    bool Vertical = true;
    MovementType Movement = MovementType::Elastic;

    RectTransform* ViewRect() const;
    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const { return Normalized(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
    float VerticalNormalizedPosition() const { return Normalized(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }
    CallbackList<Vector2>& OnValueChanged() { return onValueChanged_; }
    void StopMovement() {}
    bool IsDragging() const { return dragging_; }

    // Content and view bounds in the viewport's space (lower left, size).
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    float Normalized(int axis) const;
    void SetNormalized(float value, int axis);
    void Clamp();
    bool LocalPointer(Vector2 screen, Vector2& local) const;

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previous_;
    bool hasPrevious_ = false;
    CallbackList<Vector2> onValueChanged_{"ScrollRect.onValueChanged"};
};

} // namespace Engine
