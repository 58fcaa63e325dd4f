#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <vector>

namespace Engine {

class Toggle;

// At most one member on: turning one on turns the others off. Without
// AllowSwitchOff the member that is on cannot be turned off by a click.
class ToggleGroup : public Behaviour {
public:
    bool AllowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every member but `toggle` off (raising their events).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    std::vector<Toggle*> Toggles() const;

private:
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace Engine
