#pragma once

#include "battle/input/InputType.h"
#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "screens/battle/InputEnt.h"

#include <functional>
#include <memory>

// A direction button of the battle screen. A pointer entering its area
// presses it and a pointer leaving it releases it, every time (the engine
// sends enter and exit only while the pointer is down, and lifting the
// pointer exits): a finger sliding from one button to the next releases the
// first and presses the second.
class InputButton : public Engine::Behaviour, public Engine::IPointerEnterHandler, public Engine::IPointerExitHandler {
public:
    // Set on the template.
    Engine::Ref<Engine::Image> BtnImage;
    std::shared_ptr<const Engine::Sprite> NormalSprite;
    std::shared_ptr<const Engine::Sprite> PressSprite;

    InputEnt Callback;
    InputType inputType = InputType::Left;

    bool isOn() const { return _isOn; }
    // Stores the flag and shows the pressed or the released picture.
    void SetIsOn(bool value);

    // The direction this button stands for and a listener; released.
    void init(InputType type, std::function<void(InputType, ButtonState)> listener);

    void OnPointerEnter(const Engine::PointerEventData& data) override;
    void OnPointerExit(const Engine::PointerEventData& data) override;

private:
    bool _isOn = false;
};
