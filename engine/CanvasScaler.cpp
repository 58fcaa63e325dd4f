/*
 * Derives a canvas scale from the screen's size, falling back to the fixed value when either size
 * is unusable as a ratio.
 */
#include "engine/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFactor(Vector2 screen) const
{
    if (UiScaleMode == ScaleMode::ConstantPixelSize || ReferenceResolution.x <= 0.0f || ReferenceResolution.y <= 0.0f ||
        screen.x <= 0.0f || screen.y <= 0.0f)
        return ScaleFactorValue > 0.0f ? ScaleFactorValue : 1.0f;
    float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    float w = std::log2(screen.x / ReferenceResolution.x);
    float h = std::log2(screen.y / ReferenceResolution.y);
    // For a 1280 x 720 reference, a 2560 x 720 screen gives w = 1 and h = 0; a match of 0.5 yields
    // 2^0.5, about 1.41.
    return std::exp2(w + (h - w) * match);
}

} // namespace Engine
