#pragma once

#include "engine/Vector3.h"
#include "ui/GUI_Tweener.h"

namespace Engine {
class Transform;
}

// Moves its object from `from` to `to`: the world position with
// `worldSpace`, else the position relative to the parent.
class GUI_TweenPosition : public GUI_Tweener {
public:
    Engine::Vector3 from;
    Engine::Vector3 to;
    bool worldSpace = false;

    Engine::Transform* cachedTransform();
    Engine::Vector3 Value();
    void SetValue(Engine::Vector3 position);

    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    using GUI_Tweener::Play;
    // From a start to a target, from the beginning of the run.
    void Play(Engine::Vector3 startPosition, Engine::Vector3 targetPosition, Callback onfinished);
    // From where the object is to a target, keeping the factor.
    void Play(Engine::Vector3 targetPosition, Callback onfinished);

    // Moves from the current position to pos; see GUI_Tweener::Begin.
    static GUI_TweenPosition* Begin(Engine::GameObject* go, float duration, Engine::Vector3 pos,
                                    Method method = Method::Linear, Style style = Style::Once,
                                    Callback onfinished = {});
    static GUI_TweenPosition* Begin(Engine::GameObject* go, float duration, Engine::Vector3 pos, bool worldSpace,
                                    Method method = Method::Linear, Style style = Style::Once,
                                    Callback onfinished = {});

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    Engine::Transform* mTrans = nullptr;
};
