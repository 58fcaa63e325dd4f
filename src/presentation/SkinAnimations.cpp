/*
 * Loads a skin's animator controller by path and puts it on an animator, either at once or in a
 * routine that waits for the load. Both ways end in Apply, which hides the default object only
 * after the controller has been set. An empty path changes nothing.
 */
#include "presentation/SkinAnimations.h"

#include "engine/Animator.h"
#include "engine/AnimatorOverrideController.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ResourceRequest.h"
#include "engine/Resources.h"

namespace SkinAnimations {

namespace {

// A skin's look is an override controller; a plain controller or anything
// else at its path is a content error.
bool Apply(const std::shared_ptr<Engine::AnimatorController>& loaded, Engine::Animator* animator,
           Engine::GameObject* defaultGo, const std::string& animCtrl)
{
    // A failed load arrives as null, and the cast keeps it null, so it takes the same warning path
    // as a wrong type.
    auto controller = std::dynamic_pointer_cast<Engine::AnimatorOverrideController>(loaded);
    if (!controller) {
        Engine::Debug::LogWarning("skin look " + animCtrl + ": no override controller there, the default look stays");
        return false;
    }
    if (animator == nullptr)
        return false;
    animator->SetRuntimeAnimatorController(controller);
    if (defaultGo != nullptr)
        defaultGo->SetActive(false);
    return true;
}

} // namespace

bool LoadAnimatorController(Engine::Animator* animator, Engine::GameObject* defaultGo, const std::string& animCtrl)
{
    if (animCtrl.empty())
        return false;
    return Apply(Engine::Resources::Load<Engine::AnimatorController>(animCtrl), animator, defaultGo, animCtrl);
}

// Parameters are taken by value because the routine outlives the call. The Refs are resolved only
// after the wait, and onApplied runs only if the controller was really set.
Engine::Routine AsyncLoadAnimatorController(Engine::Ref<Engine::Animator> animator,
                                            Engine::Ref<Engine::GameObject> defaultGo, std::string animCtrl,
                                            std::function<void()> onApplied)
{
    if (animCtrl.empty())
        co_return;
    auto request = Engine::Resources::LoadAsync<Engine::AnimatorController>(animCtrl);
    while (!request->IsDone())
        co_await nullptr;
    if (Apply(request->GetAs<Engine::AnimatorController>(), animator.Get(), defaultGo.Get(), animCtrl) && onApplied)
        onApplied();
}

} // namespace SkinAnimations
