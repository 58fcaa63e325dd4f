#pragma once

#include "physics/Common/FixedPoint.h"

namespace KestrowPhysics {

// Engine-wide constants of the collision world. The fixed-point values are
// the results of their defining products (the unit scale times a
// single-precision factor, truncated), written out as raw values; the tests
// recompute each from its definition.
class Settings {
public:
    static constexpr DFloat UnitScale = RawDFloat(393216); // 6
    static constexpr int FrameRate = 30;
    static inline bool Silent = false;
    static inline bool EnableDiagnostics = true;
    static constexpr int FixtureLimitPerBody = 10;
    static inline int VelocityIterations = 8;
    static inline int PositionIterations = 3;
    static inline bool ContinuousPhysics = false;
    static inline int TOIVelocityIterations = 8;
    static inline int TOIPositionIterations = 20;
    static constexpr int MaxSubSteps = 8;
    static constexpr float MaxInterpolation = 5.0f;
    static constexpr float SlowInterpolation = 1.25f;
    static inline bool EnableWarmstarting = true;
    static inline bool AllowSleep = true;
    static inline int MaxPolygonVertices = 8;
    static inline bool ConserveMemory = false;
    static constexpr int MaxManifoldPoints = 2;
    static constexpr DFloat AABBExtension = RawDFloat(39318);   // UnitScale * 0.1
    static constexpr DFloat AABBMultiplier = RawDFloat(131072); // 2
    static constexpr DFloat LinearSlop = RawDFloat(1962);       // UnitScale * 0.005
    static constexpr DFloat AngularSlop = RawDFloat(2287);      // TwoPi / 180
    static constexpr DFloat PolygonRadius = RawDFloat(3924);    // 2 * LinearSlop
    static constexpr int MaxTOIContacts = 32;
    static constexpr DFloat VelocityThreshold = RawDFloat(393216);   // UnitScale * 1
    static constexpr DFloat MaxLinearCorrection = RawDFloat(78642);  // UnitScale * 0.2
    static constexpr DFloat MaxAngularCorrection = RawDFloat(9150);  // Pi * 8 / 180
    static constexpr DFloat Baumgarte = RawDFloat(13107);            // 0.2
    static constexpr DFloat TOIBaumgarte = RawDFloat(49152);         // 0.75
    static constexpr DFloat TimeToSleep = RawDFloat(32768);          // 0.5
    static constexpr DFloat LinearSleepTolerance = RawDFloat(3930);  // UnitScale * 0.01
    static constexpr DFloat AngularSleepTolerance = RawDFloat(2287); // TwoPi / 180
    static constexpr DFloat MaxTranslation = RawDFloat(786432);      // UnitScale * 2
    static constexpr DFloat MaxTranslationSquared = RawDFloat(9437184);
    static constexpr DFloat MaxRotation = RawDFloat(102943); // 0.5 * Pi
    static constexpr DFloat MaxRotationSquared = RawDFloat(161701);

    // Debug-drawing colour of shapes (red, green, blue, alpha).
    struct Color {
        float r, g, b, a;
    };
    static constexpr Color ShapeColor{0.0f, 1.0f, 0.0f, 1.0f};

    // Friction and restitution mixing rules (nothing in the world mixes them).
    static DFloat MixFriction(DFloat friction1, DFloat friction2);
    static DFloat MixRestitution(DFloat restitution1, DFloat restitution2);
};

} // namespace KestrowPhysics
