/*
 * Drives one alpha value into whichever kind of target the two type fields select. Reads and
 * writes both start with a one-time lookup that fills the matching reference or list, then branch
 * on the same two fields. Each update of the base tweener arrives in OnUpdate, which blends from
 * and to and writes the result through SetValue. The type fields therefore have to be set before
 * the first read or write, Begin's own read of the current alpha included.
 */
#include "ui/GUI_TweenAlpha.h"

#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"

#include <algorithm>

// Fills just the reference or list for the current type and count. The flag is set even if nothing
// is found, so a component or child added later is not picked up.
void GUI_TweenAlpha::Cache()
{
    mCached = true;
    Engine::GameObject* go = gameObject();
    const bool multiple = _TargetCountType == ETargetCountType::Multiple;
    switch (TweenType) {
    case ETweenType::UI:
        if (multiple) {
            Engine::CanvasGroup* group = go->GetComponent<Engine::CanvasGroup>();
            if (group == nullptr)
                group = go->AddComponent<Engine::CanvasGroup>();
            _CanvasGroup = Engine::Ref<Engine::CanvasGroup>(group);
        } else {
            _CanvasRender = Engine::Ref<Engine::Graphic>(go->GetComponent<Engine::Graphic>());
        }
        break;
    case ETweenType::Sprite:
        if (multiple) {
            for (Engine::SpriteRenderer* r : go->GetComponentsInChildren<Engine::SpriteRenderer>(true))
                _SpriteRenderGroup.emplace_back(r);
        } else {
            _SpriteRender = Engine::Ref<Engine::SpriteRenderer>(go->GetComponent<Engine::SpriteRenderer>());
        }
        break;
    case ETweenType::TextMesh:
        if (multiple) {
            for (Engine::TextMesh* t : go->GetComponentsInChildren<Engine::TextMesh>(true))
                _TextMeshGroup.emplace_back(t);
        } else {
            _TextMesh = Engine::Ref<Engine::TextMesh>(go->GetComponent<Engine::TextMesh>());
        }
        break;
    }
}

// For several sprites or text meshes the first one stands for all, so a fade that starts from the
// current value starts from its alpha.
float GUI_TweenAlpha::Value()
{
    if (!mCached)
        Cache();
    const bool multiple = _TargetCountType == ETargetCountType::Multiple;
    switch (TweenType) {
    case ETweenType::UI:
        if (multiple)
            return _CanvasGroup ? _CanvasGroup->Alpha() : 1.0f;
        return _CanvasRender ? _CanvasRender->FadeAlpha() : 1.0f;
    case ETweenType::Sprite:
        if (multiple)
            return !_SpriteRenderGroup.empty() && _SpriteRenderGroup.front() ? _SpriteRenderGroup.front()->GetColor().a
                                                                             : 1.0f;
        return _SpriteRender ? _SpriteRender->GetColor().a : 1.0f;
    case ETweenType::TextMesh:
        if (multiple)
            return !_TextMeshGroup.empty() && _TextMeshGroup.front() ? _TextMeshGroup.front()->GetColor().a : 1.0f;
        return _TextMesh ? _TextMesh->GetColor().a : 1.0f;
    }
    return 1.0f;
}

namespace {

// Reads the colour before writing it back, so red, green and blue survive the fade. Serves both
// sprite renderers and text meshes, and skips an empty reference.
template <typename T>
void SetAlpha(T* target, float alpha)
{
    if (target == nullptr)
        return;
    Engine::Color c = target->GetColor();
    c.a = alpha;
    target->SetColor(c);
}

} // namespace

// With several targets they all receive the same alpha, so differences between them are lost at
// the first write.
void GUI_TweenAlpha::SetValue(float alpha)
{
    if (!mCached)
        Cache();
    const bool multiple = _TargetCountType == ETargetCountType::Multiple;
    switch (TweenType) {
    case ETweenType::UI:
        if (multiple) {
            if (_CanvasGroup)
                _CanvasGroup->SetAlpha(alpha);
        } else if (_CanvasRender) {
            _CanvasRender->SetFadeAlpha(alpha);
        }
        break;
    case ETweenType::Sprite:
        if (multiple) {
            for (const auto& r : _SpriteRenderGroup)
                SetAlpha(r.Get(), alpha);
        } else {
            SetAlpha(_SpriteRender.Get(), alpha);
        }
        break;
    case ETweenType::TextMesh:
        if (multiple) {
            for (const auto& t : _TextMeshGroup)
                SetAlpha(t.Get(), alpha);
        } else {
            SetAlpha(_TextMesh.Get(), alpha);
        }
        break;
    }
}

void GUI_TweenAlpha::OnUpdate(float factor, bool)
{
    // An animation curve may return values outside 0 to 1; clamping keeps the alpha between from
    // and to. From 1 to 0, a factor of 0.25 gives 0.75.
    const float f = std::clamp(factor, 0.0f, 1.0f);
    SetValue(from + (to - from) * f);
}

GUI_TweenAlpha* GUI_TweenAlpha::Begin(Engine::GameObject* go, float duration, float alpha, Method method, Style style,
                                      Callback onfinished)
{
    GUI_TweenAlpha* comp = GUI_Tweener::Begin<GUI_TweenAlpha>(go, duration, method, style, std::move(onfinished));
    if (comp == nullptr)
        return nullptr;
    comp->from = comp->Value();
    comp->to = alpha;
    // Comes last because with no duration it applies the end value and runs the callback at once,
    // which needs from and to in place.
    comp->FinishAtOnceIfNoDuration();
    return comp;
}
