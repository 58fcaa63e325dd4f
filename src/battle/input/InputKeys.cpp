/*
 * Polls each bound key for changes in this frame and passes them as press and release codes to the
 * handle's sender; a key that is merely held sends nothing.
 */
#include "battle/input/InputKeys.h"

#include "battle/input/InputHandle.h"
#include "engine/Input.h"

void InputKeys::SendChanges(InputHandle* handler)
{
    if (handler == nullptr)
        return;
    for (const Binding& binding : bindings) {
        bool wentDown = Engine::Input::GetKeyDown(binding.key);
        bool wentUp = Engine::Input::GetKeyUp(binding.key);
        if (wentDown && wentUp) {
            // The two edge flags do not tell their order, but the current state does, and the last
            // code sent must match it.
            if (Engine::Input::GetKey(binding.key)) { // released, then pressed again
                handler->SendInput(binding.type, ButtonState::Up);
                handler->SendInput(binding.type, ButtonState::Down);
            } else {
                handler->SendInput(binding.type, ButtonState::Down);
                handler->SendInput(binding.type, ButtonState::Up);
            }
        } else if (wentDown) {
            handler->SendInput(binding.type, ButtonState::Down);
        } else if (wentUp) {
            handler->SendInput(binding.type, ButtonState::Up);
        }
    }
}
