#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

// Where a concave outline takes its points from.
enum class KRShapePointInput : int {
    Vector2List = 0,
    Transform = 1,
};

// Editor aid for outlining a concave shape by the object's children; no
// collision shape is made from it.
class KRConcaveComponent : public Engine::Behaviour {
public:
    std::vector<std::vector<Engine::Vector3>> ConvertedVertices;
    KRShapePointInput PointInput = KRShapePointInput::Transform;
    std::vector<Engine::Ref<Engine::Transform>> TransformPoints;
    std::vector<Engine::Vector2> ConcavePoints;

    // With PointInput Transform: each child as a magenta disc when it is one
    // of TransformPoints, else a white circle; from three points on, the
    // closed outline in magenta with each point's number at the middle of its
    // line in white.
    void OnDrawGizmos();
};

// The same editor aid under the name other scenes use.
class KRConcaveShapeComponent : public KRConcaveComponent {};
