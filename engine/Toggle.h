#pragma once

#include "engine/CallbackList.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/Selectable.h"

namespace Engine {

class Graphic;
class ToggleGroup;

// An on/off widget: a click flips it (within a group: turns it on, and the
// group turns the others off; it cannot be turned off unless the group
// allows none on). Its graphic (a check mark) shows while it is on. Every
// change of the value raises the value-changed event.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    ~Toggle() override;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    CallbackList<bool>& OnValueChanged() { return onValueChanged_; }
    Ref<Graphic> CheckGraphic;

    ToggleGroup* Group() const;
    // Joins the group (none: leaves its group).
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    CallbackList<bool> onValueChanged_{"Toggle.onValueChanged"};
};

} // namespace Engine
