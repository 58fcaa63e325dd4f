#include "engine/SpriteRenderer.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace Engine {

bool SpriteRenderer::Describe(WorldDraw& item) const
{
    if (!sprite_)
        return false;
    item.kind = WorldDraw::Kind::Sprite;
    item.sprite = sprite_;
    item.flipX = flipX_;
    item.flipY = flipY_;
    item.color = color_;
    item.material = Material();
    if (const auto* animator = gameObject()->GetComponent<Animator>(); animator != nullptr && animator->Enabled())
        item.animation = animator->CurrentClipName();
    return true;
}

} // namespace Engine
