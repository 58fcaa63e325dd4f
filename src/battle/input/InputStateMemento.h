#pragma once

#include <cstdint>

// A player's held buttons in a battle snapshot: bit i set when button i is
// held (0 left, 1 right, 2 up, 3 down).
struct InputStateMemento {
    std::uint32_t inputState = 0;
};
