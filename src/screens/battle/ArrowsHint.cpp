/*
 * Dresses, places and turns one hint arrow, and switches it on and off through the alpha of a
 * CanvasGroup, so the object itself stays active. init finds or adds that group; while none is
 * set, show still moves the arrow but leaves the alpha alone, and IsShown answers false.
 */
#include "screens/battle/ArrowsHint.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Transform.h"

#include <cmath>
#include <numbers>

void ArrowsHint::init(int rankIndex)
{
    if (Engine::Image* picture = image.Get()) {
        // A position outside the list, negative ones included, falls back to the default sprite.
        if (rankIndex >= 0 && rankIndex < static_cast<int>(sprites.size()))
            picture->SetSprite(sprites[static_cast<std::size_t>(rankIndex)]);
        else
            picture->SetSprite(defaultSprite);
    }
    _render = Engine::Ref<Engine::CanvasGroup>(gameObject()->GetComponent<Engine::CanvasGroup>());
    if (!_render)
        _render = Engine::Ref<Engine::CanvasGroup>(gameObject()->AddComponent<Engine::CanvasGroup>());
}

void ArrowsHint::setTeamSprite(int teamId)
{
    // Team ids start at 1, so id 1 takes entry 0; with no such entry the present sprite stays.
    if (teamId <= 0 || teamId > static_cast<int>(teamSprites.size()))
        return;
    if (Engine::Image* picture = image.Get())
        picture->SetSprite(teamSprites[static_cast<std::size_t>(teamId - 1)]);
}

void ArrowsHint::show(Engine::Vector2 localPosition, Engine::Vector2 direction)
{
    if (_render)
        _render->SetAlpha(1.0f);
    transform()->SetLocalPosition({localPosition.x, localPosition.y, 0.0f});
    // The arrow's up (0, 1) turned onto the direction, about the screen axis.
    const float degrees = std::atan2(-direction.x, direction.y) * 180.0f / std::numbers::pi_v<float>;
    // A direction of (1, 0) gives atan2(-1, 0), so -90 degrees: the arrow turns clockwise and
    // points right.
    transform()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

void ArrowsHint::hide()
{
    if (_render)
        _render->SetAlpha(0.0f);
}

bool ArrowsHint::IsShown() const { return _render && _render->Alpha() > 0.0f; }
