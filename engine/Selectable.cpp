/*
 * A widget responds only while its own switch, active state and canvas groups all allow it.
 */
#include "engine/Selectable.h"

#include "engine/CanvasGroup.h"

namespace Engine {

bool Selectable::IsInteractable() const
{
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::InteractableOf(gameObject());
}

} // namespace Engine
