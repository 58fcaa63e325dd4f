#pragma once

#include "engine/Behaviour.h"
#include "engine/MethodBinding.h"
#include "engine/PointerEvents.h"

#include <vector>

// A control that calls its bindings when a pointer presses it and when that
// pointer lifts: the result window's bonus tip shows while it is held.
class GameResultHoldButton : public Engine::Behaviour,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler {
public:
    std::vector<Engine::MethodBinding> onDown;
    std::vector<Engine::MethodBinding> onUp;

    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;
};
