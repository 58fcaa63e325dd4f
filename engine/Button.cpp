/*
 * Sends pointer clicks and clicks from code through one interactability check, then runs the
 * handlers.
 */
#include "engine/Button.h"

namespace Engine {

void Button::Press()
{
    if (!IsInteractable())
        return;
    for (const MethodBinding& binding : Bindings)
        binding.Invoke();
    onClick_.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

} // namespace Engine
