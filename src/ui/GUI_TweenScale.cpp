/*
 * Applies the base tweener's factor to the object's local scale; Begin reads the current scale as
 * the start, then lets the base finish at once if there is no duration.
 */
#include "ui/GUI_TweenScale.h"

#include "engine/Transform.h"

Engine::Transform* GUI_TweenScale::cachedTransform()
{
    if (mTrans == nullptr)
        mTrans = transform();
    return mTrans;
}

Engine::Vector3 GUI_TweenScale::Value() { return cachedTransform()->LocalScale(); }

void GUI_TweenScale::SetValue(Engine::Vector3 scale) { cachedTransform()->SetLocalScale(scale); }

// Unclamped, so a curve may overshoot: from 1 to 2, a factor of 1.2 gives 2.2.
void GUI_TweenScale::OnUpdate(float factor, bool) { SetValue(from * (1.0f - factor) + to * factor); }

GUI_TweenScale* GUI_TweenScale::Begin(Engine::GameObject* go, float duration, Engine::Vector3 scale, Method method,
                                      Style style, Callback onfinished)
{
    GUI_TweenScale* comp = GUI_Tweener::Begin<GUI_TweenScale>(go, duration, method, style, std::move(onfinished));
    if (comp == nullptr)
        return nullptr;
    comp->from = comp->Value();
    comp->to = scale;
    comp->FinishAtOnceIfNoDuration();
    return comp;
}
