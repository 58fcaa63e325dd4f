#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector2.h"

namespace Engine {

// Scales a root canvas with the screen: between the width ratio and the
// height ratio to the reference resolution, by `MatchWidthOrHeight` (0:
// width, 1: height), on a logarithmic scale. Constant pixel size keeps
// `ScaleFactorValue`.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    ScaleMode UiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 ReferenceResolution{1280.0f, 720.0f};
    float MatchWidthOrHeight = 0.0f;
    float ScaleFactorValue = 1.0f;

    float ScaleFactor(Vector2 screen) const;
};

} // namespace Engine
