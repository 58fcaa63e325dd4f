/*
 * Links a toggle to its group by listening to the toggle's own value event and passing changes on.
 */
#include "ui/ExtrToggle.h"

#include "ui/ExtrToggleGroup.h"

ExtrToggle::~ExtrToggle() { OnValueChanged().Remove(token_); }

void ExtrToggle::InitGroupCallback(Engine::ToggleGroup* group)
{
    SetGroup(group);
    SetIsOn(false);
    // Recorded before listening starts, so joining a group reports no change.
    m_preIsOn = IsOn();
    OnValueChanged().Remove(token_);
    token_ = OnValueChanged().Add([this](bool isOn) { GroupCallback(isOn); }, this);
}

void ExtrToggle::RemoveGroupCallback()
{
    SetGroup(nullptr);
    OnValueChanged().Remove(token_);
    token_ = 0;
}

void ExtrToggle::GroupCallback(bool isOn)
{
    if (auto* group = dynamic_cast<ExtrToggleGroup*>(Group()); group != nullptr && isOn != m_preIsOn)
        group->ValueChanged(this, isOn);
    m_preIsOn = isOn;
}
