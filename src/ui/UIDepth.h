#pragma once

#include "engine/Behaviour.h"
#include "engine/Canvas.h"
#include "engine/Ref.h"

// Gives an object a fixed drawing order: for UI, through a canvas of its
// own (added when missing) that overrides sorting and is switched on and
// off with this component; otherwise through the sorting order of the
// renderers on the object and its active children.
class UIDepth : public Engine::Behaviour {
public:
    int order = 0;
    bool isUI = true;

    Engine::Canvas* TargetCanvas() const { return _TargetCanvas.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Canvas> _TargetCanvas;
};
