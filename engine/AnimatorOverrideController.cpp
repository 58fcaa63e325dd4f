/*
 * Copies the base controller's parts, then replaces clips in its own states, so the base stays
 * unchanged.
 */
#include "engine/AnimatorOverrideController.h"

namespace Engine {

// base is read for the parent class before it is moved into base_.
AnimatorOverrideController::AnimatorOverrideController(std::string path, std::shared_ptr<const AnimatorController> base,
                                                       const std::map<std::string, Override>& overrides)
    : AnimatorController(std::move(path), base->Parameters(), base->States(), base->Transitions(),
                         base->DefaultState()),
      base_(std::move(base)),
      overrides_(overrides)
{
    for (AnimatorState& state : MutableStates()) {
        // A clip key wins over a state key. Each state is matched once, by its original clip, so
        // overrides can swap two clips.
        auto it = overrides_.find(state.clip);
        if (it == overrides_.end())
            it = overrides_.find(state.name);
        if (it == overrides_.end())
            continue;
        state.clip = it->second.clip;
        if (it->second.length >= 0.0f)
            state.length = it->second.length;
    }
}

} // namespace Engine
