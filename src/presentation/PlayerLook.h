#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

#include <array>

class DigitSprites;
class Player;
class PlayerPredefine;
namespace Engine {
class Animator;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
} // namespace Engine

// The drawn parts of one character, looked up once on its object: the body
// and balloon renderers and animators, the name, the marks, the crown digits,
// the supply bar and the effects by PlayerEffect::Ani number. The character
// view adds it to a player's object the first time it shows that player.
class PlayerLook : public Engine::Behaviour {
public:
    static constexpr int EffectCount = 6;

    // The look of a player, made on its first use.
    static PlayerLook& Of(Player& player);

    Engine::Ref<Engine::SpriteRenderer> bodyRenderer;
    Engine::Ref<Engine::SpriteRenderer> ballRenderer;
    Engine::Ref<Engine::SpriteRenderer> no1Mark;
    Engine::Ref<Engine::Animator> bodyAnimator;
    Engine::Ref<Engine::Animator> ballAnimator;
    Engine::Ref<Engine::TextMesh> nameText;
    std::array<Engine::Ref<Engine::SpriteRenderer>, 3> crownDigits;
    Engine::Ref<DigitSprites> digitSprites;
    Engine::Ref<Engine::GameObject> progress;
    Engine::Ref<Engine::SpriteRenderer> progressRenderer;
    Engine::Ref<Engine::GameObject> takeScore;
    // The effect objects and their particle systems (none when absent).
    std::array<Engine::Ref<Engine::GameObject>, EffectCount> effectObjects;
    std::array<Engine::Ref<Engine::ParticleSystem>, EffectCount> effects;
    // The balloon's local positions: trailing left, right, in the middle.
    Engine::Vector3 balloonLeftPos{};
    Engine::Vector3 balloonRightPos{};
    Engine::Vector3 balloonMiddlePos{};

private:
    void Gather(Player& player);
};
