/*
 * Holds references to its toggles and switches off those that must yield. A toggle calls
 * NotifyToggleOn once it is on; this calls the setters of the other lit members, whose own group
 * check finds the caller on and lets the change stand. References that yield null are skipped when
 * read and dropped at the next unregistration.
 */
#include "engine/ToggleGroup.h"

#include "engine/Toggle.h"

#include <algorithm>

namespace Engine {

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
    // Toggles() returns a fresh vector, so a listener that makes a toggle join or leave does not
    // disturb this loop.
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
    // Otherwise the last lit member of an active group would find none on and switch itself back
    // on.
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
