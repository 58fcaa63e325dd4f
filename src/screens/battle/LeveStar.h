#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <functional>

namespace DivisionChanges {

// One star of a star row: the lit star ("Normal") and the effects of a star
// won ("HighLight_Effect") and lost ("Disappear_Effect"), children of the
// star's object.
class LeveStar {
public:
    using Callback = std::function<void()>;

    // Finds the three children and shows the star unlit.
    explicit LeveStar(Engine::GameObject* star);

    // Both effects hidden, the lit star shown exactly when lit.
    void SetHight(bool lit);
    void SetVisible(bool visible);
    // The effect of a star won, then the callback.
    void PlayLightEffect(Callback callback);
    // Unlit, then the effect of a star lost, then the callback.
    void PlayDisappearEffect(Callback callback);

    Engine::Ref<Engine::GameObject> gameObject;
    Engine::Ref<Engine::GameObject> normal;
    Engine::Ref<Engine::GameObject> highLightEffect;
    Engine::Ref<Engine::GameObject> disappearEffect;
};

} // namespace DivisionChanges
