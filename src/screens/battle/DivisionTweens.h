#pragma once

#include "engine/GameObject.h"

#include <functional>

// Tween playback for the division change window's effects.
namespace DivisionTweens {

// Whether the object itself carries a tweener.
bool HasOwnTweener(const Engine::GameObject* go);

// Plays the tweeners of go (with children: also those of its active
// descendants) in the direction given and activates it; whenever nothing
// would run the callback (no object, no tweener), it runs at once, so that a
// chain of effects never stalls.
void Play(Engine::GameObject* go, std::function<void()> onFinished, bool forward, bool withChildren);

} // namespace DivisionTweens
