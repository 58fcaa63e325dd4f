#pragma once

#include "engine/AnimatorController.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

// A controller that reuses another's states, parameters and transitions and
// replaces clips: each override names a clip of the base controller (or a
// state of it) and gives the clip to play instead, with its own length when
// given. Skins use it to swap a character's animations.
class AnimatorOverrideController final : public AnimatorController {
public:
    struct Override {
        std::string clip;
        float length = -1.0f; // below 0: the replaced clip's length
    };

    AnimatorOverrideController(std::string path, std::shared_ptr<const AnimatorController> base,
                               const std::map<std::string, Override>& overrides);

    const std::shared_ptr<const AnimatorController>& BaseController() const { return base_; }
    const std::map<std::string, Override>& Overrides() const { return overrides_; }

private:
    std::shared_ptr<const AnimatorController> base_;
    std::map<std::string, Override> overrides_;
};

} // namespace Engine
