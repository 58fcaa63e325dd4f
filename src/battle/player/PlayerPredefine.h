/*
 * Holds the references to a character template's parts, along with the balloon offsets.
 * PlayerManager::CreateCharacter fetches this component from the new object and passes it to
 * Player::Initialize.
 */
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <vector>

// Declarations are enough here, since these types appear just as arguments of Ref.
class KRCircleComponent;
namespace Engine {
class GameObject;
class SpriteRenderer;
} // namespace Engine

// The references set on the character template.
class PlayerPredefine : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> balloonDefault;
    Engine::Ref<Engine::GameObject> bodyDefault;
    Engine::Ref<Engine::GameObject> mark;
    Engine::Ref<Engine::GameObject> No1Mark;
    Engine::Ref<Engine::GameObject> root;
    // The defaults mirror each other, ten units to either side of zero.
    float leftBalloonOffset = -10.0f;
    float rightBalloonOffset = 10.0f;
    Engine::Ref<Engine::GameObject> boomEffect;
    Engine::Ref<Engine::GameObject> trailffect;
    Engine::Ref<Engine::GameObject> invinciblEffect;
    Engine::Ref<Engine::GameObject> dizzyEffect;
    Engine::Ref<Engine::GameObject> haloEffect;
    Engine::Ref<Engine::GameObject> downEffect;
    // Refers to the circle component itself, not to a game object as the effects above do.
    Engine::Ref<KRCircleComponent> pickArea;
    Engine::Ref<Engine::GameObject> supplyProgres;
    Engine::Ref<Engine::GameObject> progress_f;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> crownNumSprites;
    Engine::Ref<Engine::GameObject> takeScore;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> predictionSprites;
};
