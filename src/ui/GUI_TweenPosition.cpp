/*
 * Turns the base tweener's factor into a position between from and to and writes it to the
 * object's transform. Value and SetValue both branch on worldSpace, so start, end and updates must
 * all be meant in the same space.
 */
#include "ui/GUI_TweenPosition.h"

#include "engine/Transform.h"

Engine::Transform* GUI_TweenPosition::cachedTransform()
{
    if (mTrans == nullptr)
        mTrans = transform();
    return mTrans;
}

Engine::Vector3 GUI_TweenPosition::Value()
{
    return worldSpace ? cachedTransform()->Position() : cachedTransform()->LocalPosition();
}

void GUI_TweenPosition::SetValue(Engine::Vector3 position)
{
    if (worldSpace)
        cachedTransform()->SetPosition(position);
    else
        cachedTransform()->SetLocalPosition(position);
}

// The factor is not clamped, so a curve that goes past 1 overshoots the target: from 0 to 10, a
// factor of 1.1 gives 11.
void GUI_TweenPosition::OnUpdate(float factor, bool) { SetValue(from * (1.0f - factor) + to * factor); }

void GUI_TweenPosition::Play(Engine::Vector3 startPosition, Engine::Vector3 targetPosition, Callback onfinished)
{
    // Both ends are set before ResetToBeginning, because it samples at once and moves the object
    // using them.
    from = startPosition;
    to = targetPosition;
    ResetToBeginning();
    PlayForward(std::move(onfinished));
}

void GUI_TweenPosition::Play(Engine::Vector3 targetPosition, Callback onfinished)
{
    from = Value();
    to = targetPosition;
    PlayForward(std::move(onfinished));
}

GUI_TweenPosition* GUI_TweenPosition::Begin(Engine::GameObject* go, float duration, Engine::Vector3 pos, Method method,
                                            Style style, Callback onfinished)
{
    GUI_TweenPosition* comp = GUI_Tweener::Begin<GUI_TweenPosition>(go, duration, method, style, std::move(onfinished));
    if (comp == nullptr)
        return nullptr;
    // Reads the start in the space the component is currently set to; this overload leaves
    // worldSpace as it is.
    comp->from = comp->Value();
    comp->to = pos;
    comp->FinishAtOnceIfNoDuration();
    return comp;
}

GUI_TweenPosition* GUI_TweenPosition::Begin(Engine::GameObject* go, float duration, Engine::Vector3 pos,
                                            bool worldSpace, Method method, Style style, Callback onfinished)
{
    GUI_TweenPosition* comp = GUI_Tweener::Begin<GUI_TweenPosition>(go, duration, method, style, std::move(onfinished));
    if (comp == nullptr)
        return nullptr;
    // Must precede Value(), which would otherwise read the start in the wrong space.
    comp->worldSpace = worldSpace;
    comp->from = comp->Value();
    comp->to = pos;
    comp->FinishAtOnceIfNoDuration();
    return comp;
}
