#pragma once

#include "engine/Vector3.h"
#include "ui/GUI_Tweener.h"

namespace Engine {
class Transform;
}

// Scales its object relative to its parent, from `from` to `to`.
class GUI_TweenScale : public GUI_Tweener {
public:
    Engine::Vector3 from{1.0f, 1.0f, 1.0f};
    Engine::Vector3 to{1.0f, 1.0f, 1.0f};

    Engine::Transform* cachedTransform();
    Engine::Vector3 Value();
    void SetValue(Engine::Vector3 scale);

    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    // From the current value to scale; see GUI_Tweener::Begin.
    static GUI_TweenScale* Begin(Engine::GameObject* go, float duration, Engine::Vector3 scale,
                                 Method method = Method::Linear, Style style = Style::Once, Callback onfinished = {});

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    Engine::Transform* mTrans = nullptr;
};
