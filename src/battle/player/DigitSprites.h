#pragma once

#include "engine/Behaviour.h"
#include "engine/Sprite.h"

#include <memory>
#include <vector>

// The sprites of the crown digits on the character template, indexed by
// digit.
class DigitSprites : public Engine::Behaviour {
public:
    std::vector<std::shared_ptr<const Engine::Sprite>> sprites;

    // None for a negative digit or one not below the number of sprites.
    std::shared_ptr<const Engine::Sprite> GetSprite(int digit) const
    {
        if (digit < 0 || static_cast<std::size_t>(digit) >= sprites.size())
            return nullptr;
        return sprites[static_cast<std::size_t>(digit)];
    }
};
