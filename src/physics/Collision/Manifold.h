#pragma once

#include <cstdint>

#include "physics/Common/FixedArray.h"
#include "physics/Common/FixedPoint.h"

namespace KestrowPhysics::Collision {

enum class ContactFeatureType : std::uint8_t {
    Vertex = 0,
    Face = 1,
};

// The features of shapes A and B that produced a contact point.
struct ContactFeature {
    std::uint8_t IndexA = 0;
    std::uint8_t IndexB = 0;
    std::uint8_t TypeA = 0;
    std::uint8_t TypeB = 0;
};

// A contact point's id: the four feature bytes, also seen as one key
// IndexA + 256 IndexB + 65536 TypeA + 16777216 TypeB.
struct ContactID {
    ContactFeature Features;

    std::uint32_t Key() const
    {
        return static_cast<std::uint32_t>(Features.IndexA) | (static_cast<std::uint32_t>(Features.IndexB) << 8) |
               (static_cast<std::uint32_t>(Features.TypeA) << 16) | (static_cast<std::uint32_t>(Features.TypeB) << 24);
    }
    void SetKey(std::uint32_t key)
    {
        Features.IndexA = static_cast<std::uint8_t>(key);
        Features.IndexB = static_cast<std::uint8_t>(key >> 8);
        Features.TypeA = static_cast<std::uint8_t>(key >> 16);
        Features.TypeB = static_cast<std::uint8_t>(key >> 24);
    }
};

struct ManifoldPoint {
    ContactID Id;
    DVector2 LocalPoint;
    DFloat NormalImpulse;
    DFloat TangentImpulse;
};

enum class ManifoldType : int {
    Circles = 0,
    FaceA = 1,
    FaceB = 2,
};

// A touch between two shapes in their local coordinates:
// - Circles: LocalPoint is circle A's centre (A's body coordinates), point
//   0's LocalPoint circle B's centre (B's body coordinates).
// - FaceA: LocalNormal and LocalPoint describe A's reference face; the
//   points are in B's body coordinates.
// - FaceB: the same with A and B exchanged.
struct Manifold {
    DVector2 LocalNormal;
    DVector2 LocalPoint;
    int PointCount = 0;
    Common::FixedArray2<ManifoldPoint> Points;
    ManifoldType Type = ManifoldType::Circles;
};

// A point being clipped, in world coordinates.
struct ClipVertex {
    ContactID ID;
    DVector2 V;
};

enum class PointState : int {
    Null = 0,
    Add = 1,
    Persist = 2,
    Remove = 3,
};

} // namespace KestrowPhysics::Collision
