#pragma once

#include "engine/AnimatorController.h"
#include "engine/Behaviour.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace Engine {

// Runs an animator controller on its object: the current state, its time,
// the parameters, and the transitions they fire. It draws nothing itself;
// the sprite renderer of its object reports the current clip to the
// backend. Time advances and transitions are checked in LateUpdate (after
// every Update of the frame), at most one transition per frame: transitions
// from any state first, then the current state's, each in file order. A
// transition fires when all its conditions hold and, with an exit time,
// once the state has run that many times its clip's length; it uses up the
// triggers it tested. A trigger nothing uses stays set.
class Animator : public Behaviour {
public:
    const std::shared_ptr<const AnimatorController>& RuntimeAnimatorController() const { return controller_; }
    // Parameters back to their defaults, the default state entered.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    bool HasController() const { return controller_ != nullptr; }

    // Enters the named state from its start; an unknown state is logged once
    // and changes nothing.
    void Play(const std::string& stateName);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    // Empty without a controller.
    const std::string& CurrentStateName() const;
    const std::string& CurrentClipName() const;
    bool IsInState(const std::string& stateName) const { return HasController() && CurrentStateName() == stateName; }
    // Runs of the current state's clip so far (0 on entering it).
    float NormalizedTime() const;
    // The name of the last transition taken since the state was last set
    // by hand or by a new controller; empty when none.
    const std::string& LastTransitionName() const { return lastTransition_; }
    float Speed = 1.0f;

protected:
    void LateUpdate() override;

private:
    const AnimatorParameter* Parameter(const std::string& name, AnimatorParameter::Type type) const;
    bool Holds(const AnimatorCondition& condition) const;
    void Enter(const AnimatorState* state);

    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorState* state_ = nullptr;
    float stateTime_ = 0.0f;
    std::map<std::string, float> values_;
    std::string lastTransition_;
    mutable std::set<std::string> reported_;
};

} // namespace Engine
