#include "battle/BattleGround.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

Engine::GameObject* BattleGround::Find(const std::string& name) const
{
    Engine::Transform* found = transform()->Find(name);
    return found != nullptr ? found->gameObject() : nullptr;
}

void BattleGround::SetCameraEnabled(bool enabled) const
{
    if (Engine::Behaviour* camera = battleCamera.Get())
        camera->SetEnabled(enabled);
}
