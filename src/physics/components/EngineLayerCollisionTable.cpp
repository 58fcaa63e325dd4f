/*
 * Answers layer queries from the engine's table through one shared instance, after checking both
 * indices, so an out-of-range layer never reaches the engine.
 */
#include "physics/components/EngineLayerCollisionTable.h"

#include "engine/LayerCollision.h"

bool EngineLayerCollisionTable::GetIgnoreLayerCollision(int layer1, int layer2) const
{
    auto inRange = [](int layer) { return layer >= 0 && layer < Engine::LayerCollision::kLayerCount; };
    if (!inRange(layer1) || !inRange(layer2))
        return false;
    return Engine::LayerCollision::GetIgnoreLayerCollision(layer1, layer2);
}

const EngineLayerCollisionTable& EngineLayerCollisionTable::Instance()
{
    static const EngineLayerCollisionTable table;
    return table;
}
