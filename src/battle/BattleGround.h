#pragma once

#include "core/SingletonMB.h"
#include "engine/Camera.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class GameObject;
}

// The arena of a battle map scene: its bounds in world units (read by the
// camera, the crowns and the movement), the ceiling line the bots keep
// below, and the battle's camera. At its start it hands the bounds and the
// camera to the scene's CameraMove.
class BattleGround : public SingletonMB<BattleGround> {
public:
    float MinX = 0.0f;
    float MinY = 0.0f;
    float MaxX = 0.0f;
    float MaxY = 0.0f;
    int ceilLine = 10000;
    // The battle's camera; the battle manager keeps it disabled while the
    // frame driver fast-forwards.
    Engine::Ref<Engine::Camera> battleCamera;

    // The object under the arena object of that name or path, or none.
    Engine::GameObject* Find(const std::string& name) const;
    // Enables or disables the battle camera (nothing without one).
    void SetCameraEnabled(bool enabled) const;

protected:
    void Start() override;
};
