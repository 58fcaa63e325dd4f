#pragma once

#include "battle/tutorial/GuiderBehaviour.h"
#include "engine/Vector3.h"

#include <cstdint>

// Spawns an enemy at a marker's position (taken when the script was read).
// Each enemy of the process takes the next id above the local player's
// role id: the count is never reset, so a second tutorial in the same
// process gives its enemies ids above those of the first.
class GuiderSpawnEnemy : public GuiderBehaviour {
public:
    explicit GuiderSpawnEnemy(Engine::Vector3 position) : pos(position) {}
    static inline std::uint32_t idOffset = 0;
    Engine::Vector3 pos;
    void Execute() override;
};
