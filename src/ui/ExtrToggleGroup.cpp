/*
 * Keeps the list of member toggles and forwards their changes to outside listeners; a toggle
 * reports through ValueChanged once RegisterToggle has hooked it up.
 */
#include "ui/ExtrToggleGroup.h"

#include "ui/ExtrToggle.h"

#include <algorithm>

void ExtrToggleGroup::RegisterToggle(ExtrToggle* toggle)
{
    if (toggle == nullptr)
        return;
    Engine::ToggleGroup::RegisterToggle(toggle);
    toggle->InitGroupCallback(this);
    toggles_.emplace_back(toggle);
}

void ExtrToggleGroup::UnRegisterToggle(ExtrToggle* toggle)
{
    if (toggle == nullptr)
        return;
    Engine::ToggleGroup::UnregisterToggle(toggle);
    toggle->RemoveGroupCallback();
    // Compares the live pointers, so every entry of a toggle registered more than once goes.
    std::erase_if(toggles_, [toggle](const Engine::Ref<ExtrToggle>& t) { return t.Get() == toggle; });
}

void ExtrToggleGroup::ValueChanged(ExtrToggle* toggle, bool isOn)
{
    if (!onToggleValueChanged.Empty())
        onToggleValueChanged.Invoke(toggle, isOn);
}

std::vector<ExtrToggle*> ExtrToggleGroup::toggles() const
{
    std::vector<ExtrToggle*> out;
    // Members whose reference has become null are skipped, not returned as null.
    for (const auto& t : toggles_)
        if (ExtrToggle* toggle = t.Get())
            out.push_back(toggle);
    return out;
}
