#pragma once

#include "engine/Ref.h"
#include "ui/GUI_Tweener.h"

#include <vector>

namespace Engine {
class CanvasGroup;
class Graphic;
class SpriteRenderer;
class TextMesh;
} // namespace Engine

// Fades its object: the UI element's alpha, a group alpha over the object,
// or the colour alpha of sprites or text meshes (of the object alone, or of
// it and all its descendants). The targets are looked up once, on the first
// read or write of the value.
class GUI_TweenAlpha : public GUI_Tweener {
public:
    enum class ETweenType { UI = 0, Sprite = 1, TextMesh = 2 };
    enum class ETargetCountType { Single = 0, Multiple = 1 };

    float from = 1.0f;
    float to = 1.0f;
    bool mCached = false;
    Engine::Ref<Engine::CanvasGroup> _CanvasGroup;
    Engine::Ref<Engine::Graphic> _CanvasRender;
    Engine::Ref<Engine::SpriteRenderer> _SpriteRender;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _SpriteRenderGroup;
    Engine::Ref<Engine::TextMesh> _TextMesh;
    std::vector<Engine::Ref<Engine::TextMesh>> _TextMeshGroup;
    ETargetCountType _TargetCountType = ETargetCountType::Single;
    ETweenType TweenType = ETweenType::UI;

    // The alpha shown now (1 without a target).
    float Value();
    void SetValue(float alpha);

    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

    // Fades from the current alpha to alpha; see GUI_Tweener::Begin.
    static GUI_TweenAlpha* Begin(Engine::GameObject* go, float duration, float alpha, Method method = Method::Linear,
                                 Style style = Style::Once, Callback onfinished = {});

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    void Cache();
};
