/*
 * Advances a factor between 0 and 1 over time and feeds it, eased and optionally passed through a
 * curve, to the derived class's OnUpdate. The sign of mAmountPerDelta is the play direction and
 * its size the speed, so reversing means flipping that sign. Update does the stepping and applies
 * the style at the ends; Sample is the one path from factor to value.
 */
#include "ui/GUI_Tweener.h"

#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

} // namespace

float GUI_Tweener::amountPerDelta()
{
    if (duration != mDuration) {
        mDuration = duration;
        const float sign = mAmountPerDelta < 0.0f ? -1.0f : 1.0f;
        mAmountPerDelta = sign * (duration > 0.0f ? 1.0f / duration : 1000.0f);
    }
    return mAmountPerDelta;
}

void GUI_Tweener::SetTweenFactor(float factor) { mFactor = Clamp01(factor); }

// Leaves the factor alone, so changing direction midway continues from the current point. The
// stored callback is replaced, even by an empty one.
void GUI_Tweener::Play(bool forward, Callback onfinished)
{
    mAmountPerDelta = std::fabs(amountPerDelta());
    if (!forward)
        mAmountPerDelta = -mAmountPerDelta;
    SetEnabled(true);
    onFinished = std::move(onfinished);
}

void GUI_Tweener::PlayForward(float durationTime, Callback onfinished)
{
    duration = durationTime;
    ResetToBeginning();
    Play(true, std::move(onfinished));
}

void GUI_Tweener::PlayReverse(float durationTime, Callback onfinished)
{
    duration = durationTime;
    ResetToBeginning();
    Play(false, std::move(onfinished));
}

void GUI_Tweener::ResetToBeginning()
{
    // Makes the next Update take a new start time, so the delay applies again.
    mStarted = false;
    mFactor = amountPerDelta() < 0.0f ? 1.0f : 0.0f;
    Sample(mFactor, false);
}

void GUI_Tweener::Update()
{
    const float dt = Engine::Time::DeltaTime();
    const float time = static_cast<float>(Engine::Time::ScaledTime());
    if (!mStarted) {
        mStarted = true;
        mStartTime = time + delay;
    }
    if (time < mStartTime)
        return;

    mFactor += dt * amountPerDelta();

    if (style == Style::PingPong) {
        if (mFactor > 1.0f) {
            // Reflects the overshoot at the end: 1.2 becomes 0.8 and the direction flips. Below
            // zero, -0.3 becomes 0.3.
            mFactor = 1.0f - (mFactor - std::floor(mFactor));
            mAmountPerDelta = -mAmountPerDelta;
        } else if (mFactor < 0.0f) {
            mFactor = -mFactor;
            mFactor -= std::floor(mFactor);
            mAmountPerDelta = -mAmountPerDelta;
        }
    } else if (style == Style::Loop) {
        if (mFactor > 1.0f)
            mFactor -= std::floor(mFactor);
    }

    if (style == Style::Once && (duration == 0.0f || mFactor > 1.0f || mFactor < 0.0f)) {
        mFactor = Clamp01(mFactor);
        // The end value is applied before the callback runs, so the callback sees the finished
        // state.
        Sample(mFactor, true);
        if (onFinished) {
            // A copy: the callback may replace the stored one by playing again.
            Callback callback = onFinished;
            callback();
        }
        // Checked after the callback, against the current factor and direction: if the callback
        // reversed play at factor 1, the amount is now negative and the tweener stays enabled.
        if (duration == 0.0f || (mFactor == 1.0f && mAmountPerDelta > 0.0f) ||
            (mFactor == 0.0f && mAmountPerDelta < 0.0f))
            SetEnabled(false);
    } else {
        Sample(mFactor, false);
    }
}

// Being enabled again counts the delay anew, but the factor is kept.
void GUI_Tweener::OnDisable() { mStarted = false; }

// Four parabolas that meet at about 1, with low points of 0.75, 0.9375 and 0.984375 between them.
// For 0.5 the second applies and gives about 0.766.
float GUI_Tweener::BounceLogic(float x)
{
    if (x < 0.363636f)
        return 7.5625f * x * x;
    if (x < 0.727272f) {
        x -= 0.545454f;
        return 7.5625f * x * x + 0.75f;
    }
    if (x < 0.90909f) {
        x -= 0.818181f;
        return 7.5625f * x * x + 0.9375f;
    }
    x -= 0.9545454f;
    return 7.5625f * x * x + 0.984375f;
}

float GUI_Tweener::Ease(Method method, bool steeper, float factor)
{
    float v = Clamp01(factor);
    switch (method) {
    case Method::Linear: break;
    case Method::EaseIn:
        v = 1.0f - std::sin((1.0f - v) * kHalfPi);
        if (steeper)
            v *= v;
        break;
    case Method::EaseOut:
        v = std::sin(v * kHalfPi);
        if (steeper) {
            v = 1.0f - v;
            v = 1.0f - v * v;
        }
        break;
    case Method::EaseInOut:
        // Slow at both ends: 0.25 becomes about 0.091. The steeper form maps to -1 to 1, squares
        // the distance from the nearer end and maps back, giving about 0.017.
        v -= std::sin(v * kTwoPi) / kTwoPi;
        if (steeper) {
            v = v * 2.0f - 1.0f;
            const float sign = v >= 0.0f ? 1.0f : -1.0f;
            v = 1.0f - std::fabs(v);
            v = 1.0f - v * v;
            v = sign * v * 0.5f + 0.5f;
        }
        break;
    case Method::BounceIn: v = BounceLogic(v); break;
    case Method::BounceOut: v = 1.0f - BounceLogic(1.0f - v); break;
    }
    return v;
}

void GUI_Tweener::Sample(float factor, bool isFinished)
{
    float v = Ease(method, steeperCurves, factor);
    // The curve receives the eased value, not the raw factor, and its result is not clamped.
    if (animationCurve)
        v = animationCurve->Evaluate(v);
    OnUpdate(v, isFinished);
}

void GUI_Tweener::PlayTweener(GUI_Tweener* tweener, bool forward, Callback onfinished)
{
    if (tweener != nullptr)
        tweener->Play(forward, std::move(onfinished));
}

void GUI_Tweener::FinishAtOnceIfNoDuration()
{
    if (duration > 0.0f)
        return;
    Sample(1.0f, true);
    // Disabled before the callback, so a callback that plays again leaves the tweener enabled.
    SetEnabled(false);
    if (onFinished) {
        Callback callback = onFinished;
        callback();
    }
}
