/*
 * Works out the combined effect of canvas groups on an object by walking from it up to the top of
 * the hierarchy. The three queries share that walk and differ in what they gather; a null object
 * or one without groups gives alpha 1 and true.
 */
#include "engine/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Engine {
namespace {
template <typename Visit>
void Walk(const GameObject* object, Visit visit)
{
    for (const Transform* t = object != nullptr ? object->transform() : nullptr; t != nullptr; t = t->Parent()) {
        for (const CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->Enabled())
                continue;
            // A group that ignores its parents still counts itself, then ends the walk. A visitor
            // returning false ends it early, once the answer is settled.
            if (!visit(*g) || g->IgnoreParentGroups)
                return;
        }
    }
}
} // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::AlphaOf(const GameObject* object)
{
    float alpha = 1.0f;
    Walk(object, [&alpha](const CanvasGroup& g) {
        // A group of 0.5 inside another of 0.5 gives 0.25.
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableOf(const GameObject* object)
{
    bool result = true;
    Walk(object, [&result](const CanvasGroup& g) {
        result = result && g.Interactable;
        return result;
    });
    return result;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject* object)
{
    bool result = true;
    Walk(object, [&result](const CanvasGroup& g) {
        result = result && g.BlocksRaycasts;
        return result;
    });
    return result;
}

} // namespace Engine
