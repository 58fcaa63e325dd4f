#pragma once

#include "physics/Common/Flags.h"

namespace KestrowPhysics::Dynamics {
class World;
}

namespace KestrowPhysics {

// What a debug view draws.
enum class DebugViewFlags : int {
    None = 0,
    Shape = 1,
    Joint = 2,
    AABB = 4,
    Pair = 8,
    CenterOfMass = 16,
    DebugPanel = 32,
    ContactPoints = 64,
    ContactNormals = 128,
    PolygonPoints = 256,
    PerformanceGraph = 512,
    Controllers = 1024,
};

template <>
struct EnableFlagOperators<DebugViewFlags> : std::true_type {
};

// Base of the views that draw a collision world for debugging. The world
// is not owned and must outlive the view.
class DebugView {
public:
    virtual ~DebugView() = default;
    DebugView(const DebugView&) = delete;
    DebugView& operator=(const DebugView&) = delete;

    Dynamics::World* World = nullptr;
    DebugViewFlags Flags = DebugViewFlags::None;

    void AppendFlags(DebugViewFlags flags) { Flags |= flags; }
    void RemoveFlags(DebugViewFlags flags) { Flags &= ~flags; }

protected:
    explicit DebugView(Dynamics::World* world) : World(world) {}
};

} // namespace KestrowPhysics
