#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

#include <memory>
#include <vector>

namespace Engine {
class CanvasGroup;
class Image;
class Sprite;
} // namespace Engine

// One off-screen hint: an arrow at the screen border pointing at a player
// outside the view, coloured by the player's ranking position or team.
class ArrowsHint : public Engine::Behaviour {
public:
    // Set on the template.
    std::shared_ptr<const Engine::Sprite> defaultSprite;
    std::vector<std::shared_ptr<const Engine::Sprite>> sprites;     // by ranking position
    std::vector<std::shared_ptr<const Engine::Sprite>> teamSprites; // by team id - 1
    Engine::Ref<Engine::Image> image;

    // Whose alpha shows (1) or hides (0) the arrow.
    Engine::Ref<Engine::CanvasGroup> _render;

    void init(int rankIndex);
    void setTeamSprite(int teamId);
    // Shows the arrow at this local position, its up direction along dir.
    void show(Engine::Vector2 localPosition, Engine::Vector2 direction);
    void hide();
    bool IsShown() const;
};
