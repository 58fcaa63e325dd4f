/*
 * Keeps a circle's scene values in floats; GetShape converts them per call, so later edits miss
 * shapes already made.
 */
#pragma once

#include "engine/Vector2.h"
#include "physics/components/KRShapeComponent.h"

// A circle at Center with Radius.
class KRCircleComponent : public KRShapeComponent {
public:
    Engine::Vector2 Center{0.0f, 0.0f};
    float Radius = 0.5f;

    std::unique_ptr<KestrowPhysics::Collision::Shapes::Shape> GetShape() override;

protected:
    void DrawGizmo(const KRBodyComponent& carry, bool built) override;
};
