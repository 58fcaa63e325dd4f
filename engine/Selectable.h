#pragma once

#include "engine/Behaviour.h"

namespace Engine {

// Base of the widgets a player works: interactable unless switched off or
// under a canvas group that is not interactable.
class Selectable : public Behaviour {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool IsInteractable() const;

private:
    bool interactable_ = true;
};

} // namespace Engine
