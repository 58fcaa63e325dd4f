/*
 * Keeps an on/off value, shows it through the graphic's fade alpha and settles it with the group.
 * Clicks and setters pass through Set, which stores the value, lets the group react, then updates
 * the graphic and raises the event. A toggle that joins a group while on but inactive claims its
 * place later, in OnEnable.
 */
#include "engine/Toggle.h"

#include "engine/Graphic.h"
#include "engine/ToggleGroup.h"

#include <algorithm>

namespace Engine {

Toggle::~Toggle()
{
    if (ToggleGroup* group = group_.Get())
        group->UnregisterToggle(this);
}

ToggleGroup* Toggle::Group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = group_.Get(); old != nullptr && old != group)
        old->UnregisterToggle(this);
    group_ = group;
    if (group != nullptr) {
        group->RegisterToggle(this);
        if (isOn_ && IsActiveAndEnabled())
            group->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify)
{
    if (value == isOn_)
        return;
    isOn_ = value;
    ToggleGroup* group = group_.Get();
    if (group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // Turning on takes the group's place; the last one on of a group that
        // allows none off stays on.
        if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff)) {
            // Restores the value when switching off is refused. It has to be true before
            // NotifyToggleOn, because each member turned off there checks AnyTogglesOn and would
            // switch itself back on if it found none.
            isOn_ = true;
            group->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
    // After a refused switch-off isOn_ is true but value is false, so no event is raised.
    if (notify && isOn_ == value)
        onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowGraphic()
{
    if (Graphic* g = CheckGraphic.Get())
        g->SetFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(const PointerEventData&)
{
    if (IsInteractable())
        SetIsOn(!isOn_);
}

void Toggle::OnEnable()
{
    ShowGraphic();
    if (ToggleGroup* group = group_.Get(); group != nullptr && isOn_)
        group->NotifyToggleOn(this);
}

} // namespace Engine
