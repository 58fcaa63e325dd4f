#pragma once

#include "physics/Dynamics/ILayerCollisionTable.h"

// The engine's project-wide layer-collision table, as the contact filter
// asks it. Layers outside 0..31 (set by code, not by a scene) are never
// ignored.
class EngineLayerCollisionTable : public KestrowPhysics::Dynamics::ILayerCollisionTable {
public:
    bool GetIgnoreLayerCollision(int layer1, int layer2) const override;

    static const EngineLayerCollisionTable& Instance();
};
