#pragma once

#include <vector>

#include "engine/Vector2.h"
#include "physics/components/KRShapeComponent.h"

// A convex polygon of the vertices in the order given (counter-clockwise,
// so that the edge normals point outward).
class KRPolygonComponent : public KRShapeComponent {
public:
    std::vector<Engine::Vector2> Vertices;

    // None (with an error naming the object) for fewer than three vertices.
    std::unique_ptr<KestrowPhysics::Collision::Shapes::Shape> GetShape() override;

    // Scene loading: fewer than three vertices, or vertices given clockwise
    // (the normals then point inward), are warned about, naming the object.
    void CheckVertices() const;

protected:
    void DrawGizmo(const KRBodyComponent& carry, bool built) override;

private:
    KestrowPhysics::Common::Vertices Converted() const;
};
