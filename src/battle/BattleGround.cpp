/*
 * Looks up objects below the arena, switches its camera, and at start passes bounds and camera to
 * the scene's CameraMove; where one of these is absent, the call does nothing or gives none.
 */
#include "battle/BattleGround.h"

#include "battle/CameraMove.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

Engine::GameObject* BattleGround::Find(const std::string& name) const
{
    Engine::Transform* found = transform()->Find(name);
    return found != nullptr ? found->gameObject() : nullptr;
}

void BattleGround::Start()
{
    if (CameraMove* follow = CameraMove::Instance()) {
        follow->SetArena(MinX, MinY, MaxX, MaxY);
        follow->SetBattleCamera(battleCamera.Get());
    }
}

void BattleGround::SetCameraEnabled(bool enabled) const
{
    if (Engine::Camera* camera = battleCamera.Get())
        camera->SetEnabled(enabled);
}
