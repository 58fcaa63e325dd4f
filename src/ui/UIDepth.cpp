/*
 * Applies a fixed drawing order once on waking, so a later change to the order field has no effect
 * by itself.
 */
#include "ui/UIDepth.h"

#include "engine/GameObject.h"
#include "engine/Renderer.h"

void UIDepth::Awake()
{
    if (isUI) {
        Engine::Canvas* canvas = GetComponent<Engine::Canvas>();
        if (canvas == nullptr)
            canvas = gameObject()->AddComponent<Engine::Canvas>();
        _TargetCanvas = canvas;
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(order);
        return;
    }
    // Passing false leaves out inactive children; one activated later keeps the sorting order it
    // had.
    for (Engine::Renderer* renderer : gameObject()->GetComponentsInChildren<Engine::Renderer>(false))
        renderer->SetSortingOrder(order);
}

void UIDepth::OnEnable()
{
    if (isUI && _TargetCanvas)
        _TargetCanvas->SetEnabled(true);
}

void UIDepth::OnDisable()
{
    if (isUI && _TargetCanvas)
        _TargetCanvas->SetEnabled(false);
}
