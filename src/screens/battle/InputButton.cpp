/*
 * Turns pointer enter and exit into Down and Up calls for the listeners. The flag and picture
 * change first, so a listener that reads isOn() sees the new state.
 */
#include "screens/battle/InputButton.h"

#include <utility>

void InputButton::SetIsOn(bool value)
{
    _isOn = value;
    if (Engine::Image* image = BtnImage.Get())
        image->SetSprite(value ? PressSprite : NormalSprite);
}

// Adds to the listeners already there instead of replacing them; the reset to released notifies no
// listener.
void InputButton::init(InputType type, std::function<void(InputType, ButtonState)> listener)
{
    inputType = type;
    if (listener)
        Callback.Add(std::move(listener));
    SetIsOn(false);
}

void InputButton::OnPointerEnter(const Engine::PointerEventData&)
{
    SetIsOn(true);
    Callback.Invoke(inputType, ButtonState::Down);
}

void InputButton::OnPointerExit(const Engine::PointerEventData&)
{
    SetIsOn(false);
    Callback.Invoke(inputType, ButtonState::Up);
}
