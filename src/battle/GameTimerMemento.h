#pragma once

#include "math/DFloat.h"

#include <cstdint>

// The battle clock's record in a battle snapshot.
struct GameTimerMemento {
    DFloat gameTime;
    DFloat deltaTime;
    std::int32_t frameCount = 0;
};
