#pragma once

#include "engine/Behaviour.h"

#include <functional>

namespace Engine {
class GameObject;
}

// The short effect shown where thorns destroy a crown: it plays the tween
// animations of its object, then destroys the object.
class CrowDieAni : public Engine::Behaviour {
public:
    // Plays the tweens of an object and its children forward and calls
    // onEnd when they have ended; registered by the interface layer, which
    // owns the tweens. Without it there is nothing to play.
    using TweenPlayer = std::function<void(Engine::GameObject& object, std::function<void()> onEnd)>;
    static inline TweenPlayer PlayTweens;

    void Play();
    void AniEnd();
};
