#pragma once

#include "battle/input/InputType.h"
#include "engine/KeyCode.h"

#include <array>

class InputHandle;

// The keyboard's direction keys: A left, D right, J up, K down. Read once
// per rendered frame by the battle screen, which hands the changes to the
// local player's input handle.
class InputKeys {
public:
    struct Binding {
        Engine::KeyCode key;
        InputType type;
    };
    static constexpr std::array<Binding, 4> bindings{{
        {Engine::KeyCode::A, InputType::Left},
        {Engine::KeyCode::D, InputType::Right},
        {Engine::KeyCode::J, InputType::Up},
        {Engine::KeyCode::K, InputType::Down},
    }};

    // For each key in the order above: a press when it went down in this
    // frame, a release when it went up. A key that went both down and up
    // within the frame sends both, in the order they happened (it is held at
    // the end of the frame when the release came first). Nothing without a
    // handle.
    static void SendChanges(InputHandle* handler);
};
