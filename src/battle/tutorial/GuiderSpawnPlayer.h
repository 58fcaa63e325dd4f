#pragma once

#include "battle/tutorial/GuiderBehaviour.h"
#include "engine/Vector3.h"

// Spawns the local player's character at a marker's position (taken when
// the script was read).
class GuiderSpawnPlayer : public GuiderBehaviour {
public:
    explicit GuiderSpawnPlayer(Engine::Vector3 position) : pos(position) {}
    Engine::Vector3 pos;
    void Execute() override;
};
