/*
 * Applies the base tweener's factor to the object's local Euler angles, with Begin taking the
 * current angles as the start.
 */
#include "ui/GUI_TweenRotation.h"

#include "engine/Quaternion.h"
#include "engine/Transform.h"

Engine::Transform* GUI_TweenRotation::cachedTransform()
{
    if (mTrans == nullptr)
        mTrans = transform();
    return mTrans;
}

// Each angle is normalised, so from and to set from the current value use the same form.
Engine::Vector3 GUI_TweenRotation::Value()
{
    const Engine::Vector3 e = cachedTransform()->LocalEulerAngles();
    return {Engine::NormalizeDegrees(e.x), Engine::NormalizeDegrees(e.y), Engine::NormalizeDegrees(e.z)};
}

void GUI_TweenRotation::SetValue(Engine::Vector3 rotation) { cachedTransform()->SetLocalEulerAngles(rotation); }

// Angles blend as plain numbers, not along the shortest turn: from 0 to 350, a factor of 0.5 gives
// 175.
void GUI_TweenRotation::OnUpdate(float factor, bool) { SetValue(from * (1.0f - factor) + to * factor); }

GUI_TweenRotation* GUI_TweenRotation::Begin(Engine::GameObject* go, float duration, Engine::Vector3 rotation,
                                            Method method, Style style, Callback onfinished)
{
    GUI_TweenRotation* comp = GUI_Tweener::Begin<GUI_TweenRotation>(go, duration, method, style, std::move(onfinished));
    if (comp == nullptr)
        return nullptr;
    comp->from = comp->Value();
    comp->to = rotation;
    comp->FinishAtOnceIfNoDuration();
    return comp;
}
