#pragma once

#include "engine/Asset.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct AnimatorParameter {
    enum class Type { Float, Int, Bool, Trigger };
    std::string name;
    Type type = Type::Trigger;
    float defaultValue = 0.0f; // bools and triggers: 0 or 1
};

struct AnimatorState {
    std::string name;
    std::string clip;    // the clip it plays (its own name unless given)
    float length = 1.0f; // seconds of one run of the clip
    bool loop = true;
};

struct AnimatorCondition {
    enum class Mode { Trigger, If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::Trigger;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string name;
    std::string from; // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f; // in runs of the state's clip
};

// A state machine of animation states, read from a JSON resource (format in
// engine/README.md). A file with "controller" is an override controller:
// the named controller with some clips replaced (AnimatorOverrideController).
class AnimatorController : public Asset {
public:
    AnimatorController(std::string path, std::vector<AnimatorParameter> parameters, std::vector<AnimatorState> states,
                       std::vector<AnimatorTransition> transitions, std::string defaultState);
    ~AnimatorController() override = default;

    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorState>& States() const { return states_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    const std::string& DefaultState() const { return defaultState_; }
    const AnimatorState* FindState(const std::string& name) const;
    const AnimatorParameter* FindParameter(const std::string& name) const;

    // Resources side. A malformed file is none, logged as an error naming it.
    static std::shared_ptr<AnimatorController> LoadFrom(const std::filesystem::path& file, const std::string& path);
    // Throws std::runtime_error describing the first fault.
    static std::shared_ptr<AnimatorController> Parse(const std::string& text, const std::string& path);

protected:
    std::vector<AnimatorState>& MutableStates() { return states_; }

private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
};

} // namespace Engine
