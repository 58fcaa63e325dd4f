/*
 * Runs a shared, read-only controller as a state machine. Parameter values of all types sit in one
 * map of floats, filled when the controller is set. Setters write to it after a check of name and
 * type, and LateUpdate reads it through Holds to pick a transition. state_ points into the
 * controller's own list of states, so it is only good for as long as controller_ stays the same.
 */
#include "engine/Animator.h"

#include "engine/Debug.h"
#include "engine/Time.h"

namespace Engine {
namespace {
// Static, so the name getters can return a reference even when no state is current.
const std::string& Empty()
{
    static const std::string empty;
    return empty;
}
const char* TypeName(AnimatorParameter::Type type)
{
    switch (type) {
    case AnimatorParameter::Type::Float: return "float";
    case AnimatorParameter::Type::Int: return "int";
    case AnimatorParameter::Type::Bool: return "bool";
    case AnimatorParameter::Type::Trigger: break;
    }
    return "trigger";
}
} // namespace

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller)
{
    controller_ = std::move(controller);
    values_.clear();
    lastTransition_.clear();
    // The old pointer led into the controller just replaced, so it is dropped even when the new
    // one is null.
    state_ = nullptr;
    if (!controller_)
        return;
    // Gives each parameter an entry, which is what lets the getters and Holds use at() without it
    // throwing. Triggers start unset whatever default the file gives.
    for (const AnimatorParameter& p : controller_->Parameters())
        values_[p.name] = p.type == AnimatorParameter::Type::Trigger ? 0.0f : p.defaultValue;
    Enter(controller_->FindState(controller_->DefaultState()));
}

void Animator::Play(const std::string& stateName)
{
    if (!controller_)
        return;
    const AnimatorState* state = controller_->FindState(stateName);
    if (state == nullptr) {
        // insert() reports true only the first time; the prefix keeps a state and a parameter of
        // the same name apart.
        if (reported_.insert("state " + stateName).second)
            Debug::LogWarning(Name() + ": animator controller " + controller_->Path() + " has no state \"" + stateName +
                              "\"");
        return;
    }
    lastTransition_.clear();
    Enter(state);
}

// Leaves lastTransition_ to the callers. With null, LateUpdate does nothing until a state is
// entered.
void Animator::Enter(const AnimatorState* state)
{
    state_ = state;
    stateTime_ = 0.0f;
}

// Gate for the setters and getters: a non-null result means the name exists with exactly this
// type, and so has an entry in values_.
const AnimatorParameter* Animator::Parameter(const std::string& name, AnimatorParameter::Type type) const
{
    if (!controller_)
        return nullptr;
    const AnimatorParameter* p = controller_->FindParameter(name);
    if (p != nullptr && p->type == type)
        return p;
    if (reported_.insert("parameter " + name).second)
        Debug::LogWarning(Name() + ": animator controller " + controller_->Path() + " has no " + TypeName(type) +
                          " parameter \"" + name + "\"");
    return nullptr;
}

void Animator::SetTrigger(const std::string& name)
{
    if (Parameter(name, AnimatorParameter::Type::Trigger) != nullptr)
        values_[name] = 1.0f;
}

void Animator::ResetTrigger(const std::string& name)
{
    if (Parameter(name, AnimatorParameter::Type::Trigger) != nullptr)
        values_[name] = 0.0f;
}

void Animator::SetBool(const std::string& name, bool value)
{
    if (Parameter(name, AnimatorParameter::Type::Bool) != nullptr)
        values_[name] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(const std::string& name) const
{
    return Parameter(name, AnimatorParameter::Type::Bool) != nullptr && values_.at(name) != 0.0f;
}

void Animator::SetFloat(const std::string& name, float value)
{
    if (Parameter(name, AnimatorParameter::Type::Float) != nullptr)
        values_[name] = value;
}

float Animator::GetFloat(const std::string& name) const
{
    return Parameter(name, AnimatorParameter::Type::Float) != nullptr ? values_.at(name) : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value)
{
    // A float holds whole numbers exactly up to 16777216.
    if (Parameter(name, AnimatorParameter::Type::Int) != nullptr)
        values_[name] = static_cast<float>(value);
}

int Animator::GetInteger(const std::string& name) const
{
    return Parameter(name, AnimatorParameter::Type::Int) != nullptr ? static_cast<int>(values_.at(name)) : 0;
}

const std::string& Animator::CurrentStateName() const { return state_ != nullptr ? state_->name : Empty(); }

const std::string& Animator::CurrentClipName() const { return state_ != nullptr ? state_->clip : Empty(); }

// Not wrapped at 1: 1.5 seconds in a state of length 0.5 gives 3.
float Animator::NormalizedTime() const { return state_ != nullptr ? stateTime_ / state_->length : 0.0f; }

bool Animator::Holds(const AnimatorCondition& condition) const
{
    float value = values_.at(condition.parameter);
    switch (condition.mode) {
    case AnimatorCondition::Mode::Trigger:
    // Trigger and If test alike; they differ in LateUpdate, which resets only Trigger conditions.
    case AnimatorCondition::Mode::If: return value != 0.0f;
    case AnimatorCondition::Mode::IfNot: return value == 0.0f;
    case AnimatorCondition::Mode::Greater: return value > condition.threshold;
    case AnimatorCondition::Mode::Less: return value < condition.threshold;
    case AnimatorCondition::Mode::Equals: return value == condition.threshold;
    case AnimatorCondition::Mode::NotEqual: return value != condition.threshold;
    }
    return false;
}

void Animator::LateUpdate()
{
    if (!controller_ || state_ == nullptr)
        return;
    // Advanced before the tests, so an exit time counts this frame: with length 2 and exitTime
    // 0.5, it passes once stateTime_ reaches 1 second.
    stateTime_ += Time::DeltaTime() * Speed;
    auto fires = [this](const AnimatorTransition& t) {
        if (t.hasExitTime && NormalizedTime() < t.exitTime)
            return false;
        for (const AnimatorCondition& c : t.conditions)
            if (!Holds(c))
                return false;
        return true;
    };
    const AnimatorTransition* taken = nullptr;
    // Skips transitions into the current state; otherwise one whose conditions stay true would
    // restart that state every frame.
    for (const AnimatorTransition& t : controller_->Transitions())
        if (t.from.empty() && t.to != state_->name && fires(t)) {
            taken = &t;
            break;
        }
    if (taken == nullptr)
        for (const AnimatorTransition& t : controller_->Transitions())
            if (t.from == state_->name && fires(t)) {
                taken = &t;
                break;
            }
    if (taken == nullptr)
        return;
    // Resets the triggers of the taken transition only, so one that failed on another condition
    // keeps its trigger for a later frame.
    for (const AnimatorCondition& c : taken->conditions)
        if (c.mode == AnimatorCondition::Mode::Trigger)
            values_[c.parameter] = 0.0f;
    lastTransition_ = taken->name;
    Enter(controller_->FindState(taken->to));
}

} // namespace Engine
