#pragma once

#include "engine/Vector2.h"
#include "physics/components/KRShapeComponent.h"

// A box: four corners around Center, turned by Degree about the body's
// origin (not about the box's own centre).
class KRBoxComponent : public KRShapeComponent {
public:
    Engine::Vector2 Center{0.0f, 0.0f};
    Engine::Vector2 Size{1.0f, 1.0f};
    int Degree = 0;

    // The corners, counter-clockwise from the lower left for a positive
    // size; also kept as the last vertices made.
    KestrowPhysics::Common::Vertices GetVertices();
    const KestrowPhysics::Common::Vertices& LastVertices() const { return _vers; }

    std::unique_ptr<KestrowPhysics::Collision::Shapes::Shape> GetShape() override;

    // Scene loading: a negative size component is warned about, naming the
    // object (an odd number of them turns the outline clockwise, so its
    // normals point inward).
    void CheckSize() const;

protected:
    void DrawGizmo(const KRBodyComponent& carry, bool built) override;

private:
    KestrowPhysics::Common::Vertices _vers;
};
