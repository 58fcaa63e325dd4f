#pragma once

#include "engine/Color.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

#include <memory>

namespace Engine {

// Draws one atlas sprite at its object, tinted by a colour (alpha included)
// and optionally mirrored. Nothing is drawn without a sprite.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<const Engine::Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Engine::Sprite> sprite) { sprite_ = std::move(sprite); }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    Engine::Color GetColor() const { return color_; }
    void SetColor(Engine::Color color) { color_ = color; }

    bool Describe(WorldDraw& item) const override;

private:
    std::shared_ptr<const Engine::Sprite> sprite_;
    bool flipX_ = false;
    bool flipY_ = false;
    Engine::Color color_ = Engine::Color::White();
};

} // namespace Engine
