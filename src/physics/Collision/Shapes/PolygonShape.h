#pragma once

#include "physics/Collision/Shapes/Shape.h"
#include "physics/Common/Vertices.h"

namespace KestrowPhysics::Collision::Shapes {

// A polygon given by its outline; collision treats it as the outline grown
// by the skin radius. Normal i belongs to the edge from vertex i to i + 1.
class PolygonShape : public Shape {
public:
    PolygonShape();
    explicit PolygonShape(DFloat density);
    PolygonShape(const Common::Vertices& vertices, DFloat density);

    Common::Vertices Normals;
    Common::Vertices Vertices;

    // Takes the outline as given (no hull, no winding fix) and computes the
    // edge normals.
    void Set(const Common::Vertices& input);

    int ChildCount() const override { return 1; }
    std::unique_ptr<Shape> Clone() const override;
    bool TestPoint(const Common::Transform& transform, const DVector2& point) const override;
    bool RayCast(RayCastOutput& output, const RayCastInput& input, const Common::Transform& transform,
                 int childIndex) const override;
    void ComputeAABB(AABB& aabb, const Common::Transform& transform, int childIndex) const override;
    void ComputeProperties() override {}
    DFloat ComputeSubmergedArea(const DVector2& normal, DFloat offset, const Common::Transform& xf,
                                DVector2& sc) const override;

    // False when some vertex lies on the outer side of another edge.
    bool Validate() const;
    bool CompareTo(const PolygonShape& shape) const;
};

} // namespace KestrowPhysics::Collision::Shapes
