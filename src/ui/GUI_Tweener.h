#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/AnimationCurve.h"

#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>

// Base of the tweens: animates one property of its object from a start to an
// end value. While enabled it moves its factor every rendered frame by the
// scaled frame time (after `delay` from the first frame of a run), eases it
// by `method` and the optional `animationCurve`, and hands it to OnUpdate.
// A `Once` run ends (and disables the component) past either end and calls
// `onFinished`; `Loop` and `PingPong` runs go on until disabled. The
// direction is the sign of the per-second amount alone. Main thread only.
class GUI_Tweener : public Engine::Behaviour {
public:
    enum class Method { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };
    using Callback = std::function<void()>;

    Method method = Method::Linear;
    Style style = Style::Once;
    std::optional<AnimationCurve> animationCurve = AnimationCurve::Identity();
    float delay = 0.0f;
    float duration = 1.0f;
    bool steeperCurves = false;
    bool mStarted = false;
    float mStartTime = 0.0f;
    float mDuration = 0.0f;
    float mAmountPerDelta = 1000.0f;
    float mFactor = 0.0f;
    Callback onFinished;

    // Factor change per second, derived again from `duration` when it has
    // changed (keeping the direction).
    float amountPerDelta();
    float tweenFactor() const { return mFactor; }
    void SetTweenFactor(float factor);

    // Plays in a direction from the current factor; the callback replaces
    // the previous one (none is allowed).
    void Play(bool forward, Callback onfinished = {});
    void PlayForward(Callback onfinished = {}) { Play(true, std::move(onfinished)); }
    void PlayReverse(Callback onfinished = {}) { Play(false, std::move(onfinished)); }
    // With a new duration, from the beginning of the run.
    void PlayForward(float durationTime, Callback onfinished);
    void PlayReverse(float durationTime, Callback onfinished);
    // Back to the start of the current direction, shown at once.
    void ResetToBeginning();
    // Eases the factor and applies it.
    void Sample(float factor, bool isFinished);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    static void PlayTweener(GUI_Tweener* tweener, bool forward, Callback onfinished);

    // The tween of type T on the object (added when it has none), set up to
    // run forward from factor 0 over the duration; none without an object.
    template <typename T>
    static T* Begin(Engine::GameObject* go, float duration, Method method, Style style, Callback onfinished);

    // The easing of a bounce, on [0, 1].
    static float BounceLogic(float x);
    // The eased factor for a method, before the curve.
    static float Ease(Method method, bool steeper, float factor);

protected:
    void Start() override {}
    void Update() override;
    void OnDisable() override;

    // Applies the eased factor to the property.
    virtual void OnUpdate(float factor, bool isFinished) = 0;

    // Shared ending of the typed Begin operations: a duration of zero or
    // less shows the end value at once, stops, and runs the callback.
    void FinishAtOnceIfNoDuration();
};

template <typename T>
T* GUI_Tweener::Begin(Engine::GameObject* go, float duration, Method method, Style style, Callback onfinished)
{
    static_assert(std::is_base_of_v<GUI_Tweener, T>);
    if (go == nullptr)
        return nullptr;
    T* comp = go->GetComponent<T>();
    if (comp == nullptr)
        comp = go->AddComponent<T>();
    if (comp == nullptr)
        return nullptr;
    comp->onFinished = std::move(onfinished);
    comp->mStarted = false;
    comp->duration = duration;
    comp->mFactor = 0.0f;
    comp->mAmountPerDelta = std::fabs(comp->amountPerDelta());
    comp->style = style;
    comp->method = method;
    comp->animationCurve = AnimationCurve::Identity();
    comp->SetEnabled(true);
    return comp;
}
