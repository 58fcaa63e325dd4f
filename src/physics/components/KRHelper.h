/*
 * Turns fixed-point vectors into engine float vectors by casting each component, with no scaling
 * or swap of axes.
 */
#pragma once

#include "engine/Vector3.h"
#include "math/DVector2.h"
#include "math/FVector3.h"

// Conversions from the fixed-point vectors to the engine's float vectors
// (presentation only).
class KRHelper {
public:
    static inline float ang = 0.0f;
    static inline float len = 0.0f;
    static inline Engine::Vector3 outputV3;

    static Engine::Vector3 FVector3ToVector3(const FVector3& v)
    {
        return Engine::Vector3(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
    }
    // The result lies in the plane z = 0: (1.5, 2) becomes (1.5, 2, 0).
    static Engine::Vector3 FVector2ToVector3(const DVector2& v)
    {
        return Engine::Vector3(static_cast<float>(v.x), static_cast<float>(v.y), 0.0f);
    }
};
