#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"

#include <memory>
#include <string>

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

// One row of the leaderboard: rank badge and number, name and value.
class RankItem : public Engine::Behaviour {
public:
    // The colours of a row's rank, name and value texts.
    struct Colors {
        Engine::Color rank = Engine::Color::White();
        Engine::Color name = Engine::Color::White();
        Engine::Color score = Engine::Color::White();
    };

    // Set on the template.
    Engine::Ref<Engine::Text> nameTxt;
    Engine::Ref<Engine::Text> scoreTxt;
    Engine::Ref<Engine::Text> rankTxt;
    Engine::Ref<Engine::Image> rankImage;

    // A rank below 0 empties the row's texts and hides its badge; otherwise
    // the badge shows the sprite (hidden without one), the rank text shows
    // the rank and the texts take the colours.
    void SetStyle(int rank, const Colors& colors, const std::shared_ptr<const Engine::Sprite>& sprite);
    void SetText(const std::string& name, int score);
};
