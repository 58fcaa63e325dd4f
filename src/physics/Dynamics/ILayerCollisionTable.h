#pragma once

namespace KestrowPhysics::Dynamics {

// The project's layer-collision table (which of the 32 scene layers ignore
// each other). The engine side registers its table with the contact manager
// at start-up; without one no pair of layers is ignored.
class ILayerCollisionTable {
public:
    virtual ~ILayerCollisionTable() = default;
    virtual bool GetIgnoreLayerCollision(int layer1, int layer2) const = 0;
};

} // namespace KestrowPhysics::Dynamics
