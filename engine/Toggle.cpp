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
            isOn_ = true;
            group->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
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

void ToggleGroup::RegisterToggle(Toggle* toggle)
{
    if (toggle == nullptr)
        return;
    for (const Ref<Toggle>& t : toggles_)
        if (t.Get() == toggle)
            return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle)
{
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return t.Get() == toggle || t.Get() == nullptr; });
}

std::vector<Toggle*> ToggleGroup::Toggles() const
{
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_)
        if (Toggle* toggle = t.Get())
            out.push_back(toggle);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify)
{
    for (Toggle* t : Toggles()) {
        if (t == toggle || !t->IsOn())
            continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->IsOn())
            out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify)
{
    bool allow = AllowSwitchOff;
    AllowSwitchOff = true;
    for (Toggle* t : Toggles()) {
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    AllowSwitchOff = allow;
}

} // namespace Engine
