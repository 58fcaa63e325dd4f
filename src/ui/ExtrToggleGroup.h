#pragma once

#include "engine/CallbackList.h"
#include "engine/Ref.h"
#include "engine/ToggleGroup.h"

#include <vector>

class ExtrToggle;

// A toggle group that reports every real change of any of its ExtrToggle
// members to its listeners.
class ExtrToggleGroup : public Engine::ToggleGroup {
public:
    Engine::CallbackList<ExtrToggle*, bool> onToggleValueChanged{"ExtrToggleGroup.onToggleValueChanged"};

    // Nothing for none.
    void RegisterToggle(ExtrToggle* toggle);
    void UnRegisterToggle(ExtrToggle* toggle);
    void ValueChanged(ExtrToggle* toggle, bool isOn);
    // The members, in registration order.
    std::vector<ExtrToggle*> toggles() const;

private:
    std::vector<Engine::Ref<ExtrToggle>> toggles_;
};
