#pragma once

#include "engine/Behaviour.h"

namespace Engine {

class GameObject;

// Alpha, interactivity and hit blocking for an object and everything below
// it; nested groups multiply their alphas. A disabled group has no effect.
class CanvasGroup : public Behaviour {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    // What the groups above and on an object make of it.
    static float AlphaOf(const GameObject* object);
    static bool InteractableOf(const GameObject* object);
    static bool BlocksRaycastsOf(const GameObject* object);

private:
    float alpha_ = 1.0f;
};

} // namespace Engine
