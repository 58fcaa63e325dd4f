#pragma once

#include "battle/tutorial/GuiderBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// Hides a scene object of the battle ground (its bodies leave the world).
class GuiderHideObject : public GuiderBehaviour {
public:
    explicit GuiderHideObject(Engine::GameObject* object) : target(object) {}
    Engine::Ref<Engine::GameObject> target;
    void Execute() override;
};
