#pragma once

#include "engine/Vector3.h"
#include "ui/GUI_Tweener.h"

namespace Engine {
class Transform;
}

// Turns its object relative to its parent, from `from` to `to` (Euler
// angles in degrees, interpolated component by component).
class GUI_TweenRotation : public GUI_Tweener {
public:
    Engine::Vector3 from{1.0f, 1.0f, 1.0f};
    Engine::Vector3 to{1.0f, 1.0f, 1.0f};

    Engine::Transform* cachedTransform();
    Engine::Vector3 Value();
    void SetValue(Engine::Vector3 rotation);

    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    // From the current value to rotation; see GUI_Tweener::Begin.
    static GUI_TweenRotation* Begin(Engine::GameObject* go, float duration, Engine::Vector3 rotation,
                                    Method method = Method::Linear, Style style = Style::Once,
                                    Callback onfinished = {});

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    Engine::Transform* mTrans = nullptr;
};
