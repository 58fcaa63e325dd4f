/*
 * Runs the onDown or onUp bindings in list order when the pointer event arrives, ignoring the
 * event's data.
 */
#include "screens/battle/GameResultHoldButton.h"

void GameResultHoldButton::OnPointerDown(const Engine::PointerEventData&)
{
    for (const Engine::MethodBinding& binding : onDown)
        binding.Invoke();
}

void GameResultHoldButton::OnPointerUp(const Engine::PointerEventData&)
{
    for (const Engine::MethodBinding& binding : onUp)
        binding.Invoke();
}
