#include "engine/SpriteRenderer.h"

#include "engine/Animator.h"
#include "engine/Atlas.h"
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
    if (const auto* animator = gameObject()->GetComponent<Animator>(); animator != nullptr && animator->Enabled()) {
        item.animation = animator->CurrentClipName();
        // A clip is shown by the sprite of its name in the same atlas, when there is one.
        if (!item.animation.empty() && item.animation != sprite_->name) {
            if (auto atlas = Atlas::Load(sprite_->atlas); atlas && atlas->HasSprite(item.animation))
                item.sprite = atlas->GetSprite(item.animation);
        }
    }
    return true;
}

} // namespace Engine
