#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Animator;
class AnimatorOverrideController;
class GameObject;
} // namespace Engine

// The looks of character and balloon skins: a skin's "SkinParam" names an
// animator override controller ("Player/Anim/Body_*", "Player/Anim/Balloon_*")
// that plays the skin's clips in the states of the default controller. Once
// it is on the animator the default look's object is hidden; a skin whose
// controller is missing (or an empty name) keeps the default look.
namespace SkinAnimations {

// Loads at once and puts the controller on the animator; false when the
// controller or the animator is missing (the default look stays).
bool LoadAnimatorController(Engine::Animator* animator, Engine::GameObject* defaultGo, const std::string& animCtrl);

// The same as a resumable routine: the load runs asynchronously and the
// routine waits one rendered frame at a time until it is done. onApplied runs
// after the controller was put on the animator (the animator starts over in
// the default state, so the caller asks for the state it wants again).
Engine::Routine AsyncLoadAnimatorController(Engine::Ref<Engine::Animator> animator,
                                            Engine::Ref<Engine::GameObject> defaultGo, std::string animCtrl,
                                            std::function<void()> onApplied);

} // namespace SkinAnimations
