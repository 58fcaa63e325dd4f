#pragma once

#include "engine/Graphic.h"
#include "engine/Sprite.h"

#include <memory>

namespace Engine {

// A UI picture: an atlas sprite stretched over its rectangle (none: a plain
// rectangle in its colour), optionally filled only in part (progress bars,
// cool-downs). Native size is the sprite's size at 100 pixels a unit.
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
    static constexpr float PixelsPerUnit = 100.0f;

    const std::shared_ptr<const Engine::Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Engine::Sprite> sprite) { sprite_ = std::move(sprite); }
    Type ImageType = Type::Simple;
    FillMethod Method = FillMethod::Horizontal;
    int FillOrigin = 0;
    bool FillClockwise = true;
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount); // clamped to [0, 1]
    bool PreserveAspect = false;

    // Sizes the rectangle to the sprite's native size (nothing without one).
    void SetNativeSize();

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    bool Describe(UiDraw& item) const override;

private:
    std::shared_ptr<const Engine::Sprite> sprite_;
    float fillAmount_ = 1.0f;
};

} // namespace Engine
