#pragma once

#include "engine/CallbackList.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/Selectable.h"

namespace Engine {

class RectTransform;

// A value between a minimum and a maximum (whole numbers if asked), shown by
// a fill rectangle that spans the value's fraction of its parent and a
// handle placed at it; pressing or dragging over the slider sets the value.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    Direction SlideDirection = Direction::LeftToRight;
    float MinValue = 0.0f;
    float MaxValue = 1.0f;
    bool WholeNumbers = false;
    Ref<RectTransform> FillRect;
    Ref<RectTransform> HandleRect;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    CallbackList<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void UpdateVisuals();

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    void SetFromPointer(const PointerEventData& data);
    float value_ = 0.0f;
    CallbackList<float> onValueChanged_{"Slider.onValueChanged"};
};

} // namespace Engine
