#pragma once

#include "battle/tutorial/GuiderBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// Shows a scene object of the battle ground.
class GuiderShowObject : public GuiderBehaviour {
public:
    explicit GuiderShowObject(Engine::GameObject* object) : target(object) {}
    Engine::Ref<Engine::GameObject> target;
    void Execute() override;

    // Activates or deactivates the object; the bodies on it and below it
    // join or leave the collision world with it, inside the step (a body
    // not built yet is built now), so a hidden target cannot be touched.
    static void SetShown(Engine::GameObject& object, bool shown);
};
